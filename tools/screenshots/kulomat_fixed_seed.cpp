// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game as it ships, with one difference: the random values come from a
// generator started from a fixed seed instead of the clock, so that a scripted
// session draws the same numbers every time. Only the screenshot script runs
// it; it is not installed.

#include "app/kulomat.h"
#include "rules/gamestate.h"

#include <cstdint>
#include <random>

namespace {

// Any fixed value does; this one is the release date of version 0.7.
constexpr std::uint32_t kSeed = 20050729;

} // namespace

int main(int argc, char **argv)
{
    // The same generator the game uses, seeded here once and for all; the
    // game's own seeding from the clock then changes nothing.
    SetRandomSource([generator = std::mt19937(kSeed)]() mutable { return RandomValue(generator()); });
    return RunKulomat(argc, argv);
}
