// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/application.h"
#include "toolkit/application_p.h"

#include "toolkit/accessiblewidgets.h"
#include "toolkit/messagebox.h"
#include "version.h"

#include <QAccessible>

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
    QAccessible::installFactory(ToolkitAccessibleInterface);
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        showException(QString::fromUtf8(error.what()));
    } catch (...) {
        showException(QString());
    }
    return false;
}

void TApplication::showException(const QString &message)
{
    QString text = message;
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        text += QLatin1Char('.');
    ShowMessageBox(nullptr, text, ApplicationTitle(), MessageIcon::Stop);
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

void ForgetEndRequest(TApplication &application)
{
    application.endRequested_ = false;
}
