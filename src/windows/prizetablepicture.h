// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

// The Lucky-10 prize table as a picture, drawn from Lucky10PayoutTable so that
// it always shows what the game pays. Columns are the numbers of ticked
// numbers, rows the numbers of hits, both from 10 downwards.

inline const QColor kPrizePaysColor{0, 174, 0};
inline const QColor kPrizeNothingColor{255, 51, 51};

// 491 x 229 pixels, Format_RGB32, drawn for a device pixel ratio: the image
// has ceil(491 x ratio) x ceil(229 x ratio) device pixels and carries the
// ratio, the cells fill exactly the device pixels of their pixels, and the
// texts are drawn at the image's resolution.
QImage DrawPrizeTablePicture(qreal devicePixelRatio = 1.0);

// The pixels of one cell, edges inclusive; hits 0..10, ticked 1..10. An empty
// rectangle outside that range.
QRect PrizeTableCellRect(int hits, int ticked);

// The pixels of the header over the column of `ticked` numbers, and of the
// header beside the row of `hits`; empty outside the table.
QRect PrizeTableColumnHeaderRect(int ticked);
QRect PrizeTableRowHeaderRect(int hits);
