// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/speedbutton.h"

#include "toolkit/palettecolor.h"

// Sets up a flat tool button: auto-raise draws its frame only under the pointer, and a click
// leaves the keyboard focus where it was.
TSpeedButton::TSpeedButton(const QString &objectName, QWidget *parent, const QRect &place,
                           const QString &caption, const QFont &font, const QColor &fontColor)
    : QToolButton(parent)
{
    setObjectName(objectName);
    setText(caption);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setFont(font);
    SetTextColor(this, fontColor);
    setGeometry(place);
}
