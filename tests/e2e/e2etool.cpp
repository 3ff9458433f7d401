// What the end-to-end scripts need beyond xdotool and ImageMagick:
//
//   e2etool close WINDOW          asks a window to close the way a window
//                                 manager's close button does (WM_DELETE_WINDOW)
//   e2etool prizecells SHOT X Y   checks every cell of the prize table on a
//                                 screenshot whose picture starts at X,Y
//
// Exit status 0 when done or all is as expected, 1 when a check fails, 2 on
// wrong use or when the display cannot be reached.

#include "game/payout.h"
#include "ui/prizetablepicture.h"

#include <QImage>

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: e2etool close WINDOW | prizecells SHOT X Y\n");
    return 2;
}

// Sends the close request only to a window that says it takes one, as a
// window manager does; without that the request would be ignored silently.
int Close(const char *windowText)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "e2etool: cannot open the display\n");
        return 2;
    }
    const Window window = std::strtoul(windowText, nullptr, 0);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);

    Atom *listed = nullptr;
    int count = 0;
    bool takesDelete = false;
    if (XGetWMProtocols(display, window, &listed, &count)) {
        for (int i = 0; i < count; ++i)
            takesDelete = takesDelete || listed[i] == deleteWindow;
        XFree(listed);
    }
    if (!takesDelete) {
        std::fprintf(stderr, "e2etool: window %s does not list WM_DELETE_WINDOW\n", windowText);
        XCloseDisplay(display);
        return 1;
    }

    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}

// Each cell must be filled with its colour: the colour for "pays" where the
// payout table pays and the colour for "nothing" elsewhere. The digits cover
// part of a cell, so at least half of it must show the fill, and no pixel may
// show the other fill.
int PrizeCells(const char *shotPath, int left, int top)
{
    const QImage shot(QString::fromLocal8Bit(shotPath));
    if (shot.isNull()) {
        std::fprintf(stderr, "e2etool: cannot read %s\n", shotPath);
        return 2;
    }
    int bad = 0;
    for (int hits = 0; hits <= kMaxTicked; ++hits) {
        for (int ticked = 1; ticked <= kMaxTicked; ++ticked) {
            const bool pays = Lucky10Multiplier(hits, ticked) > 0;
            const QRgb want = (pays ? kPrizePaysColour : kPrizeNothingColour).rgb();
            const QRgb other = (pays ? kPrizeNothingColour : kPrizePaysColour).rgb();
            const QRect cell = PrizeTableCellRect(hits, ticked).translated(left, top);
            int wanted = 0;
            int wrong = 0;
            for (int y = cell.top(); y <= cell.bottom(); ++y) {
                for (int x = cell.left(); x <= cell.right(); ++x) {
                    if (!shot.valid(x, y))
                        continue;
                    const QRgb pixel = shot.pixel(x, y) | 0xff000000u;
                    wanted += pixel == want;
                    wrong += pixel == other;
                }
            }
            const int area = cell.width() * cell.height();
            if (2 * wanted < area || wrong > 0) {
                ++bad;
                std::printf("hits %d ticked %d: expected %s fill, %d of %d pixels have it, %d the other fill\n",
                            hits, ticked, pays ? "the pays" : "the nothing", wanted, area, wrong);
            }
        }
    }
    if (bad > 0) {
        std::printf("%d of 110 cells wrong\n", bad);
        return 1;
    }
    std::printf("110 cells as the payout table says\n");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "close") == 0)
        return Close(argv[2]);
    if (argc == 5 && std::strcmp(argv[1], "prizecells") == 0)
        return PrizeCells(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    return Usage();
}
