// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A Lucky-10 draw for the tests that set up a round by hand.

#include "rules/rules.h"

#include <QList>
#include <QPair>

// Twenty distinct numbers with the given ones at the given positions (1-based);
// the other positions hold numbers of 41.. in order, which the tests never tick.
inline Lucky10Draw DrawWith(const QList<QPair<int, int>> &placed = {})
{
    Lucky10Draw drawn{};
    for (const auto &[position, number] : placed)
        drawn[position - 1] = number;
    int filler = 41;
    for (int &d : drawn)
        if (d == 0)
            d = filler++;
    return drawn;
}
