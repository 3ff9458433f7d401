// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/textstyle.h"

#include <QWidget>

// Writes the colour to both text roles in a copy of the palette, leaving the other roles alone.
void SetTextColour(QWidget *control, const QColor &colour)
{
    QPalette pal = control->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::ButtonText, colour);
    control->setPalette(pal);
}
