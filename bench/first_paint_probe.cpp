// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program on an X display and measures, from outside the program, the time from its
// start to the first paint of its window, its peak resident memory and the processor time it
// used from start to end.
//
// The first paint is the first damage the X server records on a new top-level window: the
// moment the program's pixels reach the screen, not the earlier mapping of an empty window.
// The program is then closed the way a window manager closes it (WM_DELETE_WINDOW), and its
// peak resident memory and processor time are read from the kernel when it has ended. On a
// busy machine the processor time is the steadier figure: waiting for a processor adds to
// the time to the first paint but not to it.
//
// Usage: first_paint_probe PROGRAM [ARGUMENTS...]   (DISPLAY names the X server)
// Prints: first_paint_ms=<milliseconds> cpu_ms=<milliseconds> peak_rss_kib=<kibibytes>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kPaintTimeout = std::chrono::seconds(30);
constexpr auto kCloseTimeout = std::chrono::seconds(10);

// Damage cannot be attached to input-only helper windows, and a window may be gone again by
// the time its creation is reported: such requests fail harmlessly.
int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

bool WaitForXEvent(Display* display, Clock::time_point deadline) {
    while (XPending(display) == 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        if (poll(&fd, 1, static_cast<int>(left.count())) < 0 && errno != EINTR)
            return false;
    }
    return true;
}

// Returns the window that was painted first, or nothing when the program ended or timed out.
std::optional<Window> WaitForFirstPaint(Display* display, int damageEventBase, pid_t child) {
    const auto deadline = Clock::now() + kPaintTimeout;
    while (waitpid(child, nullptr, WNOHANG) == 0) {
        if (!WaitForXEvent(display, std::min(deadline, Clock::now() + std::chrono::seconds(1)))) {
            if (Clock::now() >= deadline)
                return std::nullopt;
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify) {
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            XFlush(display);
        } else if (event.type == damageEventBase + XDamageNotify) {
            return reinterpret_cast<XDamageNotifyEvent&>(event).drawable;
        }
    }
    return std::nullopt;
}

void RequestClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// Waits for the program to end, killing it when it does not close; what it used.
std::optional<rusage> UsageAfterExit(pid_t child) {
    const auto deadline = Clock::now() + kCloseTimeout;
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, WNOHANG, &usage) == 0) {
        if (Clock::now() >= deadline) {
            kill(child, SIGKILL);
            wait4(child, &status, 0, &usage);
            std::fprintf(stderr, "first_paint_probe: the program did not close; killed\n");
            return std::nullopt;
        }
        usleep(1000);
    }
    return usage;
}

double Milliseconds(const timeval& time) {
    return time.tv_sec * 1e3 + time.tv_usec / 1e3;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_paint_probe PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "first_paint_probe: cannot open the X display\n");
        return 2;
    }
    int damageEventBase = 0;
    int damageErrorBase = 0;
    if (!XDamageQueryExtension(display, &damageEventBase, &damageErrorBase)) {
        std::fprintf(stderr, "first_paint_probe: the X server has no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(IgnoreXError);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("first_paint_probe: fork");
        return 2;
    }
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[1], argv + 1);
        std::perror("first_paint_probe: exec");
        _exit(127);
    }

    const std::optional<Window> painted = WaitForFirstPaint(display, damageEventBase, child);
    const auto firstPaint = Clock::now();
    if (!painted) {
        std::fprintf(stderr, "first_paint_probe: no window was painted\n");
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return 1;
    }
    RequestClose(display, *painted);
    const std::optional<rusage> usage = UsageAfterExit(child);
    if (!usage)
        return 1;

    const std::chrono::duration<double, std::milli> elapsed = firstPaint - start;
    std::printf("first_paint_ms=%.2f cpu_ms=%.2f peak_rss_kib=%ld\n", elapsed.count(),
                Milliseconds(usage->ru_utime) + Milliseconds(usage->ru_stime), usage->ru_maxrss);
    return 0;
}
