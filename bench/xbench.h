// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What the X benchmarks (mapwait, clickdraw) share: starting a program, finding
// its window, and watching the window's pixels change. A window's pixels are
// watched with the XDamage extension: the X server reports every rectangle a
// client draws into the window, at the moment it draws it.
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace xbench {

using Clock = std::chrono::steady_clock;

inline double Milliseconds(Clock::duration span)
{
    return std::chrono::duration<double, std::milli>(span).count();
}

// Windows may go away between their creation and our look at them; such
// errors are expected and ignored.
inline int IgnoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

// Runs argv[0] with its output thrown away; the child does not keep our
// connection to the X server (file descriptor xfd).
inline pid_t Start(char *const argv[], int xfd)
{
    const pid_t child = fork();
    if (child == 0) {
        close(xfd);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvp(argv[0], argv);
        _exit(127);
    }
    return child;
}

// The process id a window carries in _NET_WM_PID, or -1.
inline long WindowPid(Display *display, Window window)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                           &data) == Success
        && data) {
        if (type == XA_CARDINAL && format == 32 && items == 1)
            pid = *reinterpret_cast<long *>(data);
        XFree(data);
    }
    return pid;
}

// The next event, or false once the deadline has passed without one.
inline bool NextEvent(Display *display, XEvent &event, Clock::time_point deadline)
{
    while (!XPending(display)) {
        const double left = Milliseconds(deadline - Clock::now());
        if (left <= 0)
            return false;
        pollfd watch{ConnectionNumber(display), POLLIN, 0};
        poll(&watch, 1, int(left) + 1);
    }
    XNextEvent(display, &event);
    return true;
}

// The damage reports of the display: each drawing into a watched window comes
// as an event with the rectangle drawn, relative to the window.
class DamageWatch
{
public:
    explicit DamageWatch(Display *display) : display_(display)
    {
        int errorBase = 0;
        ok_ = XDamageQueryExtension(display, &eventBase_, &errorBase);
    }
    bool ok() const { return ok_; }

    void watch(Window window) const { XDamageCreate(display_, window, XDamageReportRawRectangles); }

    // Whether event reports a drawing into window; if so, where.
    bool of(const XEvent &event, Window window, XRectangle *area = nullptr) const
    {
        if (event.type != eventBase_ + XDamageNotify)
            return false;
        const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(event);
        if (damage.drawable != window)
            return false;
        if (area)
            *area = damage.area;
        return true;
    }

    // Reads events until window has gone `quiet` without a drawing; gives
    // the time of the last drawing seen (`since` if none came), or
    // Clock::time_point() if window never went quiet before `deadline`.
    Clock::time_point untilStill(Window window, Clock::time_point since, Clock::duration quiet,
                                 Clock::time_point deadline) const
    {
        Clock::time_point last = since;
        XEvent event;
        while (Clock::now() < deadline) {
            if (!NextEvent(display_, event, std::min(last + quiet, deadline))) {
                if (Clock::now() >= last + quiet)
                    return last;
                continue;
            }
            if (of(event, window))
                last = Clock::now();
        }
        return {};
    }

private:
    Display *display_;
    int eventBase_ = 0;
    bool ok_ = false;
};

} // namespace xbench
