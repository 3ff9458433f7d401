// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/pause.h"
#include "toolkit/pause_p.h"

#include <QAbstractEventDispatcher>
#include <QCursor>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QThread>

namespace {

std::function<void(int)> replacedSleep;

// While alive, swallows the mouse buttons, the wheel and the keys that the
// application delivers.
class InputDropper : public QObject
{
public:
    InputDropper() { QCoreApplication::instance()->installEventFilter(this); }
    ~InputDropper() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
            return true;
        default:
            return false;
        }
    }
};

// Rounds of event processing that empty the queue at most; the queue is
// empty long before unless something keeps filling it.
constexpr int kMaxDropPasses = 100;

// How long the pause sleeps at a time between answers to a screen reader.
constexpr int kAnswerIntervalMilliseconds = 1;

// Sleeps, answering meanwhile what a screen reader asks. A screen reader told
// of a change (the result of a round) asks the program over the accessibility
// bus what it was told about before it speaks; Qt reads the bus in a thread
// of its own and hands each question to this thread as a queued call. Those
// calls alone are delivered: no input, no timer, no event of a window.
void SleepAnswering(int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds, Qt::PreciseTimer);
    for (;;) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        const qint64 left = deadline.remainingTime();
        if (left <= 0)
            break;
        QThread::msleep(static_cast<unsigned long>(qMin<qint64>(left, kAnswerIntervalMilliseconds)));
    }
}

} // namespace

void SetPauseSleep(std::function<void(int milliseconds)> sleep)
{
    replacedSleep = std::move(sleep);
}

BusyCursor::BusyCursor()
{
    // Qt clears the cursor of a control that is disabled under the pointer;
    // the application's override cursor stands above every window's own.
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

void HoldStill(int milliseconds)
{
    // The controls changed before the pause are painted first. No input and
    // no timer is handled here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);

    if (replacedSleep)
        replacedSleep(milliseconds);
    else
        SleepAnswering(milliseconds);

    // What the player clicked or typed during the sleep waits in the queues;
    // it is taken out and dropped until the queue runs empty. Input that the
    // window system delivers only after that, such as a click still on its way
    // through a slow display connection at the end of the pause, is handled
    // as usual. Timers wait for the event loop.
    {
        InputDropper dropper;
        QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
        for (int pass = 0; pass < kMaxDropPasses && dispatcher->processEvents(QEventLoop::X11ExcludeTimers); ++pass) {
        }
    }
}
