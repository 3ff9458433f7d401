// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/palettecolor.h"

#include <QWidget>

// The functions here copy the control's palette, change the wanted roles in the copy and set it
// back, so the control's other colours stay as they were.
void SetPaletteColor(QWidget *control, QPalette::ColorRole role, const QColor &color)
{
    QPalette pal = control->palette();
    pal.setColor(role, color);
    control->setPalette(pal);
}

void SetPaletteColor(QWidget *control, std::initializer_list<QPalette::ColorGroup> groups, QPalette::ColorRole role,
                     const QColor &color)
{
    QPalette pal = control->palette();
    // Groups that are not listed keep the colour they had.
    for (QPalette::ColorGroup group : groups)
        pal.setColor(group, role, color);
    control->setPalette(pal);
}

void SetTextColor(QWidget *control, const QColor &color)
{
    QPalette pal = control->palette();
    pal.setColor(QPalette::WindowText, color);
    pal.setColor(QPalette::ButtonText, color);
    control->setPalette(pal);
}
