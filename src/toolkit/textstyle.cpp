// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/textstyle.h"

#include <QWidget>

void SetFontUnlessInherited(QWidget *control, const QFont &font)
{
    if (control->font() != font)
        control->setFont(font);
}

void SetTextColour(QWidget *control, const QColor &colour)
{
    QPalette pal = control->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::ButtonText, colour);
    control->setPalette(pal);
}

void SetTextColourUnlessInherited(QWidget *control, const QColor &colour)
{
    const QPalette &pal = control->palette();
    if (pal.color(QPalette::WindowText) != colour || pal.color(QPalette::ButtonText) != colour)
        SetTextColour(control, colour);
}
