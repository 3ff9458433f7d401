// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/gamestate.h"

#include <random>
#include <utility>

TGameState TGameState::Start()
{
    TGameState state;
    // Keeps the two equal even if the default balance in the header changes.
    state.zisk = state.konto;
    return state;
}

TGameState GameState = TGameState::Start();

namespace {

std::mt19937 generator;
RandomSource replacement;

} // namespace

void SeedRandom(std::int64_t seconds)
{
    // The cast keeps the low 32 bits; equal seeds repeat the same draws.
    generator.seed(static_cast<std::mt19937::result_type>(seconds));
}

int NextRandom()
{
    // While a replacement is set, the generator does not advance and later resumes where it
    // stopped.
    if (replacement)
        return replacement();
    return RandomValue(generator());
}

void SetRandomSource(RandomSource source)
{
    replacement = std::move(source);
}
