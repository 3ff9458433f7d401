// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

// A grid of text cells of equal size with one-pixel lines after every column
// and row, the top row a fixed header. Clicks only move the current cell.
// Assistive technology reads it as a table (accessiblegrid.h).
class TStringGrid : public QWidget
{
    Q_OBJECT
public:
    TStringGrid(const QString &objectName, QWidget *parent, const QRect &place, int columns, int rows,
                int cellWidth, int cellHeight);

    int columnCount() const { return columns_; }
    int rowCount() const { return rows_; }
    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString &text);
    int currentColumn() const { return currentColumn_; }
    int currentRow() const { return currentRow_; }
    QRect cellRect(int column, int row) const;

    // The text of a cell not filled yet; a grid whose cells all show it has
    // nothing to read.
    void setBlankText(const QString &text) { blankText_ = text; }
    QString blankText() const { return blankText_; }
    // Whether any cell shows something other than the blank text.
    bool showsContent() const;

    // What a screen reader reads for a cell, worked out when it is asked: the
    // cell's text, unless a name function has been set.
    void setCellNameFunction(std::function<QString(int column, int row)> name);
    QString cellName(int column, int row) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int columns_;
    int rows_;
    int cellWidth_;
    int cellHeight_;
    QStringList cells_;
    QString blankText_;
    std::function<QString(int, int)> cellNameFunction_;
    int currentColumn_ = 0;
    int currentRow_ = 1;
};
