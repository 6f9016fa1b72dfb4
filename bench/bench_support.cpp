/*
 * Runs child processes for the benches and reads their cost from outside through /proc, small
 * files and shell commands. A Proc is filled by spawn or startServer, its pid is what the /proc
 * readers and windowOf take, and stop ends and reaps it, setting the pid to -1. Readings that find
 * no data mostly come back as -1, which callers test before computing with them.
 */
#include "bench_support.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>

namespace bench {

long long monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

std::string readFile(const std::string &path)
{
    std::ifstream f(path);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Starts argv with extra environment; the caller's clock reading comes
// right before the fork.
Proc spawn(const std::vector<std::string> &argv, const std::vector<std::string> &env)
{
    Proc p;
    p.pid = fork();
    if (p.pid == 0) {
        // putenv keeps the pointer it is given instead of copying, hence the strdup.
        for (const std::string &e : env)
            putenv(strdup(e.c_str()));
        std::vector<char *> args;
        for (const std::string &a : argv)
            args.push_back(const_cast<char *>(a.c_str()));
        args.push_back(nullptr);
        int devnull = open("/dev/null", O_WRONLY);
        if (devnull >= 0) {
            dup2(devnull, 1);
            dup2(devnull, 2);
        }
        // execv does not search PATH, so argv[0] has to be a path; it returns only on failure, and
        // _exit then ends the child without running the parent's exit handlers.
        execv(args[0], args.data());
        _exit(127);
    }
    return p;
}

void stop(Proc &p)
{
    if (p.pid <= 0)
        return;
    kill(p.pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        int status;
        if (waitpid(p.pid, &status, WNOHANG) == p.pid) {
            p.pid = -1;
            return;
        }
        sleepMs(10);
    }
    kill(p.pid, SIGKILL);
    waitpid(p.pid, nullptr, 0);
    p.pid = -1;
}

// waitpid gives 0 only while the child still runs; once it has ended, this same call reaps it.
bool alive(const Proc &p) { return p.pid > 0 && waitpid(p.pid, nullptr, WNOHANG) == 0; }

// utime + stime in clock ticks.
long long cpuTicks(pid_t pid)
{
    const std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
    // The command name sits in parentheses and may itself hold spaces or ')', so fields are
    // counted from the last ')'. Skipping ") " lands on field 3, which is why the loop starts at
    // 3.
    const size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream in(stat.substr(close + 2));
    std::string field;
    long long utime = 0, stime = 0;
    for (int i = 3; in >> field; ++i) {
        if (i == 14)
            utime = std::stoll(field);
        if (i == 15) {
            stime = std::stoll(field);
            break;
        }
    }
    return utime + stime;
}

long long statusKb(pid_t pid, const std::string &key)
{
    std::istringstream in(readFile("/proc/" + std::to_string(pid) + "/status"));
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + ":", 0) == 0)
            return std::atoll(line.c_str() + key.size() + 1);
    return -1;
}

long long readNumber(const std::string &path)
{
    const std::string s = readFile(path);
    // A file not yet written reads as empty and gives -1, so callers can poll for it.
    return s.empty() ? -1 : std::atoll(s.c_str());
}

std::string tmpPath(const std::string &name)
{
    return "/tmp/cw-bench-" + std::to_string(getpid()) + "-" + name;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    // An even count averages the middle pair: 1, 2, 3, 4 gives 2.5.
    return n == 0 ? 0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

std::string sh(const std::string &cmd)
{
    std::string out;
    if (FILE *f = popen(cmd.c_str(), "r")) {
        char buf[256];
        while (fgets(buf, sizeof buf, f))
            out += buf;
        pclose(f);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' '))
        out.pop_back();
    return out;
}

Server startServer(const std::string &screen)
{
    int fds[2];
    Server s;
    if (pipe(fds) != 0)
        return s;
    s.proc.pid = fork();
    if (s.proc.pid == 0) {
        close(fds[0]);
        int devnull = open("/dev/null", O_WRONLY);
        if (devnull >= 0) {
            dup2(devnull, 1);
            dup2(devnull, 2);
        }
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", (screen + "x24").c_str(), "-nolisten", "tcp",
               (char *)nullptr);
        _exit(127);
    }
    // With the parent's write end closed, read returns 0 if Xvfb exits without reporting a
    // display, instead of blocking forever.
    close(fds[1]);
    char buf[32] = {};
    ssize_t n = 0, got;
    // The number may arrive in pieces, so reading goes on to the newline; the last byte of buf
    // stays zero to end the string for atoi.
    while (n < (ssize_t)sizeof buf - 1 && (got = read(fds[0], buf + n, sizeof buf - 1 - n)) > 0) {
        n += got;
        if (std::memchr(buf, '\n', n))
            break;
    }
    close(fds[0]);
    s.display = n > 0 ? std::atoi(buf) : -1;
    return s;
}

std::string windowOf(const Server &x, pid_t pid)
{
    for (int i = 0; i < 100; ++i) {
        std::string id = sh(x.prefix() + "xdotool search --onlyvisible --pid " + std::to_string(pid) + " 2>/dev/null | head -1");
        if (!id.empty())
            return id;
        sleepMs(50);
    }
    return {};
}

std::string range(const std::vector<double> &v)
{
    char buf[64];
    // v must hold at least one value, since both iterators are dereferenced.
    std::snprintf(buf, sizeof buf, "%.2f-%.2f", *std::min_element(v.begin(), v.end()),
                  *std::max_element(v.begin(), v.end()));
    return buf;
}

} // namespace bench
