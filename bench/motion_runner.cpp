// Measures every animation of the program as the X server receives it and
// prints one table per pixel ratio: frames per second during the
// animation, the longest gap between two frames, and the CPU it costs
// against the floor's full-window repaint at the same device size.
//
//   bench-motion APP FLOOR [--rounds R] [--only SCENE] [--configs 1,1.25,1.5,2,max]
//
// Each configuration runs on an Xvfb of its own whose screen is the
// window's device size: a 1280 x 800 logical window at QT_SCALE_FACTOR 1,
// 1.25, 1.5 and 2, and ("max") a window filling a 2560 x 1440 screen at 1.
// Frames: DAMAGE on the program's top-level window, timestamped as they
//   arrive; the reports of one flush come within a few milliseconds and
//   count as one frame. An animation's window is fixed by the program's
//   own timings from the moment its trigger's input (an xdotool command's
//   key press or button release, a copy of which the window's events bring
//   here too) reached the window, else from when the command returned, or
//   from the first frame for what plays when the program opens.
// Longest gap: from the animation's start to its first frame, and between
//   frames within it.
// CPU: per-thread run time of the process (/proc/PID/task/*/schedstat,
//   nanoseconds) over the animation, as % of one core; the floor is
//   bench-floor --repaint on the same server, measured before each round.
// Every scene runs once per round, rounds alternate over configurations;
// the table gives the median over rounds and the range.
#include "bench_support.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <map>
#include <mutex>
#include <poll.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace bench;

// Run time of every thread of pid, in nanoseconds.
long long cpuNs(pid_t pid)
{
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    DIR *d = opendir(dir.c_str());
    if (!d)
        return -1;
    long long sum = 0;
    while (dirent *e = readdir(d)) {
        if (e->d_name[0] == '.')
            continue;
        sum += std::atoll(readFile(dir + "/" + e->d_name + "/schedstat").c_str());
    }
    closedir(d);
    return sum;
}

// Arrival times of DAMAGE reports on one window, collected on a thread of
// their own so that the main thread can keep time.
class DamageWatch {
public:
    DamageWatch(int display, uint32_t window)
    {
        const std::string name = ":" + std::to_string(display);
        m_c = xcb_connect(name.c_str(), nullptr);
        if (xcb_connection_has_error(m_c))
            return;
        const xcb_query_extension_reply_t *ext = xcb_get_extension_data(m_c, &xcb_damage_id);
        if (!ext || !ext->present)
            return;
        m_event = ext->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(m_c, xcb_damage_query_version(m_c, 1, 1), nullptr));
        m_damage = xcb_generate_id(m_c);
        xcb_damage_create(m_c, m_damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        // A copy of the keys and button releases the window receives: when
        // its input arrived is when an animation it starts can begin.
        // (Button presses go to one client only; a release is what clicks.)
        const uint32_t inputs = XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE;
        if (xcb_generic_error_t *e =
                xcb_request_check(m_c, xcb_change_window_attributes_checked(m_c, window, XCB_CW_EVENT_MASK, &inputs))) {
            free(e);
            const uint32_t keys = XCB_EVENT_MASK_KEY_PRESS;
            xcb_change_window_attributes(m_c, window, XCB_CW_EVENT_MASK, &keys);
        }
        xcb_flush(m_c);
        m_ok = true;
        m_thread = std::thread([this] { run(); });
    }
    ~DamageWatch()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        xcb_disconnect(m_c);
    }
    bool ok() const { return m_ok; }
    std::vector<long long> arrivals()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_times;
    }
    // When the first key press or button release at `from` or later
    // reached the window; -1 when none has.
    long long inputAfter(long long from)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (long long t : m_inputs)
            if (t >= from)
                return t;
        return -1;
    }

private:
    void run()
    {
        pollfd fd{xcb_get_file_descriptor(m_c), POLLIN, 0};
        while (!m_stop) {
            poll(&fd, 1, 5);
            while (xcb_generic_event_t *ev = xcb_poll_for_event(m_c)) {
                const uint8_t type = ev->response_type & 0x7f;
                if (type == XCB_KEY_PRESS || type == XCB_BUTTON_RELEASE) {
                    const long long now = monotonicNs();
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_inputs.push_back(now);
                } else if (type == m_event) {
                    const long long now = monotonicNs();
                    {
                        std::lock_guard<std::mutex> lock(m_mutex);
                        m_times.push_back(now);
                    }
                    // Empty again, so that the next drawing reports anew.
                    xcb_damage_subtract(m_c, m_damage, XCB_NONE, XCB_NONE);
                    xcb_flush(m_c);
                }
                free(ev);
            }
            if (xcb_connection_has_error(m_c))
                return;
        }
    }

    xcb_connection_t *m_c = nullptr;
    uint32_t m_damage = 0;
    uint8_t m_event = 0;
    bool m_ok = false;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::mutex m_mutex;
    std::vector<long long> m_times;
    std::vector<long long> m_inputs;
};

// One flush reaches the server as several requests: reports closer than
// this to the first of a frame belong to it.
constexpr long long kSameFrameNs = 4'000'000;

std::vector<long long> framesOf(const std::vector<long long> &arrivals)
{
    std::vector<long long> frames;
    for (long long t : arrivals)
        if (frames.empty() || t - frames.back() >= kSameFrameNs)
            frames.push_back(t);
    return frames;
}

struct Config {
    std::string name;
    double ratio;
    int width, height; // the window in logical pixels
};

int device(int logical, double ratio) { return int(std::lround(logical * ratio)); }

// A step before the trigger: an xdotool command (see expand) and a wait.
struct Step {
    std::string command;
    int waitMs;
};

struct Scene {
    std::string name;
    std::vector<std::string> args;
    int settleMs;            // after the window is placed and focused
    std::vector<Step> setup; // before the trigger
    std::string trigger;     // its end starts the clock; empty: the first frame does
    bool background = false; // the trigger plays while it is measured (a drag, a wheel)
    int fromMs, toMs;        // the animation, on that clock
    int height = 0;          // a shorter window (logical), 0 for the configuration's
    bool instant = false;    // shows at once: only the wait for its frame counts
    // In the window filling a 2560 x 1440 screen the layout differs: the
    // trigger there, when it names a point.
    std::string triggerMax = {};
    // A wait the program times itself on a coarse timer (the snack bar's
    // reading time, 4 s within Qt's 5 %): the window is then fromMs..toMs
    // from the first frame after this many ms, not from the trigger.
    int afterWaitMs = 0;
};

// WIN stands for the window, @X,Y for a point in logical pixels.
std::string expand(std::string cmd, const std::string &win, double ratio)
{
    for (size_t at; (at = cmd.find("WIN")) != std::string::npos;)
        cmd.replace(at, 3, win);
    for (size_t at; (at = cmd.find('@')) != std::string::npos;) {
        const size_t comma = cmd.find(',', at), end = cmd.find(' ', comma);
        const double x = std::atof(cmd.substr(at + 1, comma - at - 1).c_str());
        const double y = std::atof(cmd.substr(comma + 1, end - comma - 1).c_str());
        cmd.replace(at, end == std::string::npos ? std::string::npos : end - at,
                    std::to_string(device(int(x), ratio)) + " " + std::to_string(device(int(y), ratio)));
    }
    return cmd;
}

// A pointer dragged from one point to another in `ms`, a move per 16 ms.
std::string drag(int x0, int y0, int x1, int y1, int ms)
{
    std::string cmd = "mousemove --window WIN @" + std::to_string(x0) + "," + std::to_string(y0) + " mousedown 1";
    const int steps = ms / 16;
    for (int i = 1; i <= steps; ++i)
        cmd += " sleep 0.016 mousemove --window WIN @" + std::to_string(x0 + (x1 - x0) * i / steps) + "," +
               std::to_string(y0 + (y1 - y0) * i / steps);
    return cmd + " mouseup 1";
}

std::string wheel(int rounds)
{
    std::string cmd;
    for (int i = 0; i < rounds; ++i)
        cmd += std::string(i ? " " : "") + "click --repeat 3 --delay 16 5 click --repeat 3 --delay 16 4";
    return cmd;
}

const std::vector<Scene> &scenes()
{
    // The quiz's right answers in order are A B D B C B B B C C.
    static const std::string tenAnswers = "key A Return B Return D Return B Return C Return B Return B Return B "
                                          "Return C Return C";
    static const std::vector<Scene> all = {
        {"home reveal: welcome fades in", {"/"}, 0, {}, "", false, 300, 800},
        {"home reveal: menu slides in", {"/"}, 0, {}, "", false, 2300, 3300},
        {"home -> quiz: slide and fade", {"/"}, 3600, {}, "key 1", false, 300, 900},
        {"quiz -> home: Escape", {"/quiz"}, 1000, {}, "key Escape", false, 0, 600},
        {"quiz: next question fades in", {"/quiz"}, 1000, {{"key A", 400}}, "key Return", false, 0, 500},
        {"quiz: answer scrolls into view", {"/quiz"}, 1000, {}, "key A", false, 0, 300, 520},
        {"quiz: completion view (at once)", {"/quiz"}, 1000, {{"key --delay 120 " + tenAnswers.substr(4), 1500}},
         "key Return", false, 0, 100, 0, true},
        {"facts: card fades and rises (N)", {"/facts"}, 1200, {}, "key n", false, 0, 600},
        {"facts: snack bar rises", {"/facts"}, 1200, {}, "key ctrl+c", false, 0, 250},
        {"facts: snack bar leaves", {"/facts"}, 1200, {}, "key ctrl+c", false, 0, 250, 0, false, {}, 4100},
        {"facts: tag change", {"/facts"}, 1200, {}, "mousemove --window WIN @374,143 click --delay 0 1", false, 0,
         600, 0, false, "mousemove --window WIN @1018,143 click --delay 0 1"},
        {"calculator: tab change", {"/calculator"}, 1000, {}, "key ctrl+Tab", false, 0, 300},
        {"calculator: slider dragged end to end", {"/calculator"}, 1000, {}, drag(72, 350, 584, 350, 1000), true, 0,
         1000, 0, false, drag(712, 350, 1224, 350, 1000)},
        // A notch every 16 ms, three down and three up (the page is four
        // notches long): each one is a frame, if the page keeps up.
        {"facts: wheel over a long page", {"/facts"}, 1500, {{"mousemove --window WIN @640,400", 200}},
         wheel(5), true, 0, 480, 520},
    };
    return all;
}

// Started on x at the configuration's pixel ratio, on the xcb platform.
Proc spawnAt(const Server &x, double ratio, const std::vector<std::string> &argv,
             std::vector<std::string> env = {})
{
    char factor[32];
    std::snprintf(factor, sizeof factor, "QT_SCALE_FACTOR=%g", ratio);
    env.insert(env.end(), {x.env(), factor, "QT_QPA_PLATFORM=xcb"});
    return spawn(argv, env);
}

// The window at the screen's top-left corner, w x h device pixels.
void place(const Server &x, const std::string &win, int w, int h, const std::string &then = {})
{
    sh(x.prefix() + "xdotool windowmove " + win + " 0 0 windowsize " + win + " " + std::to_string(w) + " " +
       std::to_string(h) + then + " 2>/dev/null");
}

struct Measure {
    double fps = -1, gapMs = -1, cpu = -1, server = -1;
};

Measure measureScene(const Server &x, const std::string &app, const Config &cfg, const Scene &scene)
{
    const int w = device(cfg.width, cfg.ratio), h = device(scene.height ? scene.height : cfg.height, cfg.ratio);
    std::vector<std::string> argv{app};
    argv.insert(argv.end(), scene.args.begin(), scene.args.end());
    const std::string stamp = tmpPath("stamp");
    unlink(stamp.c_str());
    Proc p = spawnAt(x, cfg.ratio, argv, {"COPPERWHISTLER_FIRST_FRAME_STAMP=" + stamp});
    auto finish = [&] {
        stop(p);
        unlink(stamp.c_str());
    };
    Measure m;
    const std::string win = windowOf(x, p.pid);
    if (win.empty()) {
        finish();
        return m;
    }
    DamageWatch watch(x.display, uint32_t(std::stoul(win)));
    place(x, win, w, h, " windowfocus --sync " + win);
    long long t0 = -1;
    if (scene.trigger.empty()) {
        // What plays as the program opens counts from its first frame on
        // screen, which the program stamps itself.
        for (int i = 0; i < 2500 && t0 < 0 && alive(p); ++i) {
            t0 = readNumber(stamp);
            if (t0 <= 0) {
                t0 = -1;
                sleepMs(2);
            }
        }
    } else {
        sleepMs(scene.settleMs);
        for (const Step &s : scene.setup) {
            sh(x.prefix() + "xdotool " + expand(s.command, win, cfg.ratio) + " 2>/dev/null");
            sleepMs(s.waitMs);
        }
        const std::string &command =
            cfg.width > 1280 && !scene.triggerMax.empty() ? scene.triggerMax : scene.trigger;
        const std::string trigger = x.prefix() + "xdotool " + expand(command, win, cfg.ratio) + " 2>/dev/null";
        if (scene.background) {
            t0 = monotonicNs();
            std::thread([trigger] { sh(trigger); }).detach();
        } else {
            // From when the trigger's input reached the window: xdotool
            // returns up to 100 ms after it sent it (a click's own delay).
            const long long sent = monotonicNs();
            sh(trigger);
            t0 = monotonicNs();
            sleepMs(5); // the copy of the input on its way
            if (const long long input = watch.inputAfter(sent); input >= 0 && input < t0)
                t0 = input;
        }
    }
    if (t0 < 0) {
        finish();
        return m;
    }
    auto sleepUntil = [](long long ns) {
        const long long d = ns - monotonicNs();
        if (d > 0)
            std::this_thread::sleep_for(std::chrono::nanoseconds(d));
    };
    if (scene.afterWaitMs > 0) {
        const long long waited = t0 + scene.afterWaitMs * 1'000'000LL;
        sleepUntil(waited);
        for (int i = 0; i < 1000 && t0 < waited; ++i, sleepMs(1))
            for (long long f : watch.arrivals())
                if (f >= waited) {
                    t0 = f;
                    break;
                }
    }
    const long long from = t0 + scene.fromMs * 1'000'000LL, to = t0 + scene.toMs * 1'000'000LL;
    sleepUntil(from);
    const long long c0 = cpuNs(p.pid), s0 = cpuNs(x.proc.pid), at0 = monotonicNs();
    sleepUntil(to);
    const long long c1 = cpuNs(p.pid), s1 = cpuNs(x.proc.pid), at1 = monotonicNs();
    sleepMs(30); // reports of the last frame on their way
    std::vector<long long> frames;
    for (long long f : framesOf(watch.arrivals())) {
        if (f >= from && f <= to)
            frames.push_back(f);
        if (std::getenv("BENCH_MOTION_FRAMES"))
            std::fprintf(stderr, "  frame at %+.1f ms\n", double(f - t0) / 1e6);
    }
    finish();
    const double seconds = double(to - from) / 1e9;
    m.fps = double(frames.size()) / seconds;
    long long gap = (frames.empty() ? to : frames.front()) - from;
    for (size_t i = 1; i < frames.size(); ++i)
        gap = std::max(gap, frames[i] - frames[i - 1]);
    m.gapMs = double(gap) / 1e6;
    m.cpu = 100.0 * double(c1 - c0) / double(at1 - at0);
    m.server = 100.0 * double(s1 - s0) / double(at1 - at0);
    return m;
}

// The floor's full-window repaint at 60 Hz at the same device size: % of
// one core over two seconds.
double floorCpu(const Server &x, const std::string &floor, const Config &cfg)
{
    Proc p = spawnAt(x, cfg.ratio, {floor, "--repaint"});
    if (const std::string win = windowOf(x, p.pid); !win.empty())
        place(x, win, device(cfg.width, cfg.ratio), device(cfg.height, cfg.ratio));
    sleepMs(1000);
    const long long c0 = cpuNs(p.pid), at0 = monotonicNs();
    sleepMs(2000);
    const long long c1 = cpuNs(p.pid), at1 = monotonicNs();
    stop(p);
    return 100.0 * double(c1 - c0) / double(at1 - at0);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr,
                     "Usage: bench-motion APP FLOOR [--rounds R] [--only SCENE] [--configs 1,1.25,1.5,2,max]\n");
        return 2;
    }
    const std::string app = argv[1], floor = argv[2];
    int rounds = 5;
    std::string only, configList = "1,1.25,1.5,2,max";
    for (int i = 3; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--rounds"))
            rounds = std::max(1, std::atoi(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--only"))
            only = argv[i + 1];
        else if (!std::strcmp(argv[i], "--configs"))
            configList = argv[i + 1];
    }
    std::vector<Config> configs;
    for (size_t at = 0; at <= configList.size();) {
        size_t comma = configList.find(',', at);
        if (comma == std::string::npos)
            comma = configList.size();
        const std::string c = configList.substr(at, comma - at);
        if (c == "max")
            configs.push_back({"max 2560x1440 @1", 1.0, 2560, 1440});
        else if (!c.empty())
            configs.push_back({"1280x800 @" + c, std::atof(c.c_str()), 1280, 800});
        at = comma + 1;
    }

    // results[config][scene] over rounds
    std::map<std::string, std::map<std::string, std::vector<Measure>>> results;
    std::map<std::string, std::vector<double>> floors;
    for (int round = 0; round < rounds; ++round) {
        for (const Config &cfg : configs) {
            Server x = startServer(std::to_string(device(cfg.width, cfg.ratio)) + "x" +
                                   std::to_string(device(cfg.height, cfg.ratio)));
            if (x.display < 0) {
                std::fprintf(stderr, "bench-motion: could not start Xvfb\n");
                return 2;
            }
            sleepMs(300);
            floors[cfg.name].push_back(floorCpu(x, floor, cfg));
            for (const Scene &s : scenes()) {
                if (!only.empty() && s.name.find(only) == std::string::npos)
                    continue;
                const Measure m = measureScene(x, app, cfg, s);
                results[cfg.name][s.name].push_back(m);
                std::fprintf(stderr, "round %d %-18s %-36s %6.1f fps %6.1f ms %6.1f %% cpu\n", round + 1,
                             cfg.name.c_str(), s.name.c_str(), m.fps, m.gapMs, m.cpu);
            }
            stop(x.proc);
        }
    }

    bool allPass = true;
    for (const Config &cfg : configs) {
        const double fl = median(floors[cfg.name]);
        std::printf("\n== %s: %d rounds; floor (full-window repaint at 60 Hz) %.1f %% of a core, range %s ==\n",
                    cfg.name.c_str(), rounds, fl, range(floors[cfg.name]).c_str());
        std::printf("%-36s %7s %13s %7s %13s %7s %6s %6s  %s\n", "animation", "fps", "fps range", "gap ms",
                    "gap range", "CPU %", "x floor", "X %", "result");
        for (const Scene &s : scenes()) {
            auto it = results[cfg.name].find(s.name);
            if (it == results[cfg.name].end())
                continue;
            std::vector<double> fps, gap, cpu, server;
            for (const Measure &m : it->second) {
                fps.push_back(m.fps);
                gap.push_back(m.gapMs);
                cpu.push_back(m.cpu);
                server.push_back(m.server);
            }
            const double f = median(fps), g = median(gap), c = median(cpu);
            const double lowest = *std::min_element(fps.begin(), fps.end());
            const bool pass = s.instant ? g <= 25 : f >= 58 && g <= 25 && lowest >= 50 && fl > 0 && c <= 2 * fl;
            allPass = allPass && pass;
            std::printf("%-36s %7.1f %13s %7.1f %13s %7.1f %6.2f %6.1f  %s\n", s.name.c_str(), f, range(fps).c_str(),
                        g, range(gap).c_str(), c, fl > 0 ? c / fl : 0, median(server), pass ? "PASS" : "FAIL");
        }
    }
    std::printf("\ntargets: fps >= 58 (median) and no round below 50; longest gap <= 25 ms (median); "
                "CPU <= 2 x floor\n");
    return allPass ? 0 : 1;
}
