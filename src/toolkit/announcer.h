// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

// The stand-in for an announcement before Qt 6.8: no size to speak of, no
// paint, no input; its accessible role is the notification.
class TNotification : public QWidget
{
    Q_OBJECT
public:
    explicit TNotification(QWidget *window);
};

// Says a text through the screen reader once, whatever control has the
// keyboard focus: what changed away from the focus, such as the result of a
// round. A screen reader speaks a changed name only for the object it is on,
// so renaming a label is not enough.
//
// Qt 6.8 and later send an announcement event of the window. Before that Qt
// has none, and a small object with the notification role stands in for it:
// shown with the text as its name, it is what screen readers speak as a
// notification. It takes no input and paints nothing.
class TAnnouncer : public QObject
{
    Q_OBJECT
public:
    explicit TAnnouncer(QWidget *window);

    void announce(const QString &text);

private:
    QWidget *window_;
    TNotification *notification_ = nullptr;
};

