// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QWidget;

// Turns a press and release of the left button on a widget's own surface, not
// on one of its visible children, into clicked(); each click of a double
// click counts. A press that belongs to the surface is consumed there, so it
// does not reach the widget's parent.
class SurfaceClicks : public QObject
{
    Q_OBJECT
public:
    explicit SurfaceClicks(QWidget *surface);

signals:
    void clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *surface_;
    bool pressed_ = false;
};
