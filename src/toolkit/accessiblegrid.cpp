// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/accessiblegrid.h"

#include "toolkit/stringgrid.h"

#include <QPointer>

namespace {

// One cell of a TStringGrid. Cells of the top row are the column headers.
class AccessibleGridCell : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    AccessibleGridCell(TStringGrid *grid, int column, int row);

    const TStringGrid *grid() const { return grid_.data(); }
    int column() const { return column_; }
    int row() const { return row_; }

    // The interface may be asked about after its grid is destroyed; the QPointer is null by then,
    // and the cell reports itself invalid.
    bool isValid() const override { return !grid_.isNull(); }
    // A cell has no QObject of its own, which is why window() and parent() go through the grid.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    // Table rows start below the header, so grid row 1 is table row 0. A header cell would give
    // -1, but interface_cast() does not offer it as a table cell.
    int rowIndex() const override { return row_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    QPointer<TStringGrid> grid_;
    int column_;
    int row_;
};

} // namespace

AccessibleGrid::AccessibleGrid(TStringGrid *grid)
    : QAccessibleWidget(grid, QAccessible::Table)
{
}

AccessibleGrid::~AccessibleGrid()
{
    // The hash holds only ids, so dropping it would not free the cells; each has to be deleted
    // through QAccessible, where child() registered it.
    for (QAccessible::Id id : std::as_const(cells_))
        QAccessible::deleteAccessibleInterface(id);
}

TStringGrid *AccessibleGrid::grid() const
{
    return static_cast<TStringGrid *>(widget());
}

bool AccessibleGrid::showsContent() const
{
    return grid()->showsContent();
}

void *AccessibleGrid::interface_cast(QAccessible::InterfaceType t)
{
    // The cast picks the table base before the pointer becomes void *, as the caller converts it
    // straight back to that type.
    if (t == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

int AccessibleGrid::childCount() const
{
    return showsContent() ? grid()->columnCount() * grid()->rowCount() : 0;
}

QAccessibleInterface *AccessibleGrid::child(int index) const
{
    // Checked before the cache, so a grid that has gone blank hands out no cell, even one created
    // earlier.
    if (index < 0 || index >= childCount())
        return nullptr;
    const auto found = cells_.constFind(index);
    if (found != cells_.cend())
        return QAccessible::accessibleInterface(*found);
    // Splits the index row by row: with 4 columns, index 6 is column 2 of grid row 1.
    const int columns = grid()->columnCount();
    auto *cell = new AccessibleGridCell(grid(), index % columns, index / columns);
    // Registration passes ownership of the cell to QAccessible. Keeping its id lets later calls
    // for the same index return the same interface.
    cells_.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int AccessibleGrid::indexOfChild(const QAccessibleInterface *child) const
{
    // The cast filters out null and foreign interfaces, and the grid comparison rejects cells of
    // another grid.
    const auto *cell = dynamic_cast<const AccessibleGridCell *>(child);
    if (!cell || cell->grid() != grid())
        return -1;
    // Inverse of the split in child(): column 2 of row 1 with 4 columns gives 6.
    return cell->row() * grid()->columnCount() + cell->column();
}

QAccessibleInterface *AccessibleGrid::childAt(int x, int y) const
{
    // The point arrives in screen coordinates, while cellRect() works in those of the grid.
    const QPoint local = grid()->mapFromGlobal(QPoint(x, y));
    for (int index = 0; index < childCount(); ++index)
        if (grid()->cellRect(index % grid()->columnCount(), index / grid()->columnCount()).contains(local))
            return child(index);
    return nullptr;
}

QAccessibleInterface *AccessibleGrid::focusChild() const
{
    if (!grid()->hasFocus())
        return nullptr;
    // currentRow() counts the header as row 0, so it needs no shift here, unlike the row in
    // cellAt(). For a blank grid child() returns null.
    return child(grid()->currentRow() * grid()->columnCount() + grid()->currentColumn());
}

QAccessibleInterface *AccessibleGrid::cellAt(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount() || !showsContent())
        return nullptr;
    // Skips the header row: with 4 columns, table row 0 and column 2 lead to child 6.
    return child((row + 1) * grid()->columnCount() + column);
}

QString AccessibleGrid::columnDescription(int column) const
{
    // The header cells are the first children, so the column is also the child index. Without the
    // range check a column too large would name a cell from a lower row.
    QAccessibleInterface *header = column >= 0 && column < columnCount() ? child(column) : nullptr;
    return header ? header->text(QAccessible::Name) : QString();
}

int AccessibleGrid::columnCount() const
{
    return grid()->columnCount();
}

int AccessibleGrid::rowCount() const
{
    // Content implies at least one row, so the subtraction cannot go below zero.
    return showsContent() ? grid()->rowCount() - 1 : 0;
}

AccessibleGridCell::AccessibleGridCell(TStringGrid *grid, int column, int row)
    : grid_(grid)
    , column_(column)
    , row_(row)
{
}

QWindow *AccessibleGridCell::window() const
{
    QAccessibleInterface *table = parent();
    return table ? table->window() : nullptr;
}

QAccessibleInterface *AccessibleGridCell::parent() const
{
    // Looked up on each call instead of stored; callers test the result for null.
    return QAccessible::queryAccessibleInterface(grid_.data());
}

QString AccessibleGridCell::text(QAccessible::Text t) const
{
    if (!grid_)
        return {};
    // The value is the cell's content as the grid holds it, while the name comes from cellName().
    // Other kinds of text are empty.
    if (t == QAccessible::Value)
        return grid_->cell(column_, row_);
    if (t != QAccessible::Name)
        return {};
    return grid_->cellName(column_, row_);
}

QRect AccessibleGridCell::rect() const
{
    if (!grid_)
        return {};
    const QRect cell = grid_->cellRect(column_, row_);
    // Only the corner is translated to the screen; the size stays the same.
    return QRect(grid_->mapToGlobal(cell.topLeft()), cell.size());
}

QAccessible::Role AccessibleGridCell::role() const
{
    return row_ == 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
}

QAccessible::State AccessibleGridCell::state() const
{
    QAccessible::State state;
    // Returning here keeps the lines below from using a null grid.
    if (!grid_) {
        state.invalid = true;
        return state;
    }
    state.invisible = !grid_->isVisible();
    state.disabled = !grid_->isEnabled();
    state.readOnly = true;
    // Only cells below the header become current.
    if (row_ > 0) {
        state.focusable = grid_->focusPolicy() != Qt::NoFocus;
        // The grid widget holds the keyboard focus for all its cells, so a cell is focused only
        // while it is also the current one. This agrees with focusChild().
        state.focused = grid_->hasFocus() && grid_->currentColumn() == column_ && grid_->currentRow() == row_;
    }
    return state;
}

void *AccessibleGridCell::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TableCellInterface && row_ > 0)
        return static_cast<QAccessibleTableCellInterface *>(this);
    return nullptr;
}

QList<QAccessibleInterface *> AccessibleGridCell::columnHeaderCells() const
{
    QAccessibleInterface *table = parent();
    // The child index of a header equals its column. The table returns null when the grid is
    // blank, which gives an empty list.
    QAccessibleInterface *header = table ? table->child(column_) : nullptr;
    return header ? QList<QAccessibleInterface *>{header} : QList<QAccessibleInterface *>{};
}
