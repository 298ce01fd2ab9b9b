// Starts a program and reports how long it takes until its top-level window is
// mapped, and how much memory it holds once the window is up.
//
//   map_timer [--settle-ms N] [--timeout-s N] PROGRAM [ARGS...]
//
// Prints one line: milliseconds from the spawn to the first MapNotify of a
// top-level window, the program's RSS and PSS in KiB, and its process id. The clock starts
// just before the spawn and stops when the X server's event arrives; the
// launcher blocks on the X connection meanwhile, so the figure carries no
// sampling step. The memory is read after a settling pause (default 500 ms),
// so that the first paint is part of it. Exits non-zero, printing nothing on
// stdout, when the program ends or times out before it maps a window.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    int settleMs = 500;
    int timeoutS = 30;
    char** program = nullptr;  // argv-style, ends with the null pointer of argv
};

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    int i = 1;
    for (; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        if (flag == "--settle-ms") {
            options.settleMs = std::atoi(argv[i + 1]);
        } else if (flag == "--timeout-s") {
            options.timeoutS = std::atoi(argv[i + 1]);
        } else {
            break;
        }
    }
    if (i >= argc || argv[i][0] == '-') {
        return std::nullopt;
    }
    options.program = argv + i;
    return options;
}

int PidFd(pid_t pid) {
    return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
}

// The process that set the window's _NET_WM_PID, or 0 when it set none.
pid_t WindowPid(Display* display, Window window) {
    const Atom property = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    pid_t pid = 0;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &remaining, &data) == Success &&
        data != nullptr) {
        if (format == 32 && count == 1) {
            unsigned long value = 0;
            std::memcpy(&value, data, sizeof value);
            pid = static_cast<pid_t>(value);
        }
        XFree(data);
    }
    return pid;
}

// Waits for the first top-level window of `child` to map. Returns the moment
// the event was read, or nothing when the child ended or the time ran out.
std::optional<Clock::time_point> AwaitMap(Display* display, pid_t child, int childFd,
                                          int timeoutS) {
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(timeoutS);
    const Window root = XDefaultRootWindow(display);
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            const Clock::time_point now = Clock::now();
            if (event.type != MapNotify || event.xmap.event != root ||
                event.xmap.override_redirect) {
                continue;
            }
            const pid_t owner = WindowPid(display, event.xmap.window);
            if (owner == 0 || owner == child) {
                return now;
            }
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            std::fprintf(stderr, "map_timer: no window within %d s\n", timeoutS);
            return std::nullopt;
        }
        pollfd fds[2] = {{XConnectionNumber(display), POLLIN, 0}, {childFd, POLLIN, 0}};
        if (poll(fds, 2, static_cast<int>(left.count())) < 0 && errno != EINTR) {
            std::perror("map_timer: poll");
            return std::nullopt;
        }
        if ((fds[1].revents & POLLIN) != 0 && XPending(display) == 0) {
            std::fprintf(stderr, "map_timer: the program ended before it mapped a window\n");
            return std::nullopt;
        }
    }
}

struct Memory {
    long rssKib = -1;
    long pssKib = -1;
};

Memory ReadMemory(pid_t pid) {
    Memory memory;
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    // The first line names the address range; the totals follow as "Key:  value kB".
    for (std::string line; std::getline(rollup, line);) {
        long value = 0;
        if (std::sscanf(line.c_str(), "Rss: %ld kB", &value) == 1) {
            memory.rssKib = value;
        } else if (std::sscanf(line.c_str(), "Pss: %ld kB", &value) == 1) {
            memory.pssKib = value;
        }
    }
    return memory;
}

void Stop(pid_t child, int childFd) {
    kill(child, SIGTERM);
    pollfd fd{childFd, POLLIN, 0};
    if (poll(&fd, 1, 2000) <= 0) {
        kill(child, SIGKILL);
    }
    waitpid(child, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: map_timer [--settle-ms N] [--timeout-s N] PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "map_timer: cannot open the display \"%s\"\n", XDisplayName(nullptr));
        return 2;
    }
    // The program gets its own connection; ours must not leak into it.
    fcntl(XConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    XSelectInput(display, XDefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    if (const int error =
            posix_spawnp(&child, options->program[0], nullptr, nullptr, options->program, environ);
        error != 0) {
        std::fprintf(stderr, "map_timer: cannot start %s: %s\n", options->program[0],
                     std::strerror(error));
        return 2;
    }
    const int childFd = PidFd(child);
    if (childFd < 0) {
        std::perror("map_timer: pidfd_open");
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return 2;
    }

    const std::optional<Clock::time_point> mapped =
        AwaitMap(display, child, childFd, options->timeoutS);
    if (!mapped) {
        Stop(child, childFd);
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(options->settleMs));
    const Memory memory = ReadMemory(child);
    Stop(child, childFd);
    XCloseDisplay(display);

    const double ms = std::chrono::duration<double, std::milli>(*mapped - start).count();
    std::printf("%.3f %ld %ld %d\n", ms, memory.rssKib, memory.pssKib, static_cast<int>(child));
    return 0;
}
