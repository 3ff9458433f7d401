// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/groupbox.h"

#include "toolkit/colors.h"
#include "toolkit/palettecolor.h"

#include <QPainter>

TGroupBox::TGroupBox(const QString &objectName, QWidget *parent, const QRect &place, const QString &caption,
                     const QFont &font, const QColor &fontColor)
    : QGroupBox(parent)
{
    setObjectName(objectName);
    setFont(font);
    SetTextColor(this, fontColor);
    setTitle(caption);
    setGeometry(place);
}

void TGroupBox::paintEvent(QPaintEvent *)
{
    // The frame starts half a text line down, a white line under a grey one;
    // the caption interrupts its top edge at x 8.
    const QFontMetrics metrics(font());
    const int textHeight = metrics.height();
    const QRect frame(0, textHeight / 2 - 1, width(), height() - (textHeight / 2 - 1));
    QPainter painter(this);
    painter.setPen(clWhite);
    painter.drawRect(frame.adjusted(1, 1, -1, -1));
    painter.setPen(clGray);
    painter.drawRect(frame.adjusted(0, 0, -2, -2));
    if (title().isEmpty())
        return;
    const QRect textRect(8, 0, metrics.horizontalAdvance(title()), textHeight);
    painter.fillRect(textRect, palette().color(backgroundRole()));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
}
