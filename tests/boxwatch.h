// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// For the tests that run the whole program in their process: a watch, started
// once the program has built its application object, that answers every
// message box with OK as it comes up and records it.

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QList>
#include <QMessageBox>
#include <QTimer>

#include <memory>

struct SeenBox
{
    QString title;
    QString text;
    QMessageBox::Icon icon;
};

// Polls for message boxes until the program ends; after 20 s it ends the
// event loop with 99, so that a program that hangs fails its test.
inline void WatchBoxes(QList<SeenBox> &boxes)
{
    auto *timer = new QTimer(qApp);
    auto deadline = std::make_shared<QDeadlineTimer>(20000);
    QObject::connect(timer, &QTimer::timeout, qApp, [&boxes, timer, deadline] {
        if (deadline->hasExpired()) {
            timer->stop();
            QCoreApplication::exit(99);
            return;
        }
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box->property("seen").toBool())
            return;
        box->setProperty("seen", true);
        boxes.append({box->windowTitle(), box->text(), box->icon()});
        box->button(QMessageBox::Ok)->click();
    });
    timer->start(5);
}
