// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/radiogroup.h"

#include <QButtonGroup>

// Lays out the radio buttons and leaves the selection to the button group, whose ids are the item
// indexes. Item 0 is selected at the end, and both columns and the row count are divisors, so
// items must not be empty and columns must be positive.
TRadioGroup::TRadioGroup(const QString &objectName, QWidget *parent, const QRect &place,
                         const QString &caption, const QStringList &items, int columns)
    : TGroupBox(objectName, parent, place, caption, parent->font(), parent->palette().color(QPalette::WindowText))
    , group_(new QButtonGroup(this))
{
    // Items fill the area under the caption column by column, in equal cells.
    const int top = QFontMetrics(font()).height();
    // Rounded up: 5 items in 2 columns give (5 + 1) / 2 = 3 rows, and item 4 lands in column 1,
    // row 1.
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
