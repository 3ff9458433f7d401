// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Plays one round of "1 : 10" on GameState and the main window.
void PlayOneInTenRound();
