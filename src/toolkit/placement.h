// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

class QWindow;

// Whether the program shows its windows on Wayland, where each window draws
// its own decorations and the compositor alone places it.
bool OnWayland();

// Where a window's outer rectangle (frame included) goes so that it lies whole
// within area: moved the least distance on each axis, not at all when it fits.
// A window larger than the area on an axis starts at the area's edge there, so
// that its top-left corner, with title bar and system menu, stays reachable.
QPoint FitIntoArea(const QRect &outer, const QRect &area);

// The frame that a shown top-level window's outer size includes: what the
// window manager draws around it, as Qt reports it in the window's logical
// pixels (scaled, each side is rounded to a whole pixel). None where the
// window draws its decorations itself inside its own surface (Wayland's
// client-side decorations), nor before a window manager has framed the window.
QMargins FrameMargins(const QWindow *window);

// Whether Qt draws the window's title bar itself, inside the window's own
// surface: on Wayland where the compositor draws no decorations (mutter).
// Known once the window is shown.
bool DrawsOwnTitleBar(const QWindow *window);
