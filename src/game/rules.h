// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The rules of both games as plain functions of their inputs: the draw, the
// hits, the payout, the strip's colours, the mood pictures and the settlement.
// The rounds call them step by step and show their results.

#include "game/payout.h"

#include <array>

inline constexpr int kStripSlots = 20;
inline constexpr int kDrawnNumbers = 20;
inline constexpr int kBoardNumbers = 80;

// --- the strip of twenty numbers, shared by both games

// The colours a number in the strip is written in; the window maps them to
// its palette.
enum class StripColour { Red, ActiveBorder, Green };

// Where the "1 : 10" history goes on after writing slot pozice: the next slot
// of the ring of 20, and the colour phase, flipped at the end of each pass.
struct StripPosition
{
    int pozice;
    int barva;
};
StripPosition AdvanceStrip(StripPosition current);

// Colour of a digit written into the history strip in phase barva.
StripColour OneInTenStripColour(int barva);

// Colour of strip position p (1..20) after a Lucky-10 round: green for a hit,
// otherwise red and the light border grey alternating, the phase given by barva.
StripColour Lucky10StripColour(int position, bool hit, int barva);

// The colour phase after a round of either game has flipped it.
constexpr int FlippedPhase(int barva)
{
    return barva == 0 ? 1 : 0;
}

// --- "1 : 10"

inline constexpr int kOneInTenDigits = 10;

// The digit a value of the random source stands for.
constexpr int OneInTenDigit(int value)
{
    return value % kOneInTenDigits;
}

// The balance after a round: nine stakes added for a hit, one taken for a miss.
int SettleOneInTen(int konto, int sazka, bool won);

// The mood picture after a "1 : 10" round, by the image number of the main
// window: a win picks 3, 1 or 5 by the won count, a loss 4, 2 or 6 by the
// lost count, for counts of 1 to 5, 6 to 10, and 11 or more.
int MoodImageNumber(bool won, int count);

// --- "Šťastných 10"

using Lucky10Draw = std::array<int, kDrawnNumbers>;
using Lucky10Hits = std::array<int, kDrawnNumbers>;   // 1 where the drawn number is ticked

// Whether a count of ticked numbers can be played.
constexpr bool IsPlayableTickCount(int pocet)
{
    return pocet >= 1 && pocet <= kMaxTicked;
}

// Draws 20 distinct numbers of 1..80 position by position: each candidate is
// (next() mod 80) + 1, and a candidate drawn earlier in the round is discarded
// and drawn again for the same position. The numbers stay in draw order.
template <class Next>
Lucky10Draw DrawLucky10Numbers(Next &&next)
{
    Lucky10Draw drawn{};
    std::array<bool, kBoardNumbers + 1> taken{};
    for (int &slot : drawn) {
        int candidate;
        do {
            candidate = next() % kBoardNumbers + 1;
        } while (taken[candidate]);
        taken[candidate] = true;
        slot = candidate;
    }
    return drawn;
}

// Counts the drawn numbers that are ticked. Slot n-1 of tipy holds n exactly
// while n is ticked (otherwise 0, 98 or 99), so a number is a hit when its own
// slot holds it. Marks the hits in shoda.
int CountLucky10Hits(const Lucky10Draw &drawn, const int (&tipy)[kBoardNumbers], Lucky10Hits &shoda);

// The balance after the payout of a round whose stake was already taken:
// stake x multiplier added.
int PayLucky10(int konto, int sazka, int multiplier);

// A Lucky-10 round counts as won when its profit is not negative, so a round
// that only returns the stake is won too.
constexpr bool IsLucky10RoundWon(int profit)
{
    return profit >= 0;
}

// How long the draw request holds the screen still after a round.
inline constexpr int kDrawPauseMilliseconds = 500;
