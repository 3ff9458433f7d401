// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/button.h"

#include "toolkit/focus.h"
#include "toolkit/palettecolor.h"

TButton::TButton(const QString &objectName, QWidget *parent, const QRect &place, const QString &caption,
                 const QFont &font, const QColor &fontColor)
    : QPushButton(caption, parent)
{
    setObjectName(objectName);
    setFont(font);
    // The colour while enabled, active window or not; a disabled button keeps
    // the greyed text of the palette.
    SetPaletteColor(this, {QPalette::Active, QPalette::Inactive}, QPalette::ButtonText, fontColor);
    setGeometry(place);
    setAutoDefault(true);
}

bool TButton::focusNextPrevChild(bool next)
{
    if (KeepsFocusWhileDisabled(this))
        return true;
    return QPushButton::focusNextPrevChild(next);
}
