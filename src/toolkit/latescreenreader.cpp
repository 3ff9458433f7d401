// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/latescreenreader.h"

#include <QByteArray>
#include <QtGlobal>

void FollowLateScreenReader()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Qt reads it when it first looks at the accessibility bus, after the
    // application object is made.
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", QByteArray("1"));
#endif
}
