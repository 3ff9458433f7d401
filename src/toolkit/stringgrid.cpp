// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/stringgrid.h"

#include "toolkit/colors.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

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
    const bool hadContent = showsContent();
    cell = text;
    update(cellRect(column, row));
    // Assistive technology sees the cells as the grid's children, row by row,
    // and a grid of blank cells as one without children. Without a listener
    // nothing is told, so that no cell's interface is made.
    if (!QAccessible::isActive())
        return;
    if (showsContent() != hadContent) {
        // The cells come or go all at once: a cell that is gone has no
        // interface to tell of.
        QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&event);
    } else if (hadContent) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        event.setChild(row * columns_ + column);
        QAccessible::updateAccessibility(&event);
    }
}

bool TStringGrid::showsContent() const
{
    for (const QString &cell : cells_)
        if (cell != blankText_)
            return true;
    return false;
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
