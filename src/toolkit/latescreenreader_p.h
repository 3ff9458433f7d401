// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Internal to the toolkit: the decision of FollowLateScreenReader for a Qt
// version and an environment given. FollowLateScreenReader gives it the Qt
// that runs and the program's environment; the tests give it the versions
// whose behaviour differs, on whichever Qt they run.

#include <QVersionNumber>

// Whether the program must join the accessibility bus from its start, through
// QT_LINUX_ACCESSIBILITY_ALWAYS_ON, for a screen reader that starts later to
// find it: so with a Qt before 6.8, which reads the bus's IsEnabled once, and
// only where the player has not set the variable already (Qt reads any value
// as on, so a value of the player's stays as it is).
bool JoinsAccessibilityFromStart(const QVersionNumber &runningQt, bool alwaysOnSet);
