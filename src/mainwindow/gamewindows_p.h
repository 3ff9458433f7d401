// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Internal to the main window's layer: the program never calls it. The test
// of a failed start-up makes a chosen window fail through it.

#include <functional>

// Called with each window's object name ("Form1" .. "Form4") before
// GameWindows builds it; it may throw, as a window that cannot be built does.
// An empty function removes it.
void SetBeforeBuildingWindow(std::function<void(const char *name)> hook);
