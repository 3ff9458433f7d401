// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QString>

// The application title: the name the desktop lists the program under and the
// caption of the error box.
QString ApplicationTitle();

// The application object. It installs what the toolkit's controls tell
// assistive technology, shows an exception that escapes an event handler in
// the error box and lets the loop go on, and it keeps the request to end the
// program that closing the main window makes.
class TApplication : public QApplication
{
public:
    TApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // The error box: stop icon, OK, the application title as caption, and the
    // message with a "." appended when its last character sorts after ".".
    void showException(const QString &message);

    // Runs the event loop until the end is requested.
    int run();

    // Asks the running loop to stop once control is back in it; the caller
    // runs on to its end. Without a running loop only the request is kept.
    void requestEnd();
    bool endRequested() const;

    static TApplication *instance() { return static_cast<TApplication *>(QCoreApplication::instance()); }
};
