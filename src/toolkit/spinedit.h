// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSpinBox>

// A number field whose value changes only by its arrows and the Up and Down
// keys, one step at a time and clamped to its limits; typing is refused with
// a beep. It keeps the focus when it is disabled (focus.h).
class TCSpinEdit : public QSpinBox
{
    Q_OBJECT
public:
    TCSpinEdit(const QString &objectName, QWidget *parent, const QRect &place, int minimum, int maximum,
               int increment, int value);

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
};
