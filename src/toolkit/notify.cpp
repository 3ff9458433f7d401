// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/notify.h"

// Builds the event only while a listener is active; a negative child leaves it about the control
// itself.
void NotifyAccessibility(QObject *control, QAccessible::Event what, int child)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(control, what);
    if (child >= 0)
        event.setChild(child);
    QAccessible::updateAccessibility(&event);
}
