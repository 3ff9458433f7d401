// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWindow;

// Where a window's outer rectangle (frame included) goes so that it lies whole
// within area: moved the least distance on each axis, not at all when it fits.
// A window larger than the area on an axis starts at the area's edge there, so
// that its top-left corner, with title bar and system menu, stays reachable.
QPoint FitIntoArea(const QRect &outer, const QRect &area);

// The client size, in logical pixels, that gives a window the outer size
// outer (logical pixels, frame included) when its frame is frame device pixels
// thick and one logical pixel is ratio device pixels. Where the scaled size
// falls between two whole logical sizes, the smaller one is taken, so that the
// window never grows past the outer size it was given.
QSize ClientSizeForOuter(QSize outer, const QMargins &frame, qreal ratio);

// The frame that a shown top-level window's outer size includes, in device
// pixels: what the window manager draws around it. None where the window
// draws its decorations itself inside its own surface (Wayland's client-side
// decorations), nor before a window manager has framed the window.
QMargins DeviceFrameMargins(const QWindow *window);

// The outer size, in logical pixels rounded up, of a window whose client area
// is client (logical pixels) inside a frame of frame device pixels; placed by
// it, the window is whole on the screen.
QSize OuterSizeForClient(QSize client, const QMargins &frame, qreal ratio);
