// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Plays one round of "Šťastných 10" on GameState and the main window.
void PlayLucky10Round();
