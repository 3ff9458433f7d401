// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Lets a screen reader that starts after the program find it, also on an
// account where none ever ran. Called once, before the application object
// is made.
//
// A desktop says on its session bus whether a screen reader runs (the
// IsEnabled property of org.a11y.Status on org.a11y.Bus), and Qt joins the
// accessibility bus only while it is true. Qt 6.8 follows the property as it
// changes. Qt 6.4 reads it once, when the program starts, and offers no way to
// join later; there the program joins from its start, through Qt's own
// setting QT_LINUX_ACCESSIBILITY_ALWAYS_ON, wherever a session bus is
// reachable. Without a session bus nothing changes.
void FollowLateScreenReader();
