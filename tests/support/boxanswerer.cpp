// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boxanswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

// Leaves records_ referring to this object's own boxes, so a test reads what came up from the
// answerer itself.
BoxAnswerer::BoxAnswerer()
    : records_(boxes)
{
    // On the application object the filter sees the events of every widget, so windows need no
    // registering.
    qApp->installEventFilter(this);
}

BoxAnswerer::BoxAnswerer(QList<Box> &records, QObject *parent)
    : QObject(parent)
    , records_(records)
{
    qApp->installEventFilter(this);
}

bool BoxAnswerer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto *window = static_cast<QWidget *>(watched);
    if (!window->isWindow() || window->windowModality() == Qt::NonModal)
        return false;
    // Shown, not yet in its own loop: answered once that loop runs.
    QPointer<QWidget> up(window);
    // With this as context, the queued call is dropped if the answerer is destroyed first; up
    // turns null if the window is.
    QMetaObject::invokeMethod(this, [this, up] {
        if (up && up->isVisible())
            answer(up);
    }, Qt::QueuedConnection);
    return false;
}

void BoxAnswerer::answer(QWidget *window)
{
    auto *box = qobject_cast<QMessageBox *>(window);
    // Recorded before onModal runs, since that may close or even delete the box.
    if (box)
        records_.append({box->windowTitle(), box->text(), box->icon(), box->parentWidget(), box->windowModality(),
                         box->objectName()});
    QPointer<QWidget> up(window);
    if (onModal)
        onModal(window);
    // What onModal answered itself is not answered again.
    if (!up || !up->isVisible())
        return;
    if (box && answerBox)
        answerBox(box);
    else if (box)
        box->button(QMessageBox::Ok)->click();
    else if (answerWindow)
        answerWindow(window);
    else
        window->close();
}

// Needs the application object to exist already: qApp owns both the answerer and the timer, so
// they last as long as it does.
void AnswerBoxesUntilTheEnd(QList<BoxAnswerer::Box> &boxes)
{
    new BoxAnswerer(boxes, qApp);
    auto *hang = new QTimer(qApp);
    hang->setSingleShot(true);
    QObject::connect(hang, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    hang->start(20000);
}
