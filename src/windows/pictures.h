// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QImage>

// The small pictures of the main window, drawn in code. Each is 25 x 25
// pixels on the window's navy, so it blends into the window when shown
// unscaled.
enum class Picture { Laughing, Sceptical, Smiling, Sad, Sunglasses, Crying, ThumbsUp };

// The pictures are drawn for a device pixel ratio: the image holds
// ceil(size x ratio) device pixels and carries the ratio, so that it keeps its
// size in the window's own pixels while its curves and texts are as fine as
// the screen shows them.

// 25 x 25, QImage::Format_RGB32, fully opaque.
QImage DrawPicture(Picture which, qreal devicePixelRatio = 1.0);

// The program icon, a shiny yellow ball, size x size,
// QImage::Format_ARGB32_Premultiplied. Up to 32 px, the window icon: the ball
// in the upper right 3/4 of the square, fully transparent elsewhere; drawn in
// at most 32 device pixels, it has hard edges in at most 16 colours. Larger
// sizes, for the icon theme: smooth, the ball centred.
QImage DrawKulomatIcon(int size = 32, qreal devicePixelRatio = 1.0);

// The window icon: drawn for whatever size and pixel ratio a window frame or
// task bar asks, offering 16, 32 and 48 pixels.
QIcon KulomatIcon();
