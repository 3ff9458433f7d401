// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/label.h"

#include "toolkit/textstyle.h"

#include <QAccessible>
#include <QEvent>

#include <algorithm>

TLabel::TLabel(const QString &objectName, QWidget *parent, QPoint place, const QString &caption,
               const QFont &font, const QColor &fontColour)
    : QLabel(parent)
{
    setObjectName(objectName);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    SetFontUnlessInherited(this, font);
    if (fontColor() != fontColour)
        setFontColor(fontColour);
    move(place);
    // Sized by its text once on screen; a size of its own also keeps Qt from
    // measuring it by its size hint when it is shown.
    resize(0, 0);
    setText(caption);
}

void TLabel::setCaption(const QString &caption)
{
    // As QLabel itself, an unchanged text costs nothing: no measuring.
    if (caption == text())
        return;
    setText(caption);
    fitToText();
}

bool TLabel::event(QEvent *event)
{
    const bool handled = QLabel::event(event);
    // A label is measured when it comes on screen, with its window or its box.
    if (event->type() == QEvent::Show || event->type() == QEvent::FontChange)
        fitToText();
    return handled;
}

void TLabel::fitToText()
{
    if (!isVisible())
        return;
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

void TLabel::setFontColor(const QColor &colour)
{
    if (colour == fontColor())
        return;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colour);
    setPalette(pal);
}

void TLabel::setBackground(const QColor &colour)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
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
