// mapwait PROGRAM [ARGS...]
//
// Starts PROGRAM on the X display of DISPLAY and measures the time from the
// fork to the map of its first top-level window, found by the process id the
// window carries in _NET_WM_PID, and the CPU time (user + system, all threads)
// the program had used by then. Then it waits until the program has gone idle
// (its CPU time stops growing), ends it with SIGTERM and reads its peak
// resident set from the kernel. Prints one line:
//
//   map_ms=12.345 cpu_ms=80 peak_rss_kib=45678
//
// The CPU time counts in the kernel's clock ticks (10 ms on most systems);
// unlike the wall time it does not grow while other programs hold the cores.
//
// Exit status 0 on success, 1 when the program ended or did not map a window
// within 30 s, 2 on wrong use or without a display.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// Windows may go away between their map and our look at them; such errors
// are expected and ignored.
int IgnoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

long WindowPid(Display *display, Window window, Atom pidAtom)
{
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
    XSetErrorHandler(IgnoreErrors);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const int xfd = ConnectionNumber(display);

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("mapwait: fork");
        return 2;
    }
    if (child == 0) {
        close(xfd);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    const auto deadline = start + std::chrono::seconds(30);
    bool mapped = false;
    Clock::time_point mappedAt;
    long long ticksAtMap = -1;
    while (!mapped && Clock::now() < deadline) {
        while (!mapped && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && WindowPid(display, event.xmap.window, pidAtom) == child) {
                mappedAt = Clock::now();
                ticksAtMap = CpuTicks(child);
                mapped = true;
            }
        }
        if (mapped)
            break;
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "mapwait: %s ended before it mapped a window\n", argv[1]);
            return 1;
        }
        pollfd watch{xfd, POLLIN, 0};
        poll(&watch, 1, 10);
    }
    if (!mapped) {
        std::fprintf(stderr, "mapwait: %s mapped no window within 30 s\n", argv[1]);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return 1;
    }

    WaitIdle(child);
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    XCloseDisplay(display);

    const double ms = std::chrono::duration<double, std::milli>(mappedAt - start).count();
    const double cpuMs = ticksAtMap < 0 ? -1.0 : 1000.0 * double(ticksAtMap) / double(sysconf(_SC_CLK_TCK));
    std::printf("map_ms=%.3f cpu_ms=%.0f peak_rss_kib=%ld\n", ms, cpuMs, usage.ru_maxrss);
    return 0;
}
