// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>

// The values of TGameState::hra: the game whose button was pressed last.
enum ChosenGame : int { kNoGame = 0, kOneInTenGame = 1, kLucky10Game = 2, kSportkaGame = 3, kKenoGame = 4 };

// The one record of a playing session. Every handler of the main window reads
// and writes its fields directly; nothing of it is ever saved.
struct TGameState
{
    int pocet = 0;            // count of ticked numbers on the board; not clamped
    int tipy[80] = {98};      // slot i: i+1 while number i+1 is ticked, 99 once unticked
    int hra = kNoGame;        // the game chosen last, one of ChosenGame
    int vyh = 0;              // rounds won, both games
    int proh = 0;             // rounds lost, both games
    int konto = 1000;         // balance; may go negative
    int zisk = 1000;          // balance after the last settled round; the profit while settling
    int pozice = 1;           // strip slot 1..20 for the next "1 : 10" digit
    int barva = 0;            // colour phase of the strip, 0 or 1
    int cetnost[10] = {};     // how often each digit came up in "1 : 10"
    int sazka = 0;            // stake of the current round
    int vyhra = 0;            // paid out by the last Lucky-10 round
    int tazene = 0;           // last generated digit or candidate number
    int volba = 0;            // digit bet on in the current "1 : 10" round

    // The record as a session starts it, with zisk copied from konto.
    static TGameState Start();
};

extern TGameState GameState;

// The pseudo-random source of the process: seeded once from the clock by the
// main window, each value in 0 .. 2^31 - 1.
void SeedRandom(std::int64_t seconds);
// The value of the source that a word of the game's generator (std::mt19937)
// stands for: its upper 31 bits.
constexpr int RandomValue(std::uint32_t word)
{
    return static_cast<int>(word >> 1);
}
int NextRandom();

// Replaces the generator with another source of values in 0 .. 2^31 - 1 (it
// may throw); an empty function restores the generator. The fixed-seed build
// of the screenshots and the tests use it; the game itself never does.
using RandomSource = std::function<int()>;
void SetRandomSource(RandomSource source);
