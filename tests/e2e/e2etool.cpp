// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the end-to-end scripts need beyond xdotool and ImageMagick:
//
//   e2etool close WINDOW          asks a window to close the way a window
//                                 manager's close button does (WM_DELETE_WINDOW)
//   e2etool prizecells SHOT X Y   checks every cell of the prize table on a
//                                 screenshot whose picture starts at X,Y
//   e2etool bbox SHOT R G B       prints "X Y WIDTH HEIGHT", the smallest
//                                 rectangle holding every pixel of exactly that
//                                 colour on a screenshot, or nothing
//   e2etool find REGEX            prints the id of a viewable window whose
//                                 name matches, or nothing
//   e2etool windows               lists the viewable named windows: id, pid,
//                                 place and size on the screen, name
//   e2etool geometry WINDOW       the window's client area on the screen and
//                                 its frame, as shell assignments
//   e2etool wmready               succeeds once a window manager says it runs
//   e2etool cursortheme DIR NAME...
//                                 writes a cursor file for each name into DIR
//   e2etool resources TEXT        sets the X server's resource database to TEXT
//   e2etool cursor                prints the name of the pointer's cursor
//   e2etool cursorwatch MS X Y W H
//                                 samples the cursor's name and a checksum of
//                                 a screen rectangle for MS milliseconds and
//                                 prints "ms name checksum ms-after" for every
//                                 sample: the milliseconds since the start
//                                 before and after it was read; the first
//                                 line comes at once
//
// Window names are read as the window manager reads them: _NET_WM_NAME in
// UTF-8, else WM_NAME (Latin-1 when of type STRING), and matched as UTF-8
// bytes, whatever the locale of the caller. A cursor without a name prints
// as "-".
//
// Exit status 0 when done or all is as expected, 1 when a check fails or the
// answer may be wrong because a window went away while it was read, 2 on
// wrong use or when the display cannot be reached.

#include "prizetable.h"
#include "rasteriser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QPluginLoader>
#include <QRect>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <dirent.h>
#include <unistd.h>

namespace {

// The cursors of `cursortheme`: one image of 16 x 16 pixels in each file,
// after 16 words of file header, table of contents and image header.
constexpr unsigned int kCursorSize = 16;
constexpr unsigned int kCursorHeaderWords = 16;

int Usage()
{
    std::fprintf(stderr, "usage: e2etool close WINDOW | prizecells SHOT X Y | bbox SHOT R G B | find REGEX\n"
                         "       | windows | geometry WINDOW | wmready | cursortheme DIR NAME... | cursor\n"
                         "       | cursorwatch MS X Y W H | platforms | rasteriser\n");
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
// table pays and the colour for "nothing" elsewhere. The digits cover part of
// a cell, so at least half of it must show the fill, and no pixel may show
// the other fill.
int PrizeCells(const char *shotPath, int left, int top)
{
    const QImage shot(QString::fromLocal8Bit(shotPath));
    if (shot.isNull()) {
        std::fprintf(stderr, "e2etool: cannot read %s\n", shotPath);
        return 2;
    }
    int bad = 0;
    for (int hits = 0; hits <= 10; ++hits) {
        for (int ticked = 1; ticked <= 10; ++ticked) {
            const int amount = PrizeTable::Multiplier(hits, ticked);
            const bool pays = amount > 0;
            const QRgb want = pays ? PrizeTable::kPaysFill : PrizeTable::kNothingFill;
            const QRgb other = pays ? PrizeTable::kNothingFill : PrizeTable::kPaysFill;
            const QRect cell = QRect(QPoint(PrizeTable::kColumns[ticked][0], PrizeTable::kRows[hits][0]),
                                     QPoint(PrizeTable::kColumns[ticked][1], PrizeTable::kRows[hits][1]))
                                   .translated(left, top);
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
                std::printf("hits %d ticked %d (%dx): expected %s fill, %d of %d pixels have it, %d the other fill\n",
                            hits, ticked, amount, pays ? "the pays" : "the nothing", wanted, area, wrong);
            }
        }
    }
    if (bad > 0) {
        std::printf("%d of 110 cells wrong\n", bad);
        return 1;
    }
    std::printf("110 cells as the prize table says\n");
    return 0;
}

// Where a colour lies on a screenshot: windows that a compositor places where
// it likes are found by colours that only they show.
int BoundingBox(const char *shotPath, int red, int green, int blue)
{
    const QImage shot = QImage(QString::fromLocal8Bit(shotPath)).convertToFormat(QImage::Format_RGB32);
    if (shot.isNull()) {
        std::fprintf(stderr, "e2etool: cannot read %s\n", shotPath);
        return 2;
    }
    const QRgb color = qRgb(red, green, blue);
    QRect box;
    for (int y = 0; y < shot.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(shot.constScanLine(y));
        for (int x = 0; x < shot.width(); ++x) {
            if (line[x] == color)
                box |= QRect(x, y, 1, 1);
        }
    }
    if (!box.isEmpty())
        std::printf("%d %d %d %d\n", box.x(), box.y(), box.width(), box.height());
    return 0;
}

// Errors of requests about windows that go away while they are looked at:
// counted, so that such an answer is not taken as the truth.
int g_xErrors = 0;

int CountError(Display *, XErrorEvent *)
{
    ++g_xErrors;
    return 0;
}

Display *OpenDisplay()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        std::fprintf(stderr, "e2etool: cannot open the display\n");
    else
        XSetErrorHandler(CountError);
    return display;
}

// The bytes of a property, or an empty string; *type gets its type.
std::string Property(Display *display, Window window, Atom property, Atom *type = nullptr)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    std::string bytes;
    if (XGetWindowProperty(display, window, property, 0, 65536, False, AnyPropertyType, &actualType, &format,
                           &count, &after, &data) == Success && data) {
        if (format == 8)
            bytes.assign(reinterpret_cast<const char *>(data), count);
        XFree(data);
    }
    if (type)
        *type = actualType;
    return bytes;
}

// A property of 32-bit items (CARDINAL, WINDOW), as longs as Xlib gives them.
std::vector<long> LongsProperty(Display *display, Window window, const char *name)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    std::vector<long> values;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 64, False, AnyPropertyType,
                           &actualType, &format, &count, &after, &data) == Success && data) {
        if (format == 32) {
            const long *items = reinterpret_cast<const long *>(data);
            values.assign(items, items + count);
        }
        XFree(data);
    }
    return values;
}

std::string Latin1ToUtf8(const std::string &latin1)
{
    std::string utf8;
    for (const unsigned char c : latin1) {
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else {
            utf8 += static_cast<char>(0xc0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3f));
        }
    }
    return utf8;
}

// The name a window manager shows in the title bar, in UTF-8.
std::string WindowName(Display *display, Window window)
{
    std::string name = Property(display, window, XInternAtom(display, "_NET_WM_NAME", False));
    if (!name.empty())
        return name;
    Atom type = None;
    name = Property(display, window, XA_WM_NAME, &type);
    return type == XA_STRING ? Latin1ToUtf8(name) : name;
}

struct NamedWindow
{
    Window id;
    std::string name;
};

// Every viewable window with a name, in stacking order from the bottom,
// found through the whole tree: a window manager puts the programs' windows
// into frames of its own.
void CollectNamed(Display *display, Window parent, std::vector<NamedWindow> &found)
{
    Window root = None;
    Window parentOfParent = None;
    Window *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &parentOfParent, &children, &count))
        return;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        const std::string name = WindowName(display, children[i]);
        if (!name.empty())
            found.push_back({children[i], name});
        CollectNamed(display, children[i], found);
    }
    if (children)
        XFree(children);
}

struct Rect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The client area of a window on the screen.
Rect ClientRect(Display *display, Window window)
{
    Rect rect;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return rect;
    Window child = None;
    XTranslateCoordinates(display, window, attributes.root, 0, 0, &rect.x, &rect.y, &child);
    rect.width = attributes.width;
    rect.height = attributes.height;
    return rect;
}

int Find(const char *pattern)
{
    std::regex re;
    try {
        re = std::regex(pattern, std::regex::ECMAScript);
    } catch (const std::regex_error &) {
        std::fprintf(stderr, "e2etool: bad regular expression %s\n", pattern);
        return 2;
    }
    Display *display = OpenDisplay();
    if (!display)
        return 2;
    std::vector<NamedWindow> windows;
    CollectNamed(display, DefaultRootWindow(display), windows);
    XSync(display, False);
    XCloseDisplay(display);
    if (g_xErrors > 0)
        return 1;
    // The topmost match: the one a player would see.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (std::regex_search(it->name, re)) {
            std::printf("%lu\n", it->id);
            break;
        }
    }
    return 0;
}

int Windows()
{
    Display *display = OpenDisplay();
    if (!display)
        return 2;
    std::vector<NamedWindow> windows;
    CollectNamed(display, DefaultRootWindow(display), windows);
    for (const NamedWindow &window : windows) {
        const Rect rect = ClientRect(display, window.id);
        const std::vector<long> pid = LongsProperty(display, window.id, "_NET_WM_PID");
        std::printf("window %lu pid %ld at %d,%d %dx%d name \"%s\"\n", window.id, pid.empty() ? 0L : pid[0], rect.x,
                    rect.y, rect.width, rect.height, window.name.c_str());
    }
    if (windows.empty())
        std::printf("no viewable window with a name\n");
    XSync(display, False);
    XCloseDisplay(display);
    return g_xErrors > 0 ? 1 : 0;
}

// X Y WIDTH HEIGHT: the client area on the screen. FRAME_LEFT FRAME_RIGHT
// FRAME_TOP FRAME_BOTTOM: _NET_FRAME_EXTENTS as the window manager sets it
// (0 without one). OUTER_*: the client area with those extents. TOP_*: the
// window on the root that holds the client, the frame of a window manager or
// the client itself, border included.
int Geometry(const char *windowText)
{
    Display *display = OpenDisplay();
    if (!display)
        return 2;
    const Window window = std::strtoul(windowText, nullptr, 0);
    const Rect client = ClientRect(display, window);
    std::vector<long> extents = LongsProperty(display, window, "_NET_FRAME_EXTENTS");
    extents.resize(4, 0);

    Window top = window;
    for (;;) {
        Window root = None;
        Window parent = None;
        Window *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, top, &root, &parent, &children, &count))
            break;
        if (children)
            XFree(children);
        if (parent == root || parent == None)
            break;
        top = parent;
    }
    XWindowAttributes topAttributes;
    std::memset(&topAttributes, 0, sizeof topAttributes);
    XGetWindowAttributes(display, top, &topAttributes);
    XSync(display, False);
    XCloseDisplay(display);
    if (g_xErrors > 0 || client.width == 0) {
        std::fprintf(stderr, "e2etool: no geometry for window %s\n", windowText);
        return 1;
    }
    const int border = topAttributes.border_width;
    std::printf("X=%d\nY=%d\nWIDTH=%d\nHEIGHT=%d\n", client.x, client.y, client.width, client.height);
    std::printf("FRAME_LEFT=%ld\nFRAME_RIGHT=%ld\nFRAME_TOP=%ld\nFRAME_BOTTOM=%ld\n", extents[0], extents[1],
                extents[2], extents[3]);
    std::printf("OUTER_X=%ld\nOUTER_Y=%ld\nOUTER_WIDTH=%ld\nOUTER_HEIGHT=%ld\n", client.x - extents[0],
                client.y - extents[2], client.width + extents[0] + extents[1],
                client.height + extents[2] + extents[3]);
    std::printf("TOP_X=%d\nTOP_Y=%d\nTOP_WIDTH=%d\nTOP_HEIGHT=%d\n", topAttributes.x, topAttributes.y,
                topAttributes.width + 2 * border, topAttributes.height + 2 * border);
    return 0;
}

// A window manager that follows the desktop conventions names its check
// window on the root, and the check window names itself again.
int WmReady()
{
    Display *display = OpenDisplay();
    if (!display)
        return 2;
    const Window root = DefaultRootWindow(display);
    bool ready = false;
    const std::vector<long> check = LongsProperty(display, root, "_NET_SUPPORTING_WM_CHECK");
    if (!check.empty()) {
        const std::vector<long> self =
            LongsProperty(display, static_cast<Window>(check[0]), "_NET_SUPPORTING_WM_CHECK");
        ready = !self.empty() && self[0] == check[0];
    }
    XSync(display, False);
    XCloseDisplay(display);
    return ready && g_xErrors == 0 ? 0 : 1;
}

bool HasXFixes(Display *display)
{
    int eventBase = 0;
    int errorBase = 0;
    int major = 2;
    int minor = 0;
    if (!XFixesQueryExtension(display, &eventBase, &errorBase) || !XFixesQueryVersion(display, &major, &minor) ||
        major < 2) {
        std::fprintf(stderr, "e2etool: the X server has no XFixes 2\n");
        return false;
    }
    return true;
}

// The pictures of the theme's cursor files by name, read once: the sampler
// asks about a cursor every millisecond.
using CursorPicture = std::vector<unsigned long>;
const std::vector<std::pair<std::string, CursorPicture>> &ThemeCursors()
{
    static const std::vector<std::pair<std::string, CursorPicture>> cursors = [] {
        std::vector<std::pair<std::string, CursorPicture>> found;
        const char *path = std::getenv("XCURSOR_PATH");
        const char *theme = std::getenv("XCURSOR_THEME");
        if (!path || !theme)
            return found;
        const std::string directory = std::string(path) + "/" + theme + "/cursors";
        DIR *dir = opendir(directory.c_str());
        if (!dir)
            return found;
        while (const dirent *entry = readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            FILE *file = std::fopen((directory + "/" + entry->d_name).c_str(), "rb");
            if (!file)
                continue;
            unsigned char bytes[4 * (kCursorHeaderWords + kCursorSize * kCursorSize)];
            const bool read = std::fread(bytes, 1, sizeof bytes, file) == sizeof bytes;
            std::fclose(file);
            if (!read)
                continue;
            CursorPicture picture;
            for (unsigned int i = 0; i < kCursorSize * kCursorSize; ++i) {
                const unsigned char *b = bytes + 4 * (kCursorHeaderWords + i);
                picture.push_back(b[0] | b[1] << 8 | b[2] << 16 | static_cast<unsigned long>(b[3]) << 24);
            }
            found.emplace_back(entry->d_name, std::move(picture));
        }
        closedir(dir);
        return found;
    }();
    return cursors;
}

// The name of the theme's cursor file whose one image is `image`, or "".
// Qt 6.4 loads its cursors through libXcursor, which names them on the
// server; Qt 6.8 through xcb-cursor, which does not. The theme of
// `cursortheme` gives every name a picture of its own, so the picture tells
// the name where the server has none.
std::string ThemeCursorName(const XFixesCursorImage &image)
{
    if (image.width != kCursorSize || image.height != kCursorSize)
        return "";
    for (const auto &[name, picture] : ThemeCursors()) {
        bool same = true;
        for (unsigned int i = 0; same && i < kCursorSize * kCursorSize; ++i)
            same = (image.pixels[i] & 0xffffffffUL) == picture[i];
        if (same)
            return name;
    }
    return "";
}

std::string CursorName(Display *display)
{
    XFixesCursorImage *image = XFixesGetCursorImage(display);
    if (!image)
        return "?";
    std::string name = image->name && image->name[0] ? image->name : ThemeCursorName(*image);
    XFree(image);
    return name.empty() ? "-" : name;
}

int PrintCursor()
{
    Display *display = OpenDisplay();
    if (!display)
        return 2;
    if (!HasXFixes(display)) {
        XCloseDisplay(display);
        return 2;
    }
    std::printf("%s\n", CursorName(display).c_str());
    XCloseDisplay(display);
    return 0;
}

// A checksum of the screen's pixels in the rectangle.
unsigned long RectSum(Display *display, const Rect &rect)
{
    XImage *image = XGetImage(display, DefaultRootWindow(display), rect.x, rect.y, rect.width, rect.height,
                              AllPlanes, ZPixmap);
    if (!image)
        return 0;
    unsigned long sum = 0;
    for (int y = 0; y < rect.height; ++y)
        for (int x = 0; x < rect.width; ++x)
            sum = (sum * 31 + XGetPixel(image, x, y)) % 2147483647UL;
    XDestroyImage(image);
    return sum;
}

int CursorWatch(int milliseconds, const Rect &rect)
{
    Display *display = OpenDisplay();
    if (!display)
        return 2;
    if (!HasXFixes(display)) {
        XCloseDisplay(display);
        return 2;
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const auto since = [start] {
        return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
    };
    for (;;) {
        const long elapsed = since();
        if (elapsed > milliseconds)
            break;
        // The screen first: a program that sets the cursor before it paints
        // has its cursor on the server by the time the paint is seen.
        const unsigned long sum = RectSum(display, rect);
        const std::string name = CursorName(display);
        // What was read was on the server between the two times.
        std::printf("%ld %s %lu %ld\n", elapsed, name.c_str(), sum, since());
        std::fflush(stdout);
        // About a sample a millisecond is plenty against a 500 ms pause.
        usleep(1000);
    }
    XCloseDisplay(display);
    return 0;
}

// A cursor theme of our own, so that the cursors the program asks for by
// shape carry their names whatever themes the machine has (the X server's
// fallback cursors have none). Each file is an Xcursor file with one 16 x 16
// image; the images differ by a few pixels, enough for the names.
bool WriteCursorFile(const std::string &path, unsigned int seed)
{
    constexpr unsigned int kSize = kCursorSize;
    std::vector<unsigned int> words = {
        0x72756358u, 16, 0x10000, 1,                  // "Xcur", header size, version, one entry
        0xfffd0002u, kSize, 28,                        // the entry: an image of nominal size 16 at 28
        36, 0xfffd0002u, kSize, 1, kSize, kSize, 1, 1, 0, // image header: size, type, size, version, w, h, hot spot, delay
    };
    // Black where the pixel's index modulo 31 is the seed: a picture of its
    // own for each of up to 31 names.
    for (unsigned int i = 0; i < kSize * kSize; ++i)
        words.push_back(i % 31 == seed % 31 ? 0xff000000u : 0xffffffffu);
    FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool ok = true;
    for (const unsigned int word : words) {
        const unsigned char bytes[4] = {static_cast<unsigned char>(word), static_cast<unsigned char>(word >> 8),
                                        static_cast<unsigned char>(word >> 16), static_cast<unsigned char>(word >> 24)};
        ok = ok && std::fwrite(bytes, 1, 4, file) == 4;
    }
    return std::fclose(file) == 0 && ok;
}

// Sets the X server's resource database, as xrdb does for a desktop.
int SetResources(const char *text)
{
    Display *display = OpenDisplay();
    if (!display)
        return 2;
    XChangeProperty(display, DefaultRootWindow(display), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(text), static_cast<int>(std::strlen(text)));
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}

int CursorTheme(const char *directory, char **names, int count)
{
    for (int i = 0; i < count; ++i) {
        const std::string path = std::string(directory) + "/" + names[i];
        if (!WriteCursorFile(path, static_cast<unsigned int>(i))) {
            std::fprintf(stderr, "e2etool: cannot write %s\n", path.c_str());
            return 2;
        }
    }
    return 0;
}

// The platforms Qt can start, one key a line ("xcb", "wayland", ...): the
// keys that Qt's plugin loader reads from the metadata of the platform
// plugins on its plugin path, without loading them. A key is what
// QT_QPA_PLATFORM names, however the plugin's file is called (Qt 6.4 ships
// libqwayland-generic.so for "wayland", Qt 6.10 libqwayland.so).
int PlatformKeys()
{
    for (const QString &path : QCoreApplication::libraryPaths()) {
        const QDir platforms(path + QStringLiteral("/platforms"));
        for (const QFileInfo &file : platforms.entryInfoList(QDir::Files)) {
            const QPluginLoader loader(file.absoluteFilePath());
            const QJsonArray keys =
                loader.metaData().value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray();
            for (const QJsonValue &key : keys)
                std::printf("%s\n", qPrintable(key.toString()));
        }
    }
    return 0;
}

// The font rasteriser's name, then its directory of reference pictures.
int PrintRasteriser()
{
    const QString name = rasteriser::Name();
    std::printf("%s\n%s\n", qPrintable(name), qPrintable(rasteriser::Slug(name)));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "platforms") == 0)
        return PlatformKeys();
    if (argc == 2 && std::strcmp(argv[1], "rasteriser") == 0)
        return PrintRasteriser();
    if (argc == 3 && std::strcmp(argv[1], "close") == 0)
        return Close(argv[2]);
    if (argc == 5 && std::strcmp(argv[1], "prizecells") == 0)
        return PrizeCells(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    if (argc == 6 && std::strcmp(argv[1], "bbox") == 0)
        return BoundingBox(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    if (argc == 3 && std::strcmp(argv[1], "find") == 0)
        return Find(argv[2]);
    if (argc == 2 && std::strcmp(argv[1], "windows") == 0)
        return Windows();
    if (argc == 3 && std::strcmp(argv[1], "geometry") == 0)
        return Geometry(argv[2]);
    if (argc == 2 && std::strcmp(argv[1], "wmready") == 0)
        return WmReady();
    if (argc == 3 && std::strcmp(argv[1], "resources") == 0)
        return SetResources(argv[2]);
    if (argc >= 4 && std::strcmp(argv[1], "cursortheme") == 0)
        return CursorTheme(argv[2], argv + 3, argc - 3);
    if (argc == 2 && std::strcmp(argv[1], "cursor") == 0)
        return PrintCursor();
    if (argc == 7 && std::strcmp(argv[1], "cursorwatch") == 0) {
        const Rect rect{std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6])};
        if (rect.width <= 0 || rect.height <= 0)
            return Usage();
        return CursorWatch(std::atoi(argv[2]), rect);
    }
    return Usage();
}
