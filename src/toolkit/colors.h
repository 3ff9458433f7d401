// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

class QPalette;

// The desktop's named colours that the windows use, in one place. The fixed
// ones have the classic values; window text, button face and the window
// colour come from the application's palette, which is the classic light one
// (ClassicPalette). The colour of an active window border varies between
// desktops, so it is a fixed light grey here.
inline const QColor clRed{255, 0, 0};
inline const QColor clGreen{0, 128, 0};
inline const QColor clSilver{192, 192, 192};
inline const QColor clGray{128, 128, 128};
inline const QColor clNavy{0, 0, 128};
inline const QColor clYellow{255, 255, 0};
inline const QColor clOlive{128, 128, 0};
inline const QColor clBlack{0, 0, 0};
inline const QColor clWhite{255, 255, 255};
inline const QColor clActiveBorder{180, 180, 180};

// The light system colours that the windows' fixed colours are chosen
// against: black captions on light button faces, navy addresses on a light
// window, black digits on a white grid. The application keeps it under every
// desktop theme, a dark one too, where the fixed colours would otherwise meet
// dark faces. The values are Qt's own light palette.
QPalette ClassicPalette();

QColor clWindowText();
QColor clBtnFace();
QColor clWindow();   // background of edit fields and grid cells
