// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/toolkit/placement.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtMath>

#if QT_CONFIG(xcb) && defined(KULOMAT_HAVE_XCB)
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

#include <algorithm>

namespace {

int Fit(int start, int length, int areaStart, int areaLength)
{
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

int ScaledClient(int outer, int frame, qreal ratio)
{
    const qreal logical = (outer * ratio - frame) / ratio;
    return std::max(0, qCeil(logical - 0.5));
}

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

#if QT_CONFIG(xcb) && defined(KULOMAT_HAVE_XCB)
// The frame the window manager has put around an X11 window, as it tells in
// _NET_FRAME_EXTENTS (left, right, top, bottom), in device pixels.
bool X11FrameExtents(const QWindow *window, QMargins &extents)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return false;
    xcb_connection_t *connection = x11->connection();
    // The atom is asked for once; the window is asked on every move.
    static const xcb_atom_t frameExtents = [connection] {
        static const char name[] = "_NET_FRAME_EXTENTS";
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr),
            &std::free);
        return atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
    }();
    if (frameExtents == XCB_ATOM_NONE)
        return false;
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, static_cast<xcb_window_t>(window->winId()),
                                                frameExtents, XCB_ATOM_CARDINAL, 0, 4),
                               nullptr),
        &std::free);
    if (!property || property->format != 32 || xcb_get_property_value_length(property.get()) != 16)
        return false;
    const auto *value = static_cast<const quint32 *>(xcb_get_property_value(property.get()));
    extents = QMargins(int(value[0]), int(value[2]), int(value[1]), int(value[3]));
    return true;
}
#endif

} // namespace

QPoint FitIntoArea(const QRect &outer, const QRect &area)
{
    return {Fit(outer.x(), outer.width(), area.x(), area.width()),
            Fit(outer.y(), outer.height(), area.y(), area.height())};
}

QSize ClientSizeForOuter(QSize outer, const QMargins &frame, qreal ratio)
{
    return {ScaledClient(outer.width(), frame.left() + frame.right(), ratio),
            ScaledClient(outer.height(), frame.top() + frame.bottom(), ratio)};
}

QMargins DeviceFrameMargins(const QWindow *window)
{
    // A Wayland window's decorations are part of the window itself; the
    // compositor shows the window at the size the program gives it.
    if (!window || OnWayland())
        return {};
    const QMargins logical = window->frameMargins();
    // While a window manager reparents the window, Qt may see the frame
    // around the client area the wrong way round for a moment.
    if (logical.left() < 0 || logical.top() < 0 || logical.right() < 0 || logical.bottom() < 0)
        return {};
    const qreal ratio = window->devicePixelRatio();
    if (ratio == 1.0)
        return logical;
    // Scaled, Qt rounds each side of the frame to whole logical pixels on its
    // own, which can count a one-pixel border as two; the window manager's
    // own figures are exact.
#if QT_CONFIG(xcb) && defined(KULOMAT_HAVE_XCB)
    QMargins extents;
    if (!logical.isNull() && X11FrameExtents(window, extents))
        return extents;
#endif
    return {qRound(logical.left() * ratio), qRound(logical.top() * ratio), qRound(logical.right() * ratio),
            qRound(logical.bottom() * ratio)};
}

QSize OuterSizeForClient(QSize client, const QMargins &frame, qreal ratio)
{
    return {qCeil((client.width() * ratio + frame.left() + frame.right()) / ratio),
            qCeil((client.height() * ratio + frame.top() + frame.bottom()) / ratio)};
}
