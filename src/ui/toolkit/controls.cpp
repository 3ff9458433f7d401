// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/toolkit/controls.h"

#include "ui/toolkit/colors.h"
#include "ui/toolkit/notify.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>

namespace {

void SetTextColour(QWidget *widget, const QColor &colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::ButtonText, colour);
    widget->setPalette(pal);
}

// A control inherits its parent's font; setting the same font again would
// only cost the font change and its propagation.
void SetFontUnlessInherited(QWidget *widget, const QFont &font)
{
    if (widget->font() != font)
        widget->setFont(font);
}

// The same for the text colour: it is set only where the inherited one differs.
void SetTextColourUnlessInherited(QWidget *widget, const QColor &colour)
{
    const QPalette &pal = widget->palette();
    if (pal.color(QPalette::WindowText) != colour || pal.color(QPalette::ButtonText) != colour)
        SetTextColour(widget, colour);
}

} // namespace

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
    QSize fitting(0, 0);
    if (!text().isEmpty()) {
        const QFontMetrics metrics(font());
        fitting = QSize(metrics.horizontalAdvance(text()), metrics.height());
    }
    if (rightEdge_ >= 0)
        setGeometry(QRect(QPoint(rightEdge_ - fitting.width(), y()), fitting));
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
    nameChanged();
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

QString TLabel::accessibleText() const
{
    if (accessibleNameFunction_)
        return accessibleNameFunction_();
    if (!accessibleName().isEmpty())
        return accessibleName();
    return text();
}

void TLabel::nameChanged()
{
    // A name function may read the colour too; QLabel tells of a new text itself.
    if (accessibleNameFunction_)
        NotifyAccessibility(this, QAccessible::NameChanged);
}

TGroupBox::TGroupBox(const QString &objectName, QWidget *parent, const QRect &place, const QString &caption,
                   const QFont &font, const QColor &fontColour)
    : QGroupBox(parent)
{
    setObjectName(objectName);
    SetFontUnlessInherited(this, font);
    SetTextColourUnlessInherited(this, fontColour);
    // The caption comes after the font, so that it is measured once, in that font.
    setTitle(caption);
    setGeometry(place);
}

void TGroupBox::paintEvent(QPaintEvent *event)
{
    // The frame starts half a text line down, a white line under a grey one;
    // the caption interrupts its top edge at x 8.
    const QFontMetrics metrics(font());
    const int textHeight = metrics.height();
    const QRect frame(0, textHeight / 2 - 1, width(), height() - (textHeight / 2 - 1));
    const QRect captionLine(0, 0, width(), textHeight);
    // A control inside the box that changes repaints an area that neither the
    // frame's lines (with room for their width at any scale) nor the caption
    // reach: there is nothing of the box's own to draw.
    if (frame.adjusted(3, 3, -3, -3).contains(event->rect()) && !event->rect().intersects(captionLine))
        return;
    QPainter painter(this);
    painter.setPen(clWhite);
    painter.drawRect(frame.adjusted(1, 1, -1, -1));
    painter.setPen(clGray);
    painter.drawRect(frame.adjusted(0, 0, -2, -2));
    // The caption is laid out only when its line is to be painted, not for
    // every control inside the box that changes.
    if (title().isEmpty() || !event->region().intersects(captionLine))
        return;
    const QRect textRect(8, 0, metrics.horizontalAdvance(title()), textHeight);
    painter.fillRect(textRect, palette().color(backgroundRole()));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
}

TImage::TImage(const QString &objectName, QWidget *parent, const QRect &place, PictureDrawer draw)
    : QWidget(parent)
    , draw_(std::move(draw))
{
    setObjectName(objectName);
    setGeometry(place);
}

const QImage &TImage::picture() const
{
    // A window that moves to a screen of another ratio is painted anew in
    // full, its backing store rebuilt for that ratio; the first paint there
    // finds the picture drawn for the old one and draws it again.
    const qreal ratio = devicePixelRatioF();
    if (picture_.isNull() || picture_.devicePixelRatio() != ratio)
        picture_ = draw_(ratio);
    return picture_;
}

void TImage::paintEvent(QPaintEvent *)
{
    // At the box's ratio the picture's device pixels are the screen's, one
    // for one.
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), picture());
}

void TImage::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void TImage::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

TSpeedButton::TSpeedButton(const QString &objectName, QWidget *parent, const QRect &place,
                         const QString &caption, const QFont &font, const QColor &fontColour)
    : QToolButton(parent)
{
    setObjectName(objectName);
    setText(caption);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    SetFontUnlessInherited(this, font);
    SetTextColourUnlessInherited(this, fontColour);
    setGeometry(place);
}

TCSpinEdit::TCSpinEdit(const QString &objectName, QWidget *parent, const QRect &place, int minimum,
                   int maximum, int increment, int value)
    : QSpinBox(parent)
{
    setObjectName(objectName);
    setRange(minimum, maximum);
    setSingleStep(increment);
    setValue(value);
    setAccelerated(false);
    lineEdit()->setReadOnly(true);
    setGeometry(place);
}

void TCSpinEdit::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        QSpinBox::keyPressEvent(event);
        return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        event->accept();
        return;
    default:
        break;
    }
    if (!event->text().isEmpty() && event->modifiers() == Qt::NoModifier
        && event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter
        && event->key() != Qt::Key_Escape && event->key() != Qt::Key_Tab) {
        QApplication::beep();
        event->accept();
        return;
    }
    QSpinBox::keyPressEvent(event);
}

void TCSpinEdit::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}

TRadioGroup::TRadioGroup(const QString &objectName, QWidget *parent, const QRect &place,
                       const QString &caption, const QStringList &items, int columns)
    : TGroupBox(objectName, parent, place, caption, parent->font(), parent->palette().color(QPalette::WindowText))
    , group_(new QButtonGroup(this))
{
    // Items fill the area under the caption column by column, in equal cells.
    const int top = QFontMetrics(font()).height();
    const int rows = (int(items.size()) + columns - 1) / columns;
    const int columnWidth = (width() - 16) / columns;
    const int rowHeight = (height() - top - 4) / rows;
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new TRadioItem(items.at(i), this);
        button->setObjectName(objectName + QStringLiteral("Item") + QString::number(i));
        button->setGeometry(8 + (i / rows) * columnWidth, top + (i % rows) * rowHeight, columnWidth, rowHeight);
        group_->addButton(button, i);
        items_.append(button);
    }
    setItemIndex(0);
}

int TRadioGroup::itemIndex() const
{
    return group_->checkedId();
}

void TRadioGroup::setItemIndex(int index)
{
    items_.at(index)->setChecked(true);
}

TStringGrid::TStringGrid(const QString &objectName, QWidget *parent, const QRect &place, int columns,
                       int rows, int cellWidth, int cellHeight)
    : QWidget(parent)
    , columns_(columns)
    , rows_(rows)
    , cellWidth_(cellWidth)
    , cellHeight_(cellHeight)
{
    setObjectName(objectName);
    for (int i = 0; i < columns * rows; ++i)
        cells_.append(QString());
    setFocusPolicy(Qt::ClickFocus);
    setGeometry(place);
}

QString TStringGrid::cell(int column, int row) const
{
    return cells_.at(row * columns_ + column);
}

void TStringGrid::setCell(int column, int row, const QString &text)
{
    QString &cell = cells_[row * columns_ + column];
    if (cell == text)
        return;
    cell = text;
    update(cellRect(column, row));
    // Assistive technology sees the cells as the grid's children, row by row.
    NotifyAccessibility(this, QAccessible::NameChanged, row * columns_ + column);
}

void TStringGrid::setCellNameFunction(std::function<QString(int column, int row)> name)
{
    cellNameFunction_ = std::move(name);
}

QString TStringGrid::cellName(int column, int row) const
{
    return cellNameFunction_ ? cellNameFunction_(column, row) : cell(column, row);
}

QRect TStringGrid::cellRect(int column, int row) const
{
    return QRect(column * (cellWidth_ + 1), row * (cellHeight_ + 1), cellWidth_, cellHeight_);
}

void TStringGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(rect(), clSilver);   // what shows between the cells are the lines
    painter.setFont(font());
    // Only the cells to be painted are laid out: a round changes one of twenty.
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            const QRect r = cellRect(column, row);
            if (!event->region().intersects(r))
                continue;
            painter.fillRect(r, row == 0 ? clGray : clWindow());
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(r.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                             cell(column, row));
        }
    }
    if (hasFocus()) {
        painter.setPen(QPen(clBlack, 1, Qt::DotLine));
        painter.drawRect(cellRect(currentColumn_, currentRow_).adjusted(0, 0, -1, -1));
    }
}

void TStringGrid::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const int column = pos.x() / (cellWidth_ + 1);
    const int row = pos.y() / (cellHeight_ + 1);
    event->accept();
    // The header row is fixed; only cells of the other rows become current.
    if (column >= columns_ || row >= rows_ || row == 0)
        return;
    currentColumn_ = column;
    currentRow_ = row;
    update();
}
