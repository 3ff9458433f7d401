// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

// A push button with its caption in a font and colour of its own; disabled, it
// shows the greyed caption. A focused button answers Enter itself, and it
// keeps the focus when it is disabled (focus.h).
class TButton : public QPushButton
{
    Q_OBJECT
public:
    TButton(const QString &objectName, QWidget *parent, const QRect &place, const QString &caption,
            const QFont &font, const QColor &fontColor);

protected:
    bool focusNextPrevChild(bool next) override;
};
