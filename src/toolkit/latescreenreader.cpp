// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/latescreenreader.h"

#include "toolkit/latescreenreader_p.h"

#include <QByteArray>
#include <QLibraryInfo>
#include <QtGlobal>

bool JoinsAccessibilityFromStart(const QVersionNumber &runningQt, bool alwaysOnSet)
{
    return !alwaysOnSet && runningQt < QVersionNumber(6, 8);
}

void FollowLateScreenReader()
{
    // The Qt that runs decides, not the one built against: a program built
    // with Qt 6.4 follows the property by itself when it runs on Qt 6.8.
    // Qt reads the variable when it first looks at the accessibility bus,
    // after the application object is made.
    if (JoinsAccessibilityFromStart(QLibraryInfo::version(),
                                    qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", QByteArray("1"));
}
