// Measures the program against the floor window from outside, on the X
// display it is given (scripts/bench.sh runs it under Xvfb), and prints one
// table: figure, project, floor, ratio, target, pass/fail.
//
//   bench-runner APP FLOOR [--runs N] [--seconds S] [--only startup|steady|hidden|memory]
//
// Start-up: CLOCK_MONOTONIC read just before fork+exec; the process writes
//   its own CLOCK_MONOTONIC after its first frame is painted and flushed
//   (COPPERWHISTLER_FIRST_FRAME_STAMP). Median of N runs, alternating.
// CPU: utime+stime from /proc/PID/stat over S seconds, after the home
//   screen's 4 s reveal; frames are the repaint passes the process counted
//   (COPPERWHISTLER_FRAME_COUNT) in the same seconds. The program and the
//   floor run at once, side by side (the display must be 2560 wide), over
//   the same seconds; median of 5 rounds.
// Hidden: the same with the window unmapped (xdotool windowunmap).
// Memory: VmHWM after visiting every screen by keys and the Back button.
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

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

struct Proc {
    pid_t pid = -1;
};

// Starts argv with extra environment; the caller's clock reading comes
// right before the fork.
Proc spawn(const std::vector<std::string> &argv, const std::vector<std::string> &env)
{
    Proc p;
    p.pid = fork();
    if (p.pid == 0) {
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

bool alive(const Proc &p) { return p.pid > 0 && waitpid(p.pid, nullptr, WNOHANG) == 0; }

// utime + stime in clock ticks.
long long cpuTicks(pid_t pid)
{
    const std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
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

std::string windowOf(pid_t pid)
{
    for (int i = 0; i < 100; ++i) {
        std::string id = sh("xdotool search --onlyvisible --pid " + std::to_string(pid) + " 2>/dev/null | head -1");
        if (!id.empty())
            return id;
        sleepMs(50);
    }
    return {};
}

// Milliseconds from just before exec to the first flushed frame.
double startupMs(const std::vector<std::string> &argv)
{
    const std::string stamp = tmpPath("stamp");
    unlink(stamp.c_str());
    const long long t0 = monotonicNs();
    Proc p = spawn(argv, {"COPPERWHISTLER_FIRST_FRAME_STAMP=" + stamp});
    double ms = -1;
    for (int i = 0; i < 20000 && alive(p); ++i) {
        const long long t1 = readNumber(stamp);
        if (t1 > 0) {
            ms = double(t1 - t0) / 1e6;
            break;
        }
        sleepMs(1);
    }
    stop(p);
    unlink(stamp.c_str());
    return ms;
}

struct Steady {
    double cpuPercent = -1; // of one core
    double fps = -1;
};

// CPU (of one core) and frames per second of a running process between
// two readings.
struct Reading {
    long long cpu = -1, frames = -1;
    Clock::time_point at;
};

Reading readingOf(pid_t pid, const std::string &countFile)
{
    return {cpuTicks(pid), readNumber(countFile), Clock::now()};
}

Steady between(const Reading &a, const Reading &b)
{
    const long hz = sysconf(_SC_CLK_TCK);
    const double wall = std::chrono::duration<double>(b.at - a.at).count();
    Steady s;
    if (a.cpu >= 0 && b.cpu >= 0)
        s.cpuPercent = 100.0 * double(b.cpu - a.cpu) / double(hz) / wall;
    if (a.frames >= 0 && b.frames >= 0)
        s.fps = double(b.frames - a.frames) / wall;
    return s;
}

Steady steady(const std::vector<std::string> &argv, int seconds, bool hidden)
{
    const std::string count = tmpPath("count");
    unlink(count.c_str());
    Proc p = spawn(argv, {"COPPERWHISTLER_FRAME_COUNT=" + count});
    const std::string win = windowOf(p.pid);
    sleepMs(4000); // the home screen's reveal
    if (hidden && !win.empty()) {
        sh("xdotool windowunmap --sync " + win);
        sleepMs(1000);
    }
    const Reading r0 = readingOf(p.pid, count);
    sleepMs(seconds * 1000);
    sleepMs(300); // the counter file is refreshed every 250 ms
    const Steady s = between(r0, readingOf(p.pid, count));
    stop(p);
    unlink(count.c_str());
    return s;
}

// The program and the floor running at the same time, side by side on a
// screen wide enough for both, measured over the same seconds: whatever
// else the machine does then weighs on both alike.
std::pair<Steady, Steady> steadyTogether(const std::vector<std::string> &app, const std::vector<std::string> &floor,
                                         int seconds)
{
    const std::string countA = tmpPath("count-app"), countF = tmpPath("count-floor");
    unlink(countA.c_str());
    unlink(countF.c_str());
    Proc a = spawn(app, {"COPPERWHISTLER_FRAME_COUNT=" + countA});
    Proc f = spawn(floor, {"COPPERWHISTLER_FRAME_COUNT=" + countF});
    windowOf(a.pid);
    const std::string floorWin = windowOf(f.pid);
    if (!floorWin.empty())
        sh("xdotool windowmove --sync " + floorWin + " 1280 0 2>/dev/null");
    sleepMs(4000); // the home screen's reveal
    const Reading a0 = readingOf(a.pid, countA), f0 = readingOf(f.pid, countF);
    sleepMs(seconds * 1000);
    sleepMs(300); // the counter files are refreshed every 250 ms
    const Reading a1 = readingOf(a.pid, countA), f1 = readingOf(f.pid, countF);
    stop(a);
    stop(f);
    unlink(countA.c_str());
    unlink(countF.c_str());
    return {between(a0, a1), between(f0, f1)};
}

// Peak resident memory in MB; with `visit`, after every screen was opened.
double peakMemoryMb(const std::vector<std::string> &argv, bool visit)
{
    Proc p = spawn(argv, {});
    const std::string win = windowOf(p.pid);
    sleepMs(3500);
    if (visit && !win.empty()) {
        sh("xdotool windowfocus --sync " + win + " 2>/dev/null");
        for (const char *key : {"1", "2", "3"}) {
            sh(std::string("xdotool key --clearmodifiers ") + key);
            sleepMs(2500); // the page transition and the screen's own opening
            // Back: the top bar's first button, at its top-left corner.
            sh("xdotool mousemove --window " + win + " 28 28 click 1");
            sleepMs(3500); // home again, its menu revealed
        }
    } else {
        sleepMs(3 * 6000);
    }
    const double mb = statusKb(p.pid, "VmHWM") / 1024.0;
    stop(p);
    return mb;
}

struct Row {
    std::string figure, unit;
    double project, floor;
    std::string target;
    bool pass;
};

void printRow(const Row &r)
{
    char ratio[32] = "-";
    if (r.floor > 0)
        std::snprintf(ratio, sizeof ratio, "%.2f", r.project / r.floor);
    std::printf("%-34s %10.2f %10.2f %7s  %-26s %s\n", (r.figure + " (" + r.unit + ")").c_str(), r.project, r.floor,
                ratio, r.target.c_str(), r.pass ? "PASS" : "FAIL");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "Usage: bench-runner APP FLOOR [--runs N] [--seconds S]\n");
        return 2;
    }
    const std::string app = argv[1], floor = argv[2];
    int runs = 15, seconds = 10;
    std::string only;
    for (int i = 3; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--runs"))
            runs = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--seconds"))
            seconds = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--only"))
            only = argv[i + 1];
    }
    auto wanted = [&](const char *figure) { return only.empty() || only == figure; };
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "bench-runner: no DISPLAY (run it under xvfb-run)\n");
        return 2;
    }

    std::printf("%-34s %10s %10s %7s  %-26s %s\n", "figure", "project", "floor", "ratio", "target", "result");
    bool allPass = true;
    auto row = [&](const Row &r) {
        printRow(r);
        allPass = allPass && r.pass;
    };

    // Start-up: one discarded run each warms the font and disk caches.
    if (wanted("startup")) {
    startupMs({app});
    startupMs({floor});
    std::vector<double> a, f;
    for (int i = 0; i < runs; ++i) {
        a.push_back(startupMs({app}));
        f.push_back(startupMs({floor}));
    }
    const double sa = median(a), sf = median(f);
    row({"start-up to first frame, median", "ms", sa, sf, "<= 1.3 x floor", sa > 0 && sa <= 1.3 * sf});
    }
    if (wanted("steady")) {
    // CPU shares of a few per cent move with whatever else the machine
    // does: both run at once, in five rounds, and the median of each.
    std::vector<double> hc, hf, fc, ff;
    for (int round = 0; round < 5; ++round) {
        const auto [h, f] = steadyTogether({app}, {floor, "--repaint"}, seconds);
        std::printf("  round %d: home %.2f %% at %.1f fps, floor %.2f %% at %.1f fps\n", round + 1, h.cpuPercent,
                    h.fps, f.cpuPercent, f.fps);
        std::fflush(stdout);
        hc.push_back(h.cpuPercent);
        hf.push_back(h.fps);
        fc.push_back(f.cpuPercent);
        ff.push_back(f.fps);
    }
    const Steady home{median(hc), median(hf)};
    const Steady floorRepaint{median(fc), median(ff)};
    row({"home screen CPU, 60 Hz", "% core", home.cpuPercent, floorRepaint.cpuPercent,
         "<= 1.5 x floor and < 10 %",
         home.cpuPercent >= 0 && home.cpuPercent <= 1.5 * floorRepaint.cpuPercent && home.cpuPercent < 10});
    row({"home screen frames per second", "fps", home.fps, floorRepaint.fps, ">= 58", home.fps >= 58});
    }
    if (wanted("hidden")) {
    const Steady hidden = steady({app}, seconds, true);
    const Steady floorHidden = steady({floor}, seconds, true);
    row({"unmapped window CPU", "% core", hidden.cpuPercent, floorHidden.cpuPercent, "< 0.5 %",
         hidden.cpuPercent >= 0 && hidden.cpuPercent < 0.5});
    row({"unmapped window frames per second", "fps", hidden.fps, floorHidden.fps, "0", hidden.fps == 0});
    }
    if (wanted("memory")) {
    const double ma = peakMemoryMb({app}, true), mf = peakMemoryMb({floor}, false);
    row({"peak RSS after every screen", "MB", ma, mf, "<= floor + 40 MB", ma > 0 && ma <= mf + 40});
    }

    return allPass ? 0 : 1;
}
