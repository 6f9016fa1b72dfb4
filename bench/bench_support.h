// What the two bench runners share: processes started and stopped, their
// CPU read from /proc, and X servers of their own.
#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

struct Proc {
    pid_t pid = -1;
};

struct Server {
    Proc proc;
    int display = -1;
    std::string env() const { return "DISPLAY=:" + std::to_string(display); }
    std::string prefix() const { return "DISPLAY=:" + std::to_string(display) + " "; }
};

long long monotonicNs();
void sleepMs(int ms);
std::string readFile(const std::string &path);
// Starts argv with extra environment, its output discarded.
Proc spawn(const std::vector<std::string> &argv, const std::vector<std::string> &env);
// SIGTERM, then SIGKILL if it has not ended within 2 s.
void stop(Proc &p);
bool alive(const Proc &p);
// utime + stime in clock ticks.
long long cpuTicks(pid_t pid);
long long statusKb(pid_t pid, const std::string &key);
long long readNumber(const std::string &path);
std::string tmpPath(const std::string &name);
double median(std::vector<double> v);
// "min-max" with two decimals.
std::string range(const std::vector<double> &v);
// A shell command's output, trailing blanks removed.
std::string sh(const std::string &cmd);
// An Xvfb of its own with one screen of `screen` ("WIDTHxHEIGHT").
Server startServer(const std::string &screen = "1280x800");
// The visible window of pid on x, waited for up to 5 s; empty if none.
std::string windowOf(const Server &x, pid_t pid);

} // namespace bench
