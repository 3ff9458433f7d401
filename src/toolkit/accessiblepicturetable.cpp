// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/accessiblepicturetable.h"

#include "toolkit/picturetable.h"

#include <QPointer>

namespace {

// A header or a cell of a TPictureTable, by its child index.
class AccessiblePictureCell : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    AccessiblePictureCell(TPictureTable *table, int index)
        : table_(table)
        , index_(index)
    {
    }

    const TPictureTable *pictureTable() const { return table_.data(); }
    int index() const { return index_; }

    bool isValid() const override { return !table_.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        QAccessibleInterface *table = parent();
        return table ? table->window() : nullptr;
    }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(table_.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        return table_ && t == QAccessible::Name ? cell().name : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!table_)
            return {};
        const QRect place = cell().place;
        return QRect(table_->mapToGlobal(place.topLeft()), place.size());
    }
    QAccessible::Role role() const override
    {
        if (kind() == Kind::ColumnHeader)
            return QAccessible::ColumnHeader;
        return kind() == Kind::RowHeader ? QAccessible::RowHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!table_) {
            state.invalid = true;
            return state;
        }
        state.invisible = !table_->isVisible();
        state.readOnly = true;
        if (kind() == Kind::Cell) {
            state.focusable = true;
            state.focused = table_->hasFocus() && row() == table_->currentRow()
                            && column() == table_->currentColumn();
        }
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableCellInterface && kind() == Kind::Cell)
            return static_cast<QAccessibleTableCellInterface *>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return header(column()); }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return header(table_->columnCount() + row()); }
    int columnIndex() const override { return column(); }
    int rowIndex() const override { return row(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    enum class Kind { ColumnHeader, RowHeader, Cell };

    int headers() const { return table_->columnCount() + table_->rowCount(); }
    Kind kind() const
    {
        if (index_ < table_->columnCount())
            return Kind::ColumnHeader;
        return index_ < headers() ? Kind::RowHeader : Kind::Cell;
    }
    int row() const { return (index_ - headers()) / table_->columnCount(); }
    int column() const { return (index_ - headers()) % table_->columnCount(); }
    const PictureCell &cell() const
    {
        const PictureTableCells &cells = table_->cells();
        switch (kind()) {
        case Kind::ColumnHeader:
            return cells.columnHeaders.at(index_);
        case Kind::RowHeader:
            return cells.rowHeaders.at(index_ - table_->columnCount());
        case Kind::Cell:
            break;
        }
        return cells.cells.at(index_ - headers());
    }
    QList<QAccessibleInterface *> header(int index) const
    {
        QAccessibleInterface *table = parent();
        QAccessibleInterface *header = table ? table->child(index) : nullptr;
        return header ? QList<QAccessibleInterface *>{header} : QList<QAccessibleInterface *>{};
    }

    QPointer<TPictureTable> table_;
    int index_;
};

} // namespace

AccessiblePictureTable::AccessiblePictureTable(TPictureTable *table)
    : QAccessibleWidget(table, QAccessible::Table)
{
}

AccessiblePictureTable::~AccessiblePictureTable()
{
    for (QAccessible::Id id : std::as_const(children_))
        QAccessible::deleteAccessibleInterface(id);
}

int AccessiblePictureTable::cellIndex(const TPictureTable &table, int row, int column)
{
    return table.columnCount() + table.rowCount() + row * table.columnCount() + column;
}

TPictureTable *AccessiblePictureTable::table() const
{
    return static_cast<TPictureTable *>(widget());
}

void *AccessiblePictureTable::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

int AccessiblePictureTable::childCount() const
{
    return table()->columnCount() + table()->rowCount() + int(table()->cells().cells.size());
}

QAccessibleInterface *AccessiblePictureTable::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    const auto found = children_.constFind(index);
    if (found != children_.cend())
        return QAccessible::accessibleInterface(*found);
    auto *cell = new AccessiblePictureCell(table(), index);
    children_.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int AccessiblePictureTable::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *cell = dynamic_cast<const AccessiblePictureCell *>(child);
    return cell && cell->pictureTable() == table() ? cell->index() : -1;
}

QAccessibleInterface *AccessiblePictureTable::childAt(int x, int y) const
{
    for (int index = 0; index < childCount(); ++index) {
        QAccessibleInterface *cell = child(index);
        if (cell && cell->rect().contains(QPoint(x, y)))
            return cell;
    }
    return nullptr;
}

QAccessibleInterface *AccessiblePictureTable::focusChild() const
{
    if (!table()->hasFocus())
        return nullptr;
    return child(cellIndex(*table(), table()->currentRow(), table()->currentColumn()));
}

QAccessibleInterface *AccessiblePictureTable::cellAt(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    return child(cellIndex(*table(), row, column));
}

QString AccessiblePictureTable::columnDescription(int column) const
{
    return column >= 0 && column < columnCount() ? table()->cells().columnHeaders.at(column).name : QString();
}

QString AccessiblePictureTable::rowDescription(int row) const
{
    return row >= 0 && row < rowCount() ? table()->cells().rowHeaders.at(row).name : QString();
}

int AccessiblePictureTable::columnCount() const
{
    return table()->columnCount();
}

int AccessiblePictureTable::rowCount() const
{
    return table()->rowCount();
}
