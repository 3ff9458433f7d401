// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

// Multiplier of the stake paid by a Lucky-10 round, by hits (rows 0..10) and
// ticked numbers (columns 0..10; column 0 is never played). A multiplier of 1
// returns the stake, 0 pays nothing; the impossible combinations, more hits
// than ticked numbers, pay 0. The prize-table picture is drawn from this table.
inline constexpr std::array<std::array<int, 11>, 11> Lucky10PayoutTable = {{
    //  -  1  2   3   4    5    6     7      8      9      10   ticked
    {{0, 0, 0,  0,  0,   0,   1,    1,     1,     1,      1}}, // 0 hits
    {{0, 2, 0,  0,  0,   0,   0,    0,     0,     0,      0}}, // 1
    {{0, 0, 8,  2,  0,   0,   0,    0,     0,     0,      0}}, // 2
    {{0, 0, 0, 16,  8,   2,   1,    0,     0,     0,      0}}, // 3
    {{0, 0, 0,  0, 50,  16,   2,    2,     1,     0,      0}}, // 4
    {{0, 0, 0,  0,  0, 200,  20,   10,     4,     3,      3}}, // 5
    {{0, 0, 0,  0,  0,   0, 600,  100,    40,    20,     10}}, // 6
    {{0, 0, 0,  0,  0,   0,   0, 4000,   400,   200,     20}}, // 7
    {{0, 0, 0,  0,  0,   0,   0,    0, 20000,  2000,    500}}, // 8
    {{0, 0, 0,  0,  0,   0,   0,    0,     0, 50000,  10000}}, // 9
    {{0, 0, 0,  0,  0,   0,   0,    0,     0,     0, 200000}}, // 10
}};

inline constexpr int kMaxTicked = 10;

// The multiplier for a round; 0 outside the table.
constexpr int Lucky10Multiplier(int hits, int ticked)
{
    if (hits < 0 || hits > kMaxTicked || ticked < 1 || ticked > kMaxTicked)
        return 0;
    return Lucky10PayoutTable[hits][ticked];
}
