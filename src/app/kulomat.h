// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Starts the program, runs it until the main window is closed and returns the
// exit status: 0 for every normal end, 1 when start-up failed.
int RunKulomat(int &argc, char **argv);
