// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGroupBox>

// A group box with a classic etched frame and its caption in the frame's top
// edge, in the box's font and font colour. Its children are placed by hand.
// Without a caption it is drawn as a thin rule.
class TGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    TGroupBox(const QString &objectName, QWidget *parent, const QRect &place, const QString &caption,
              const QFont &font, const QColor &fontColor);

    void setCaption(const QString &caption) { setTitle(caption); }
    QString caption() const { return title(); }

protected:
    void paintEvent(QPaintEvent *event) override;
};
