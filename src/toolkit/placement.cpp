// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/placement.h"

#include <QGuiApplication>
#include <QWindow>

#include <algorithm>

namespace {

int Fit(int start, int length, int areaStart, int areaLength)
{
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

} // namespace

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QPoint FitIntoArea(const QRect &outer, const QRect &area)
{
    return {Fit(outer.x(), outer.width(), area.x(), area.width()),
            Fit(outer.y(), outer.height(), area.y(), area.height())};
}

QMargins FrameMargins(const QWindow *window)
{
    // A Wayland window's decorations are part of the window itself; the
    // compositor shows the window at the size the program gives it.
    if (!window || OnWayland())
        return {};
    const QMargins frame = window->frameMargins();
    // While a window manager reparents the window, Qt may see the frame
    // around the client area the wrong way round for a moment.
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0)
        return {};
    return frame;
}

bool DrawsOwnTitleBar(const QWindow *window)
{
    // Qt reports the margins of the decorations it draws; those that a
    // compositor draws around the surface are unknown to it.
    return window && OnWayland() && window->frameMargins().top() > 0;
}
