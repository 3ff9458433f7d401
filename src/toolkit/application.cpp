// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/application.h"
#include "toolkit/application_p.h"

#include "toolkit/accessiblewidgets.h"
#include "toolkit/colors.h"
#include "toolkit/messagebox.h"
#include "version.h"

#include <QAccessible>
#include <QPalette>

#include <exception>

namespace {

// Whether the end was requested and whether run()'s loop is running, for the
// one application object of the process.
struct EndState
{
    bool requested = false;
    bool loopRunning = false;
};
EndState endState;

} // namespace

QString ApplicationTitle()
{
    return QStringLiteral("Kulomat v. ") + QLatin1String(kVersion);
}

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    endState = EndState();
    // The end comes from closing the main window alone, not from the last
    // visible window going away.
    setQuitOnLastWindowClosed(false);
    // The windows' fixed colours are chosen against light system colours;
    // a dark desktop theme would put them on dark faces.
    setPalette(ClassicPalette());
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
    if (endState.requested)
        return 0;
    endState.loopRunning = true;
    const int status = exec();
    endState.loopRunning = false;
    return status;
}

void TApplication::requestEnd()
{
    endState.requested = true;
    // The loop stops once the handler that asked has returned to it.
    if (endState.loopRunning)
        exit(0);
}

bool TApplication::endRequested() const
{
    return endState.requested;
}

void ForgetEndRequest(TApplication &)
{
    endState.requested = false;
}
