// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QImage>
#include <QList>

#include <functional>

// Draws a square icon of `size` x `size` pixels of the window for a device
// pixel ratio: an image of that many device pixels per pixel, carrying the
// ratio.
using IconDrawer = std::function<QImage(int size, qreal devicePixelRatio)>;

// An icon drawn for whatever size and pixel ratio it is asked for, so that a
// window frame, task bar or button on a screen of any ratio gets it drawn
// for its device pixels instead of scaled from another size. It offers
// `sizes` (in the window's pixels) and gives the same picture in every mode
// and state.
QIcon DrawnIcon(IconDrawer draw, QList<int> sizes);
