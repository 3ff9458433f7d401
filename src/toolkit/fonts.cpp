// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/fonts.h"

namespace {

QFont MakeFont(const QString &family, int pixels, bool bold, int stretch = QFont::Unstretched)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStretch(stretch);
    return font;
}

} // namespace

QFont Verdana(int pixels, bool bold)
{
    return MakeFont(QStringLiteral("DejaVu Sans"), pixels, bold);
}

QFont MsSansSerif(int pixels, bool bold)
{
    // MS Sans Serif's letters are narrower than Arial's, whose metrics Liberation
    // Sans shares: at 92 % width the texts take the room the layout gives them.
    return MakeFont(QStringLiteral("Liberation Sans"), pixels, bold, 92);
}

QFont Courier(int pixels, bool bold)
{
    return MakeFont(QStringLiteral("Liberation Mono"), pixels, bold);
}

QFont CaptionFont()
{
    return Verdana(13);
}

QFont WindowFont()
{
    return MsSansSerif(11);
}
