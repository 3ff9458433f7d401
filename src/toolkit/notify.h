// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>

class QObject;

// Tells a listening assistive technology that `what` changed on the control
// (or on its child number `child`); the one place that asks whether one listens.
void NotifyAccessibility(QObject *control, QAccessible::Event what, int child = -1);
