// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// mapwait PROGRAM [ARGS...]
//
// Starts PROGRAM on the X display of DISPLAY and measures the time from the
// fork to the map of its first top-level window, found by the process id the
// window carries in _NET_WM_PID, and the CPU time (user + system, all threads)
// the program had used by then. It goes on to the time from the fork until the
// window's pixels are complete: the last drawing into the window (as XDamage
// reports it) before the window stays still for 300 ms. Then it waits until
// the program has gone idle (its CPU time stops growing), ends it with SIGTERM
// and reads its peak resident set from the kernel. Prints one line:
//
//   map_ms=12.345 paint_ms=23.456 cpu_ms=80 peak_rss_kib=45678
//
// The CPU time counts in the kernel's clock ticks (10 ms on most systems);
// unlike the wall time it does not grow while other programs hold the cores.
//
// Exit status 0 on success, 1 when the program ended or did not map a window
// within 30 s, or its window did not keep still within 10 s of the map, 2 on
// wrong use or without a display or XDamage.

#include "xbench.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using namespace xbench;

// utime + stime of a process, in clock ticks; -1 once it is gone.
long long CpuTicks(pid_t pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(file, line))
        return -1;
    // The command name may hold blanks; the fields after it are fixed.
    const auto close = line.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    long long utime = 0;
    long long stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            utime = std::stoll(field);
        if (i == 15)
            stime = std::stoll(field);
    }
    return utime + stime;
}

// Waits until the CPU time stays the same over 100 ms, or 3 s have passed.
void WaitIdle(pid_t pid)
{
    const auto end = Clock::now() + std::chrono::seconds(3);
    long long last = CpuTicks(pid);
    int still = 0;
    while (still < 4 && Clock::now() < end) {
        usleep(25000);
        const long long now = CpuTicks(pid);
        still = now == last ? still + 1 : 0;
        last = now;
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: mapwait PROGRAM [ARGS...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "mapwait: cannot open the display\n");
        return 2;
    }
    const DamageWatch damage(display);
    if (!damage.ok()) {
        std::fprintf(stderr, "mapwait: the display has no XDamage\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t child = Start(argv + 1, ConnectionNumber(display));
    if (child < 0) {
        std::perror("mapwait: fork");
        return 2;
    }

    // Every new top-level window is watched from its creation, before its
    // process id is known, so that no drawing after its map goes unseen.
    const auto deadline = start + std::chrono::seconds(30);
    Window window = None;
    Clock::time_point mappedAt;
    long long ticksAtMap = -1;
    while (window == None && Clock::now() < deadline) {
        XEvent event;
        if (NextEvent(display, event, Clock::now() + std::chrono::milliseconds(10))) {
            if (event.type == CreateNotify && event.xcreatewindow.parent == root)
                damage.watch(event.xcreatewindow.window);
            if (event.type == MapNotify && WindowPid(display, event.xmap.window) == child) {
                mappedAt = Clock::now();
                ticksAtMap = CpuTicks(child);
                window = event.xmap.window;
            }
        }
        int status = 0;
        if (window == None && waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "mapwait: %s ended before it mapped a window\n", argv[1]);
            return 1;
        }
    }
    if (window == None) {
        std::fprintf(stderr, "mapwait: %s mapped no window within 30 s\n", argv[1]);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return 1;
    }
    const auto paintedAt = damage.untilStill(window, mappedAt, std::chrono::milliseconds(300),
                                             mappedAt + std::chrono::seconds(10));

    WaitIdle(child);
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    XCloseDisplay(display);
    if (paintedAt == Clock::time_point()) {
        std::fprintf(stderr, "mapwait: the window of %s did not keep still within 10 s\n", argv[1]);
        return 1;
    }

    const double cpuMs = ticksAtMap < 0 ? -1.0 : 1000.0 * double(ticksAtMap) / double(sysconf(_SC_CLK_TCK));
    std::printf("map_ms=%.3f paint_ms=%.3f cpu_ms=%.0f peak_rss_kib=%ld\n", Milliseconds(mappedAt - start),
                Milliseconds(paintedAt - start), cpuMs, usage.ru_maxrss);
    return 0;
}
