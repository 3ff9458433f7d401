// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/displaycheck.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

QtMessageHandler previousHandler = nullptr;

// The platform plugins Qt tried, as its warnings on the category
// "qt.qpa.plugin" name them: those it found but could not start, and those
// it did not find.
QStringList pluginsFound;
QStringList pluginsMissing;

// Whether the X11 and the Wayland platform, loaded, said that they could not
// connect to their display.
bool x11Unreachable = false;
bool waylandUnreachable = false;

// A message of Qt's held back while the check runs, with copies of what its
// context points to.
struct HeldMessage
{
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString message;
};
QList<HeldMessage> held;

// Hands the held messages on to the previous handler, in their order.
void HandOn()
{
    const QList<HeldMessage> messages = std::exchange(held, {});
    for (const HeldMessage &m : messages) {
        const QMessageLogContext context(m.file.isNull() ? nullptr : m.file.constData(), m.line,
                                         m.function.isNull() ? nullptr : m.function.constData(),
                                         m.category.isNull() ? nullptr : m.category.constData());
        previousHandler(m.type, context, m.message);
    }
}

// Whether a platform plugin that loaded failed on its display alone.
bool DisplayUnreachable(const QString &plugin)
{
    if (plugin == QLatin1String("xcb"))
        return x11Unreachable;
    if (plugin.startsWith(QLatin1String("wayland")))
        return waylandUnreachable;
    return false;
}

// The display a platform plugin connects to, for the plugins that show
// windows on a display server: "xcb" on the X11 display of DISPLAY, the
// "wayland..." plugins on the Wayland display of WAYLAND_DISPLAY. Empty for
// any other plugin.
QString DisplayOf(const QString &plugin)
{
    if (plugin == QLatin1String("xcb")) {
        const QString display = qEnvironmentVariable("DISPLAY");
        if (display.isEmpty())
            return QStringLiteral("an X11 display (DISPLAY is not set)");
        return QStringLiteral("the X11 display ") + display;
    }
    if (plugin.startsWith(QLatin1String("wayland"))) {
        // Without WAYLAND_DISPLAY, the Wayland client library connects to
        // the socket wayland-0.
        QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
        if (display.isEmpty())
            display = QStringLiteral("wayland-0");
        return QStringLiteral("the Wayland display ") + display;
    }
    return QString();
}

// One line: the displays that could not be opened, then the other plugins
// that did not start and those that are not installed. *displayAlone tells
// whether each platform Qt tried failed on its display and nothing else.
QByteArray FailureLine(bool *displayAlone)
{
    QStringList displays;
    QStringList parts;
    for (const QString &plugin : std::as_const(pluginsFound)) {
        const QString display = DisplayOf(plugin);
        if (display.isEmpty() || !DisplayUnreachable(plugin))
            parts << QStringLiteral("cannot start the Qt platform \"%1\"").arg(plugin);
        else if (!displays.contains(display))
            displays << display;
    }
    *displayAlone = parts.isEmpty() && pluginsMissing.isEmpty() && !displays.isEmpty();
    if (!displays.isEmpty())
        parts.prepend(QStringLiteral("cannot open ") + displays.join(QStringLiteral(" nor ")));
    for (const QString &plugin : std::as_const(pluginsMissing))
        parts << QStringLiteral("the Qt platform \"%1\" is not installed").arg(plugin);
    if (parts.isEmpty())
        parts << QStringLiteral("cannot start any Qt platform to show its window on");
    return QByteArrayLiteral("kulomat: ") + parts.join(QStringLiteral("; ")).toLocal8Bit() + '\n';
}

void Handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg && message.contains(QLatin1String("no Qt platform plugin could be initialized"))) {
        bool displayAlone = false;
        const QByteArray line = FailureLine(&displayAlone);
        std::fflush(stdout);
        std::fflush(stderr);
        std::fputs(line.constData(), stderr);
        std::fflush(stderr);
        if (!displayAlone)
            HandOn();
        // Qt is in the middle of constructing the application object: no
        // destructor or exit handler may run on that half-made state.
        std::_Exit(1);
    }
    if (context.category && qstrcmp(context.category, "qt.qpa.plugin") == 0) {
        // "Could not load the Qt platform plugin "xcb" in "" even though it
        // was found." / "Could not find the Qt platform plugin "wayland" in """
        static const QRegularExpression tried(
            QStringLiteral("^Could not (load|find) the Qt platform plugin \"([^\"]+)\""));
        const QRegularExpressionMatch match = tried.match(message);
        if (match.hasMatch())
            (match.captured(1) == QLatin1String("load") ? pluginsFound : pluginsMissing) << match.captured(2);
    }
    // "could not connect to display :99" (qt.qpa.xcb); "Failed to create
    // wl_display (No such file or directory)" (Qt's Wayland platform).
    if (message.startsWith(QLatin1String("could not connect to display")))
        x11Unreachable = true;
    if (message.startsWith(QLatin1String("Failed to create wl_display")))
        waylandUnreachable = true;
    if (type == QtFatalMsg) {
        // Any other fatal message ends the program: what was held comes
        // first, as it was said first.
        HandOn();
        previousHandler(type, context, message);
        return;
    }
    held.append({type, QByteArray(context.file), context.line, QByteArray(context.function),
                 QByteArray(context.category), message});
}

} // namespace

DisplayCheck::DisplayCheck()
{
    pluginsFound.clear();
    pluginsMissing.clear();
    x11Unreachable = waylandUnreachable = false;
    held.clear();
    previousHandler = qInstallMessageHandler(Handler);
}

DisplayCheck::~DisplayCheck()
{
    end();
}

void DisplayCheck::end()
{
    if (!active_)
        return;
    active_ = false;
    qInstallMessageHandler(previousHandler);
    HandOn();
}
