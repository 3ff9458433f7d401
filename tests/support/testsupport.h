// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Shared helpers of the widget tests: the application object, a fresh set of
// windows, and the answerer of the message boxes a handler opens.

#include "boxanswerer.h"
#include "mainwindow/gamewindows.h"
#include "mainwindow/mainwindow.h"
#include "rules/gamestate.h"
#include "scriptrandom.h"
#include "toolkit/application.h"
#include "toolkit/application_p.h"
#include "toolkit/button.h"
#include "toolkit/checkbox.h"
#include "toolkit/groupbox.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/pause.h"
#include "toolkit/pause_p.h"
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

// A fresh session: the start record, no end requested, a scripted-free
// generator, all four windows built as at start-up, and the pause after a
// draw skipped unless a test asks for the real one.
struct Session
{
    explicit Session(bool realPause = false)
    {
        GameState = TGameState::Start();
        ForgetEndRequest(*TApplication::instance());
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
