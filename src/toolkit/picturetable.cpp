// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/picturetable.h"

#include "toolkit/accessiblepicturetable.h"

#include <QAccessible>
#include <QKeyEvent>

#include <algorithm>

TPictureTable::TPictureTable(const QString &objectName, QWidget *parent, const QRect &place, PictureDrawer draw,
                             PictureTableCells cells)
    : TImage(objectName, parent, place, std::move(draw))
    , cells_(std::move(cells))
{
    Q_ASSERT(cells_.cells.size() == cells_.columnHeaders.size() * cells_.rowHeaders.size());
    // Tab, or the window's opening, brings the focus here; a click still
    // belongs to the picture.
    setFocusPolicy(Qt::TabFocus);
}

void TPictureTable::setCurrentCell(int row, int column)
{
    row = std::clamp(row, 0, rowCount() - 1);
    column = std::clamp(column, 0, columnCount() - 1);
    if (row == currentRow_ && column == currentColumn_)
        return;
    currentRow_ = row;
    currentColumn_ = column;
    if (hasFocus())
        tellCurrentCell();
}

void TPictureTable::keyPressEvent(QKeyEvent *event)
{
    const bool whole = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Left:
        setCurrentCell(currentRow_, currentColumn_ - 1);
        break;
    case Qt::Key_Right:
        setCurrentCell(currentRow_, currentColumn_ + 1);
        break;
    case Qt::Key_Up:
        setCurrentCell(currentRow_ - 1, currentColumn_);
        break;
    case Qt::Key_Down:
        setCurrentCell(currentRow_ + 1, currentColumn_);
        break;
    case Qt::Key_Home:
        setCurrentCell(whole ? 0 : currentRow_, 0);
        break;
    case Qt::Key_End:
        setCurrentCell(whole ? rowCount() - 1 : currentRow_, columnCount() - 1);
        break;
    default:
        TImage::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TPictureTable::focusInEvent(QFocusEvent *event)
{
    TImage::focusInEvent(event);
    tellCurrentCell();
}

void TPictureTable::tellCurrentCell()
{
    // Qt tells no one while no assistive technology listens. The focus is on the current cell, as in Qt's own tables.
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(AccessiblePictureTable::cellIndex(*this, currentRow_, currentColumn_));
    QAccessible::updateAccessibility(&focus);
}
