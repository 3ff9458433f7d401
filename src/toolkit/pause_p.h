// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Internal to the toolkit: not part of what the windows use. The widget tests
// play many rounds and skip the wait of HoldStill through it.

#include <functional>

// Replaces the sleep of the pause (not the painting or the drop of input); an
// empty function restores the real sleep.
void SetPauseSleep(std::function<void(int milliseconds)> sleep);
