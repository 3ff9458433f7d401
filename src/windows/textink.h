// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;

// Texts placed by their ink, to the device pixel, in pictures drawn for a
// device pixel ratio. The painter works in device pixels; each text is drawn
// scaled by the ratio, so that it is as large in the window's pixels as the
// font says, with its baseline origin on a whole device pixel.

// `font` hinted as the pictures' texts are, vertically only: as Debian's
// fontconfig hints by default ("hintslight"), whatever the desktop and Qt
// decide for the window's own texts. Qt hints no text at all in a program
// that scales any of its screens (QT_SCALE_FACTOR, per screen, and the
// offscreen platform's screens of another ratio under Qt 6.8), and a picture
// drawn at 100 % would then change with a screen it is not on.
QFont PictureFont(QFont font);

// Draws `text` with its baseline origin on device pixel `origin`. The painter
// must have no transformation of its own; it has none again afterwards.
void DrawTextAt(QPainter &painter, QPoint origin, const QString &text, qreal devicePixelRatio);

// Where the ink of `text` lies, in device pixels from its baseline origin,
// when DrawTextAt draws it in `font`. Font metrics only approximate it;
// rendering tells exactly. The pictures ask for the same few texts again and
// again, so each answer is kept.
QRect TextInk(const QFont &font, const QString &text, qreal devicePixelRatio);
