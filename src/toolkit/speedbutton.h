// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QToolButton>

// A flat button that never takes the keyboard focus.
class TSpeedButton : public QToolButton
{
    Q_OBJECT
public:
    TSpeedButton(const QString &objectName, QWidget *parent, const QRect &place, const QString &caption,
                 const QFont &font, const QColor &fontColor);
};
