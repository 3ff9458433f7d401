// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

// The three typefaces of the layout and what stands in for them here. Sizes
// are character heights in pixels.
QFont Verdana(int pixels, bool bold = false);       // DejaVu Sans
QFont MsSansSerif(int pixels, bool bold = false);   // Liberation Sans, narrowed
QFont Courier(int pixels, bool bold = false);       // Liberation Mono

// Verdana 13 px: captions of group boxes, headings, the strip and the board.
QFont CaptionFont();
// MS Sans Serif 11 px: the windows' own font.
QFont WindowFont();
