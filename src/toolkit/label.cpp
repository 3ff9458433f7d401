// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/label.h"

#include "toolkit/palettecolor.h"

#include <QAccessible>
#include <QEvent>

#include <algorithm>

TLabel::TLabel(const QString &objectName, QWidget *parent, QPoint place, const QString &caption,
               const QFont &font, const QColor &fontColor)
    : QLabel(parent)
{
    setObjectName(objectName);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    setFont(font);
    setFontColor(fontColor);
    move(place);
    setText(caption);
    fitToText();
}

void TLabel::setCaption(const QString &caption)
{
    setText(caption);
    fitToText();
}

void TLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToText();
}

void TLabel::fitToText()
{
    // The text takes its advance, from the left edge or ending at the
    // anchored right edge; the label reaches further right where the last
    // glyph's ink does, as the tail of a "y" or a "/" may, so that no ink is cut.
    int advance = 0;
    QSize fitting(0, 0);
    if (!text().isEmpty()) {
        const QFontMetrics metrics(font());
        advance = metrics.horizontalAdvance(text());
        fitting = QSize(std::max(advance, metrics.boundingRect(text()).right() + 1), metrics.height());
    }
    if (rightEdge_ >= 0)
        setGeometry(QRect(QPoint(rightEdge_ - advance, y()), fitting));
    else
        resize(fitting);
}

void TLabel::setFontColor(const QColor &color)
{
    SetPaletteColor(this, QPalette::WindowText, color);
}

void TLabel::setBackground(const QColor &color)
{
    SetPaletteColor(this, QPalette::Window, color);
    setAutoFillBackground(true);
}

void TLabel::anchorRightEdge(int right)
{
    rightEdge_ = right;
    fitToText();
}

void TLabel::setAccessibleNameFunction(std::function<QString()> name)
{
    accessibleNameFunction_ = std::move(name);
}

void TLabel::tellNameChanged()
{
    // As QLabel tells of a new caption.
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

QString TLabel::accessibleText() const
{
    if (accessibleNameFunction_)
        return accessibleNameFunction_();
    if (!accessibleName().isEmpty())
        return accessibleName();
    return text();
}
