// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/kulomat.h"

#include "app/displaycheck.h"
#include "mainwindow/gamewindows.h"
#include "mainwindow/mainwindow.h"
#include "toolkit/application.h"
#include "toolkit/latescreenreader.h"
#include "toolkit/utf8locale.h"
#include "windows/pictures.h"
#include "version.h"

#include <QFileInfo>

#include <exception>
#include <memory>

#include <unistd.h>

namespace {

// Qt connects to the desktop's session bus (for accessibility, for the
// platform theme). Where there is none, libdbus would start a bus of its own
// through dbus-launch (X11 autolaunch), and that bus and dbus-launch stay
// after the game has ended. Naming the per-user bus, which does not exist,
// lets the connection fail quietly instead. A bus that exists is used.
void KeepSessionBusFromAutolaunching()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        runtime = "/run/user/" + QByteArray::number(getuid());
    const QByteArray bus = runtime + "/bus";
    if (!QFileInfo::exists(QString::fromLocal8Bit(bus)))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + bus);
}

} // namespace

int RunKulomat(int &argc, char **argv)
{
    // The game reads nothing from its command line: the toolkit gets the
    // program's name alone, so that Qt's own options (-reverse, -stylesheet,
    // -platform ...) change nothing. Qt's environment variables still apply.
    char fallbackName[] = "kulomat";
    char *toolkitArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    int toolkitArgc = 1;
    // Four patches of what the application object reads as it is made, so
    // all of them come before it. The session-bus guard, the screen reader's
    // switch and the locale only set the environment (the locale the C
    // library's locale too, which nothing reads before Qt does), so their
    // order among themselves is free. The game's texts are Czech whatever the
    // player's languages, so it needs none of those that the locale hands
    // back. The display check comes last: it replaces Qt's message handler
    // from just before the application object to just after it, to see only
    // what Qt says while it connects to the display.
    KeepSessionBusFromAutolaunching();
    FollowLateScreenReader();
    UseUtf8WithoutALocale();
    DisplayCheck displayCheck;
    TApplication application(toolkitArgc, toolkitArgv);
    displayCheck.end();
    QCoreApplication::setApplicationName(ApplicationTitle());
    QCoreApplication::setApplicationVersion(QLatin1String(kVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.example.kulomat"));
    // Every window of the program carries its icon, the message boxes too.
    QGuiApplication::setWindowIcon(KulomatIcon());

    std::unique_ptr<GameWindows> windows;
    try {
        windows = std::make_unique<GameWindows>();
        windows->main()->showAndRaise();
    } catch (const std::exception &error) {
        application.showException(QString::fromUtf8(error.what()));
        return 1;
    } catch (...) {
        application.showException(QString());
        return 1;
    }
    return application.run();
}
