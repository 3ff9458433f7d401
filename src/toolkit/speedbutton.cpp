// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/speedbutton.h"

#include "toolkit/textstyle.h"

TSpeedButton::TSpeedButton(const QString &objectName, QWidget *parent, const QRect &place,
                           const QString &caption, const QFont &font, const QColor &fontColour)
    : QToolButton(parent)
{
    setObjectName(objectName);
    setText(caption);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setFont(font);
    SetTextColour(this, fontColour);
    setGeometry(place);
}
