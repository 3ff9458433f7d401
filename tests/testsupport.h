// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Shared helpers of the widget tests: the application object, a fresh set of
// windows, and a watcher that answers the message boxes a handler opens.

#include "app/windows.h"
#include "mainwindow/mainwindow.h"
#include "rules/gamestate.h"
#include "scriptrandom.h"
#include "toolkit/application.h"
#include "toolkit/button.h"
#include "toolkit/checkbox.h"
#include "toolkit/groupbox.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/pause.h"
#include "toolkit/radiogroup.h"
#include "toolkit/speedbutton.h"
#include "toolkit/spinedit.h"
#include "toolkit/stringgrid.h"
#include "windows/aboutwindow.h"
#include "windows/gameinfowindow.h"
#include "windows/prizetablewindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <memory>

// Runs a test class under our own application object, which shows escaping
// exceptions in the error box as the program does.
#define KULOMAT_TEST_MAIN(TestClass)                                                                        \
    int main(int argc, char **argv)                                                                          \
    {                                                                                                        \
        TApplication app(argc, argv);                                                                         \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }

// A fresh session: the start record, a scripted-free generator, all four
// windows built as at start-up, and the pause after a draw skipped unless a
// test asks for the real one.
struct Session
{
    explicit Session(bool realPause = false)
    {
        GameState = TGameState::Start();
        SetRandomSource({});
        if (!realPause)
            SetPauseSleep([](int) {});
        windows = std::make_unique<GameWindows>();
    }
    ~Session()
    {
        SetPauseSleep({});
        SetRandomSource({});
        windows.reset();
    }
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    TForm1 *main() const { return windows->main(); }

    std::unique_ptr<GameWindows> windows;
};

// Watches for modal windows while a handler runs: every message box that comes
// up is recorded and answered with OK; other modal windows are closed. Polls
// against a deadline, so a box that never comes shows as an empty record.
class ModalWatcher : public QObject
{
public:
    struct Box
    {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QWidget *parent = nullptr;
        Qt::WindowModality modality = Qt::NonModal;
        QString objectName;
    };

    explicit ModalWatcher(int deadlineMs = 10000)
        : deadline_(deadlineMs)
    {
        connect(&timer_, &QTimer::timeout, this, &ModalWatcher::poll);
        timer_.start(5);
    }

    QList<Box> boxes;
    // Called with each modal window before it is closed, to look at it or
    // to act while it is up.
    std::function<void(QWidget *)> onModal;

private:
    void poll()
    {
        if (deadline_.hasExpired()) {
            timer_.stop();
            return;
        }
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == last_)
            return;
        last_ = modal;
        if (onModal)
            onModal(modal);
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            boxes.append({box->windowTitle(), box->text(), box->icon(), box->parentWidget(),
                          box->windowModality(), box->objectName()});
            box->button(QMessageBox::Ok)->click();
        } else {
            modal->close();
        }
    }

    QTimer timer_;
    QDeadlineTimer deadline_;
    QPointer<QWidget> last_;
};

// One of the four windows by its object name ("Form1" .. "Form4").
inline TForm *FormNamed(const QString &name)
{
    if (name == QLatin1String("Form2"))
        return Form2;
    if (name == QLatin1String("Form3"))
        return Form3;
    if (name == QLatin1String("Form4"))
        return Form4;
    return Form1;
}

// Ticks number n on the board as the player does, with the mouse.
inline void ClickBox(TForm1 *form, int n)
{
    QCheckBox *box = form->CheckBox(n);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}
