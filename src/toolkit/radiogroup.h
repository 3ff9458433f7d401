// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/groupbox.h"

#include <QRadioButton>
#include <QVector>

class QButtonGroup;

// An item of a TRadioGroup: it takes a click anywhere in its cell, not only
// on the button and its text.
class TRadioItem : public QRadioButton
{
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};

// A group box of radio buttons laid out column by column, one always selected.
class TRadioGroup : public TGroupBox
{
    Q_OBJECT
public:
    TRadioGroup(const QString &objectName, QWidget *parent, const QRect &place, const QString &caption,
                const QStringList &items, int columns);

    int itemIndex() const;
    void setItemIndex(int index);
    QRadioButton *item(int index) const { return items_.at(index); }
    int count() const { return int(items_.size()); }

private:
    QVector<QRadioButton *> items_;
    QButtonGroup *group_;
};
