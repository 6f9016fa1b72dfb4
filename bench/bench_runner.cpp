// Measures the program against the floor window from outside and prints
// one table: figure, project, floor, ratio, target, pass/fail. It starts two
// Xvfb servers of its own, one for the program and one for the floor, so
// that each server's CPU is its one client's drawing cost.
//
//   bench-runner APP FLOOR [--runs N] [--seconds S] [--rounds R]
//                [--only startup|steady|quiet|hidden|memory] [--ratio R]
//
// --ratio: both windows at that device pixel ratio (QT_SCALE_FACTOR), each
//   server's screen 1280 x 800 logical pixels at it.
//
// Start-up: CLOCK_MONOTONIC read just before fork+exec; the process writes
//   its own CLOCK_MONOTONIC after its first frame is painted and flushed
//   (COPPERWHISTLER_FIRST_FRAME_STAMP). Median of N runs, alternating.
// Steady: utime+stime from /proc/PID/stat of the process and of its X
//   server over S seconds, after the home screen's 4 s reveal; frames are
//   the frames the process counted (COPPERWHISTLER_FRAME_COUNT). The
//   program and the floor run at once, each on its own server, over the
//   same seconds, in R rounds; the targets use the median of the per-round
//   ratios, and every round is printed.
// Quiet: each screen without endless animation, opened at its location,
//   measured for 6 s once its own opening has finished: no frame, no CPU.
// Hidden: the same as steady with the window unmapped (xdotool windowunmap).
// Memory: VmHWM after visiting every screen by keys and the Back button.
#include "bench_support.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace bench;

// Milliseconds from just before exec to the first flushed frame.
double startupMs(const Server &x, const std::vector<std::string> &argv)
{
    const std::string stamp = tmpPath("stamp");
    unlink(stamp.c_str());
    const long long t0 = monotonicNs();
    Proc p = spawn(argv, {x.env(), "COPPERWHISTLER_FIRST_FRAME_STAMP=" + stamp});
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

// CPU (per cent of one core) of a process and of its X server, and frames
// per second, between two readings.
struct Steady {
    double cpu = -1, server = -1, fps = -1;
    double sum() const { return cpu + server; }
};

struct Reading {
    long long cpu = -1, server = -1, frames = -1;
    Clock::time_point at;
};

Reading readingOf(pid_t pid, pid_t server, const std::string &countFile)
{
    return {cpuTicks(pid), cpuTicks(server), readNumber(countFile), Clock::now()};
}

Steady between(const Reading &a, const Reading &b)
{
    const long hz = sysconf(_SC_CLK_TCK);
    const double wall = std::chrono::duration<double>(b.at - a.at).count();
    Steady s;
    auto pct = [&](long long x0, long long x1) { return 100.0 * double(x1 - x0) / double(hz) / wall; };
    if (a.cpu >= 0 && b.cpu >= 0)
        s.cpu = pct(a.cpu, b.cpu);
    if (a.server >= 0 && b.server >= 0)
        s.server = pct(a.server, b.server);
    if (a.frames >= 0 && b.frames >= 0)
        s.fps = double(b.frames - a.frames) / wall;
    return s;
}

// One process on its server, measured for `seconds` after `settleMs`;
// with `hidden`, its window unmapped first.
Steady steadyAlone(const Server &x, const std::vector<std::string> &argv, int settleMs, int seconds, bool hidden)
{
    const std::string count = tmpPath("count");
    unlink(count.c_str());
    Proc p = spawn(argv, {x.env(), "COPPERWHISTLER_FRAME_COUNT=" + count});
    const std::string win = windowOf(x, p.pid);
    sleepMs(settleMs);
    if (hidden && !win.empty()) {
        sh(x.prefix() + "xdotool windowunmap --sync " + win);
        sleepMs(1000);
    }
    const Reading r0 = readingOf(p.pid, x.proc.pid, count);
    sleepMs(seconds * 1000);
    sleepMs(300); // the counter file is refreshed every 250 ms
    const Steady s = between(r0, readingOf(p.pid, x.proc.pid, count));
    stop(p);
    unlink(count.c_str());
    return s;
}

// The program and the floor running at the same time, each on its own
// server, measured over the same seconds: whatever else the machine does
// then weighs on both alike.
std::pair<Steady, Steady> steadyTogether(const Server &xa, const std::vector<std::string> &app, const Server &xf,
                                         const std::vector<std::string> &floor, int seconds)
{
    const std::string countA = tmpPath("count-app"), countF = tmpPath("count-floor");
    unlink(countA.c_str());
    unlink(countF.c_str());
    Proc a = spawn(app, {xa.env(), "COPPERWHISTLER_FRAME_COUNT=" + countA});
    Proc f = spawn(floor, {xf.env(), "COPPERWHISTLER_FRAME_COUNT=" + countF});
    windowOf(xa, a.pid);
    windowOf(xf, f.pid);
    sleepMs(4000); // the home screen's reveal
    const Reading a0 = readingOf(a.pid, xa.proc.pid, countA), f0 = readingOf(f.pid, xf.proc.pid, countF);
    sleepMs(seconds * 1000);
    sleepMs(300); // the counter files are refreshed every 250 ms
    const Reading a1 = readingOf(a.pid, xa.proc.pid, countA), f1 = readingOf(f.pid, xf.proc.pid, countF);
    stop(a);
    stop(f);
    unlink(countA.c_str());
    unlink(countF.c_str());
    return {between(a0, a1), between(f0, f1)};
}

// Peak resident memory in MB; with `visit`, after every screen was opened.
double peakMemoryMb(const Server &x, const std::vector<std::string> &argv, bool visit)
{
    Proc p = spawn(argv, {x.env()});
    const std::string win = windowOf(x, p.pid);
    sleepMs(3500);
    if (visit && !win.empty()) {
        sh(x.prefix() + "xdotool windowfocus --sync " + win + " 2>/dev/null");
        for (const char *key : {"1", "2", "3"}) {
            sh(x.prefix() + "xdotool key --clearmodifiers " + key);
            sleepMs(2500); // the page transition and the screen's own opening
            // Back: the top bar's first button, at its top-left corner.
            sh(x.prefix() + "xdotool mousemove --window " + win + " 28 28 click 1");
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
    double ratio = -1; // shown instead of project / floor when set
};

void printRow(const Row &r)
{
    char ratio[32] = "-";
    if (r.ratio >= 0)
        std::snprintf(ratio, sizeof ratio, "%.2f", r.ratio);
    else if (r.floor > 0)
        std::snprintf(ratio, sizeof ratio, "%.2f", r.project / r.floor);
    char floor[32] = "-";
    if (r.floor >= 0)
        std::snprintf(floor, sizeof floor, "%.2f", r.floor);
    std::printf("%-40s %10.2f %10s %7s  %-30s %s\n", (r.figure + " (" + r.unit + ")").c_str(), r.project, floor,
                ratio, r.target.c_str(), r.pass ? "PASS" : "FAIL");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr,
                     "Usage: bench-runner APP FLOOR [--runs N] [--seconds S] [--rounds R] [--only FIGURE] [--ratio R]\n");
        return 2;
    }
    const std::string app = argv[1], floor = argv[2];
    int runs = 15, seconds = 10, rounds = 5;
    std::string only;
    double ratio = 1;
    for (int i = 3; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--runs"))
            runs = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--seconds"))
            seconds = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--rounds"))
            rounds = std::max(1, std::atoi(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--only"))
            only = argv[i + 1];
        else if (!std::strcmp(argv[i], "--ratio"))
            ratio = std::atof(argv[i + 1]);
    }
    if (ratio <= 0) {
        std::fprintf(stderr, "bench-runner: --ratio must be positive\n");
        return 2;
    }
    const std::string screen = std::to_string(std::lround(1280 * ratio)) + "x" + std::to_string(std::lround(800 * ratio));
    if (ratio != 1)
        setenv("QT_SCALE_FACTOR", std::to_string(ratio).c_str(), 1); // both programs inherit it
    auto wanted = [&](const char *figure) { return only.empty() || only == figure; };

    // One server each, started here so that their CPU can be read.
    Server xa = startServer(screen), xf = startServer(screen);
    if (xa.display < 0 || xf.display < 0) {
        std::fprintf(stderr, "bench-runner: could not start Xvfb\n");
        stop(xa.proc);
        stop(xf.proc);
        return 2;
    }
    sleepMs(300);

    bool allPass = true;
    std::vector<Row> table;
    auto row = [&](const Row &r) {
        table.push_back(r);
        allPass = allPass && r.pass;
    };

    // Start-up: one discarded run each warms the font and disk caches.
    if (wanted("startup")) {
        startupMs(xa, {app});
        startupMs(xf, {floor});
        std::vector<double> a, f;
        for (int i = 0; i < runs; ++i) {
            a.push_back(startupMs(xa, {app}));
            f.push_back(startupMs(xf, {floor}));
        }
        const double sa = median(a), sf = median(f);
        row({"start-up to first frame, median", "ms", sa, sf, "<= 1.3 x floor", sa > 0 && sa <= 1.3 * sf});
    }
    if (wanted("steady")) {
        // CPU shares of a few per cent move with whatever else the machine
        // does: both run at once, in several rounds, and every figure is the
        // median over the rounds, with the range beside it.
        std::printf("Home screen against the floor (each on its own Xvfb), %d s per round, %% of one core:\n",
                    seconds);
        std::printf("  %-6s %8s %8s %8s %7s | %8s %8s %8s %7s | %7s %7s\n", "round", "home", "X", "sum", "fps",
                    "floor", "X", "sum", "fps", "ratio", "sum r.");
        std::vector<double> hc, hx, hs, hf, fc, fx, fs, ff, ratio, sumRatio;
        int over = 0;
        for (int round = 0; round < rounds; ++round) {
            const auto [h, f] = steadyTogether(xa, {app}, xf, {floor, "--repaint"}, seconds);
            const double r = f.cpu > 0 ? h.cpu / f.cpu : 99, rs = f.sum() > 0 ? h.sum() / f.sum() : 99;
            const bool high = r > 1.3;
            over += high;
            std::printf("  %-6d %8.2f %8.2f %8.2f %7.1f | %8.2f %8.2f %8.2f %7.1f | %7.2f %7.2f%s\n", round + 1,
                        h.cpu, h.server, h.sum(), h.fps, f.cpu, f.server, f.sum(), f.fps, r, rs,
                        high ? "  <- above 1.3" : "");
            std::fflush(stdout);
            hc.push_back(h.cpu);
            hx.push_back(h.server);
            hs.push_back(h.sum());
            hf.push_back(h.fps);
            fc.push_back(f.cpu);
            fx.push_back(f.server);
            fs.push_back(f.sum());
            ff.push_back(f.fps);
            ratio.push_back(r);
            sumRatio.push_back(rs);
        }
        std::printf("  %-6s %8.2f %8.2f %8.2f %7.1f | %8.2f %8.2f %8.2f %7.1f | %7.2f %7.2f\n", "median", median(hc),
                    median(hx), median(hs), median(hf), median(fc), median(fx), median(fs), median(ff),
                    median(ratio), median(sumRatio));
        std::printf("  %-6s %17s %8s %16s | %17s %8s %16s | %7s %7s\n", "range", range(hc).c_str(),
                    range(hs).c_str(), range(hf).c_str(), range(fc).c_str(), range(fs).c_str(), range(ff).c_str(),
                    "", "");
        std::printf("  ratio per round: %s\n\n", range(ratio).c_str());
        std::fflush(stdout);
        Row cpu{"home screen CPU, median", "% core", median(hc), median(fc),
                "ratio <= 1.0, no round > 1.3", median(ratio) <= 1.0 && over == 0};
        cpu.ratio = median(ratio);
        row(cpu);
        Row xs{"home screen X server CPU, median", "% core", median(hx), median(fx), "-", true};
        row(xs);
        Row sum{"home screen + X server, median", "% core", median(hs), median(fs), "ratio <= 1.0",
                median(sumRatio) <= 1.0};
        sum.ratio = median(sumRatio);
        row(sum);
        row({"home screen frames per second", "fps", median(hf), median(ff), ">= 58", median(hf) >= 58});
    }
    if (wanted("quiet")) {
        // Screens whose animations all end: once they have, nothing is drawn.
        const std::pair<const char *, const char *> screens[] = {
            {"quiz", "/quiz"}, {"facts", "/facts"}, {"calculator", "/calculator"}, {"not-found", "/nowhere"}};
        for (const auto &[name, location] : screens) {
            const Steady q = steadyAlone(xa, {app, location}, 3000, 6, false);
            // CPU is counted in clock ticks of 10 ms: one tick in 6 s is 0.17 %.
            row({std::string("quiet ") + name + ": frames in 6 s", "frames", q.fps * 6, -1, "0", q.fps == 0});
            row({std::string("quiet ") + name + ": CPU (X server " + std::to_string(q.server).substr(0, 4) + ")",
                 "% core", q.cpu, -1, "< 0.5 % (3 ticks)", q.cpu >= 0 && q.cpu < 0.5});
        }
    }
    if (wanted("hidden")) {
        const Steady hidden = steadyAlone(xa, {app}, 4000, seconds, true);
        const Steady floorHidden = steadyAlone(xf, {floor}, 4000, seconds, true);
        row({"unmapped window CPU", "% core", hidden.cpu, floorHidden.cpu, "< 0.5 %",
             hidden.cpu >= 0 && hidden.cpu < 0.5});
        row({"unmapped window frames per second", "fps", hidden.fps, floorHidden.fps, "0", hidden.fps == 0});
    }
    if (wanted("memory")) {
        const double ma = peakMemoryMb(xa, {app}, true), mf = peakMemoryMb(xf, {floor}, false);
        row({"peak RSS after every screen", "MB", ma, mf, "<= floor + 40 MB", ma > 0 && ma <= mf + 40});
    }
    stop(xa.proc);
    stop(xf.proc);

    std::printf("%-40s %10s %10s %7s  %-30s %s\n", "figure", "project", "floor", "ratio", "target", "result");
    for (const Row &r : table)
        printRow(r);
    return allPass ? 0 : 1;
}
