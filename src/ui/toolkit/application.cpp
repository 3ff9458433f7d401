// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/toolkit/application.h"

#include "version.h"

#include <QMessageBox>

#include <exception>

QString ApplicationTitle()
{
    return QStringLiteral("Kulomat v. ") + QLatin1String(kVersion);
}

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // The end comes from closing the main window alone, not from the last
    // visible window going away.
    setQuitOnLastWindowClosed(false);
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowErrorBox(QString());
    }
    return false;
}

int TApplication::run()
{
    if (endRequested_)
        return 0;
    loopRunning_ = true;
    const int status = exec();
    loopRunning_ = false;
    return status;
}

void TApplication::requestEnd()
{
    endRequested_ = true;
    // The loop stops once the handler that asked has returned to it.
    if (loopRunning_)
        exit(0);
}

void ShowErrorBox(const QString &message)
{
    // As every message box, none once the end is requested.
    if (TApplication::instance()->endRequested())
        return;
    QString text = message;
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        text += QLatin1Char('.');
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
