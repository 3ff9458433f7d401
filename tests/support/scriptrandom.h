// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/gamestate.h"

#include <deque>
#include <random>
#include <vector>

// Makes NextRandom return these values one after another, and then values of
// a generator of its own; an empty list restores the game's generator.
inline void ScriptRandom(std::vector<int> values)
{
    if (values.empty()) {
        SetRandomSource({});
        return;
    }
    SetRandomSource([scripted = std::deque<int>(values.begin(), values.end()), rest = std::mt19937()]() mutable {
        if (scripted.empty())
            return RandomValue(rest());
        const int value = scripted.front();
        scripted.pop_front();
        return value;
    });
}
