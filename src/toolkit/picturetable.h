// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/image.h"

#include <QList>
#include <QRect>
#include <QString>

// One cell of a picture that shows a table: what a screen reader reads for
// it, and its place on the picture in the window's pixels.
struct PictureCell
{
    QString name;
    QRect place;
};

// The cells of a picture that shows a table: the column headers from left to
// right, the row headers from top to bottom, and the cells row by row, each
// row as many as there are column headers.
struct PictureTableCells
{
    QList<PictureCell> columnHeaders;
    QList<PictureCell> rowHeaders;
    QList<PictureCell> cells;
};

// A picture of a table that assistive technology reads as the table it
// shows (accessiblepicturetable.h). It takes the focus by Tab or when its
// window opens, and the arrow keys, Home and End (with Ctrl: of the whole
// table) move its current cell, which a screen reader reads with its
// headers. The picture itself stays as it is drawn: the current cell is told,
// not painted.
class TPictureTable : public TImage
{
    Q_OBJECT
public:
    TPictureTable(const QString &objectName, QWidget *parent, const QRect &place, PictureDrawer draw,
                  PictureTableCells cells);

    int columnCount() const { return int(cells_.columnHeaders.size()); }
    int rowCount() const { return int(cells_.rowHeaders.size()); }
    const PictureTableCells &cells() const { return cells_; }
    const PictureCell &cell(int row, int column) const { return cells_.cells.at(row * columnCount() + column); }

    int currentRow() const { return currentRow_; }
    int currentColumn() const { return currentColumn_; }
    // Clamped to the table; a screen reader is told while the table has the focus.
    void setCurrentCell(int row, int column);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void tellCurrentCell();

    PictureTableCells cells_;
    int currentRow_ = 0;
    int currentColumn_ = 0;
};
