// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>

// The picture in the about window: a piece of the game's own source text as
// the editor shows it, cut at the picture's edges.
inline const QColor kSourceBackground{160, 160, 164};

// 197 x 195, Format_RGB32, drawn for a device pixel ratio: the image has
// ceil(197 x ratio) x ceil(195 x ratio) device pixels and carries the ratio;
// the characters keep their places and are drawn at the image's resolution.
QImage DrawSourcePicture(qreal devicePixelRatio = 1.0);
