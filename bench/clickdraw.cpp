// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// clickdraw CLICKS NAME=PROGRAM NAME=PROGRAM...
//
// The time from a click on Losuj to the drawn digit on screen, for two or
// more programs: the game, plain Qt making the same changes
// (kulomat-plain-round), or a bare Qt window that does no more than write a
// digit into a label when its button is clicked (kulomat-click-floor). All run at once on the X display of DISPLAY,
// without a window manager, their windows one over the other at the same
// place; each click raises the window it is meant for.
//
// One measurement runs from the moment the button's release is sent to the X
// server to the first drawing into the digit's area (as XDamage reports it),
// or into the game's grid of digit counts: when the game draws the same digit
// twice in a row, the big digit stays as it is and the digit's count shows
// the round.
// Before that the pointer is moved onto the button and pressed, and each step
// waits until the window keeps still for 100 ms, so that only the release
// and what follows from it are measured. Each program is first clicked where
// the game's "1 : 10" lies, which puts the game into that game (the other
// programs have nothing there); after a round the game sleeps 500 ms and
// drops the input given meanwhile, so each program's next click waits 800 ms
// after its last release. The programs take turns, CLICKS times each after
// one unmeasured click each. Prints one line for each measurement, "NAME MS".
//
// The clicks are XTest's fake input, sent through Xlib as libXtst would send
// it (its development files are not installed here; only the protocol's
// header is needed).
//
// Exit status 0 on success, 1 when a program did not start or a click drew
// no digit within 5 s, 2 on wrong use or without a display, XDamage or XTest.

// Before the X headers, whose macros would clash with it.
#include <vector>

#include "xbench.h"

#include <X11/Xlibint.h>
#include <X11/extensions/xtestproto.h>

#include <signal.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

using namespace xbench;
using std::chrono::milliseconds;

// The main window's client area lies at 491,95 on a screen without a window
// manager. The places below are in the client area.
constexpr int kWindowX = 491;
constexpr int kWindowY = 95;
constexpr int kOneInTenX = 456 + 36, kOneInTenY = 16 + 8;   // the middle of "1 : 10"
constexpr int kLosujX = 456 + 36, kLosujY = 200 + 16;       // the middle of Losuj
constexpr XRectangle kDigit{440, 256, 60, 46};               // the drawn digit, big
constexpr XRectangle kCounts{15, 306, 210, 42};              // the game's grid of digit counts

constexpr auto kQuiet = milliseconds(100);
constexpr auto kAfterRound = milliseconds(800);

struct Program
{
    const char *name;   // as printed with its measurements
    char *path;
    pid_t pid = -1;
    Window window = None;
    Clock::time_point readyAt;   // no click before this
};

Display *display = nullptr;
int xtestOpcode = 0;

// XTest's FakeInput request: a button press or release, or a move of the
// pointer to x,y of the screen, handled by the server as the real pointer's.
void FakeInput(int type, int detail, int x = 0, int y = 0)
{
    Display *dpy = display;   // the name Xlib's request macros use
    LockDisplay(dpy);
    xXTestFakeInputReq *request;
    GetReq(XTestFakeInput, request);
    request->reqType = static_cast<CARD8>(xtestOpcode);
    request->xtReqType = X_XTestFakeInput;
    request->type = static_cast<BYTE>(type);
    request->detail = static_cast<BYTE>(detail);
    request->time = CurrentTime;
    request->root = static_cast<CARD32>(DefaultRootWindow(dpy));
    request->rootX = static_cast<INT16>(x);
    request->rootY = static_cast<INT16>(y);
    request->deviceid = 0;
    UnlockDisplay(dpy);
    SyncHandle();
}

[[noreturn]] void Fail(const char *what, const Program &program)
{
    std::fprintf(stderr, "clickdraw: %s: %s\n", program.name, what);
    std::exit(1);
}

void Settle(const DamageWatch &damage, const Program &program)
{
    const auto now = Clock::now();
    if (damage.untilStill(program.window, now, kQuiet, now + std::chrono::seconds(5)) == Clock::time_point())
        Fail("the window does not keep still", program);
}

void StartAndWaitForMap(const DamageWatch &damage, Program &program)
{
    char *argv[] = {program.path, nullptr};
    program.pid = Start(argv, ConnectionNumber(display));
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    XEvent event;
    while (program.window == None && NextEvent(display, event, deadline))
        if (event.type == MapNotify && WindowPid(display, event.xmap.window) == program.pid)
            program.window = event.xmap.window;
    if (program.window == None)
        Fail("no window within 30 s", program);
    damage.watch(program.window);
    Settle(damage, program);
}

// Raises the program's window, moves the pointer onto x,y of its client area
// and presses the first button, each time letting the window keep still.
void PressOn(const DamageWatch &damage, const Program &program, int x, int y)
{
    std::this_thread::sleep_until(program.readyAt);
    XRaiseWindow(display, program.window);
    XSync(display, False);
    Settle(damage, program);
    FakeInput(MotionNotify, False, kWindowX + x, kWindowY + y);
    XSync(display, False);
    Settle(damage, program);
    FakeInput(ButtonPress, 1);
    XSync(display, False);
    Settle(damage, program);
}

bool Overlap(const XRectangle &a, const XRectangle &b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// A click on Losuj: milliseconds from the release to the first drawing into
// the digit's area.
double ClickLosuj(const DamageWatch &damage, Program &program)
{
    PressOn(damage, program, kLosujX, kLosujY);
    const auto released = Clock::now();
    FakeInput(ButtonRelease, 1);
    XFlush(display);
    program.readyAt = released + kAfterRound;
    XEvent event;
    XRectangle area;
    while (NextEvent(display, event, released + std::chrono::seconds(5)))
        if (damage.of(event, program.window, &area) && (Overlap(area, kDigit) || Overlap(area, kCounts)))
            return Milliseconds(Clock::now() - released);
    Fail("a click on Losuj drew no digit within 5 s", program);
}

} // namespace

int main(int argc, char **argv)
{
    const int clicks = argc >= 4 ? std::atoi(argv[1]) : 0;
    std::vector<Program> programs;
    for (int i = 2; i < argc; ++i) {
        char *equals = std::strchr(argv[i], '=');
        if (!equals || equals == argv[i] || !equals[1])
            break;
        *equals = '\0';
        programs.push_back({argv[i], equals + 1, -1, None, Clock::now()});
    }
    if (clicks < 1 || programs.size() != std::size_t(argc - 2)) {
        std::fprintf(stderr, "usage: clickdraw CLICKS NAME=PROGRAM NAME=PROGRAM...\n");
        return 2;
    }
    display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "clickdraw: cannot open the display\n");
        return 2;
    }
    int eventBase = 0;
    int errorBase = 0;
    const DamageWatch damage(display);
    if (!damage.ok() || !XQueryExtension(display, "XTEST", &xtestOpcode, &eventBase, &errorBase)) {
        std::fprintf(stderr, "clickdraw: the display lacks XDamage or XTest\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    for (Program &program : programs)
        StartAndWaitForMap(damage, program);
    for (Program &program : programs) {
        PressOn(damage, program, kOneInTenX, kOneInTenY);
        FakeInput(ButtonRelease, 1);
        XSync(display, False);
        Settle(damage, program);
    }

    for (Program &program : programs)
        ClickLosuj(damage, program);
    for (int i = 0; i < clicks; ++i)
        for (Program &program : programs)
            std::printf("%s %.3f\n", program.name, ClickLosuj(damage, program));

    for (const Program &program : programs) {
        kill(program.pid, SIGTERM);
        waitpid(program.pid, nullptr, 0);
    }
    XCloseDisplay(display);
    return 0;
}
