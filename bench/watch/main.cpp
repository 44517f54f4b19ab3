// rozevurivi-watch [--seconds S] [--after A] -- PROGRAM [ARGS...]
// Starts a program on the X display and watches it from outside, as a player
// would: when its first window is mapped, when the first picture reaches that
// window (the first frame drawn), then, from A seconds after that first frame
// on, for S seconds: every picture the window receives (the frame intervals)
// and the CPU time the program spends. Prints one "name value" line per
// figure; ends the program with SIGTERM afterwards (right after its first
// frame when S is 0).
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// User plus system time of the process and all its threads, in seconds.
double CpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double utime = 0, stime = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14)
            utime = std::stod(field);
        if (i == 15) {
            stime = std::stod(field);
            break;
        }
    }
    return (utime + stime) / double(sysconf(_SC_CLK_TCK));
}

// The peak resident memory so far, in MiB.
double PeakMemoryMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, size_t(share * double(values.size() - 1) + 0.5));
    return values[at];
}

struct Options {
    double seconds = 0;
    double after = 0;
    std::vector<char*> command;
};

bool Parse(int argc, char** argv, Options& options) {
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; i += 2) {
        if (i + 1 >= argc)
            return false;
        if (std::strcmp(argv[i], "--seconds") == 0) {
            options.seconds = std::stod(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--after") == 0) {
            options.after = std::stod(argv[i + 1]);
        } else {
            return false;
        }
    }
    for (++i; i < argc; ++i)
        options.command.push_back(argv[i]);
    options.command.push_back(nullptr);
    return options.command.size() > 1;
}

// A window may be gone again before it is watched (SDL maps a probe window
// while it starts): such errors are no concern of the watch.
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

Bool IsDamage(Display*, XEvent* event, XPointer damageEvents) {
    return event->type == *reinterpret_cast<int*>(damageEvents) + XDamageNotify;
}

// Mapping a window reports it damaged although nothing was drawn yet: start
// from a clean slate, so that the first report is the program's first picture.
void WatchPictures(Display* display, Window window, int damageEvents) {
    const Damage damage = XDamageCreate(display, window, XDamageReportNonEmpty);
    XSync(display, False);
    XDamageSubtract(display, damage, None, None);
    XSync(display, False);
    XEvent dropped;
    while (XCheckIfEvent(display, &dropped, IsDamage, reinterpret_cast<XPointer>(&damageEvents))) {
    }
}

bool Exited(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: rozevurivi-watch [--seconds S] [--after A] -- PROGRAM...\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    int damageEvents = 0, damageErrors = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvents, &damageErrors)) {
        std::fprintf(stderr, "rozevurivi-watch: no X display with the DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(options.command[0], options.command.data());
        _exit(127);
    }
    double mapped = -1, firstFrame = -1;
    Clock::time_point measureFrom{}, measureUntil{}, lastFrame{};
    bool measuring = false;
    double cpuAtStart = 0;
    std::vector<double> intervals;
    bool exited = false;
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && mapped < 0) {
                mapped = MillisecondsSince(start);
            }
            if (event.type == MapNotify)
                WatchPictures(display, event.xmap.window, damageEvents);
            if (event.type == damageEvents + XDamageNotify) {
                const auto* damage = reinterpret_cast<XDamageNotifyEvent*>(&event);
                XDamageSubtract(display, damage->damage, None, None);
                const Clock::time_point now = Clock::now();
                if (firstFrame < 0) {
                    firstFrame = MillisecondsSince(start);
                    measureFrom = now + std::chrono::duration_cast<Clock::duration>(
                                            std::chrono::duration<double>(options.after));
                }
                if (measuring)
                    intervals.push_back(
                        std::chrono::duration<double, std::milli>(now - lastFrame).count());
                lastFrame = now;
            }
        }
        const Clock::time_point now = Clock::now();
        if (firstFrame >= 0 && !measuring && options.seconds > 0 && now >= measureFrom) {
            measuring = true;
            cpuAtStart = CpuSeconds(pid);
            measureUntil = now + std::chrono::duration_cast<Clock::duration>(
                                     std::chrono::duration<double>(options.seconds));
        }
        if ((measuring && now >= measureUntil) || (firstFrame >= 0 && options.seconds == 0))
            break;
        if (Exited(pid)) {
            exited = true;
            break;
        }
        if (MillisecondsSince(start) > 120000 && firstFrame < 0)
            break;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    std::printf("window_mapped_ms %.1f\n", mapped);
    std::printf("first_frame_ms %.1f\n", firstFrame);
    if (measuring && !exited) {
        const double cpu = CpuSeconds(pid) - cpuAtStart;
        std::printf("cpu_percent %.1f\n", 100.0 * cpu / options.seconds);
        std::printf("frames_per_second %.1f\n", double(intervals.size()) / options.seconds);
        std::printf("interval_median_ms %.2f\n", Percentile(intervals, 0.5));
        std::printf("interval_p99_ms %.2f\n", Percentile(intervals, 0.99));
        std::printf("interval_worst_ms %.2f\n", Percentile(intervals, 1.0));
    }
    if (!exited) {
        std::printf("peak_memory_mib %.1f\n", PeakMemoryMiB(pid));
        kill(pid, SIGTERM);
        for (int i = 0; i < 50 && !Exited(pid); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    XCloseDisplay(display);
    return exited ? 1 : 0;
}
