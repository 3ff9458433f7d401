// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The rules of both games as plain functions of their inputs: the draw, the
// hits, the payout, the strip's inks, the mood pictures and the settlement.
// A round of the main window calls DecideOneInTenRound or DecideLucky10Round
// and shows what it returns.

#include "rules/gamestate.h"
#include "rules/payout.h"

#include <array>

inline constexpr int kStripSlots = 20;
inline constexpr int kDrawnNumbers = 20;
inline constexpr int kBoardNumbers = 80;

// --- the strip of twenty numbers, shared by both games

// The inks a number in the strip is written in; the window gives each its
// colour.
enum class StripInk { Red, ActiveBorder, Green };

// Where the "1 : 10" history goes on after writing slot pozice: the next slot
// of the ring of 20, and the colour phase, flipped at the end of each pass.
struct StripPosition
{
    int pozice;
    int barva;
};
StripPosition AdvanceStrip(StripPosition current);

// Colour of a digit written into the history strip in phase barva.
StripInk OneInTenStripInk(int barva);

// Colour of strip position p (1..20) after a Lucky-10 round: green for a hit,
// otherwise red and the light border grey alternating, the phase given by barva.
StripInk Lucky10StripInk(int position, bool hit, int barva);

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

// The face that follows the player's luck after a "1 : 10" round: a win
// shows smiling, laughing or sunglasses by the won count, a loss sad,
// sceptical or crying by the lost count, for counts of 1 to 5, 6 to 10, and
// 11 or more.
enum class Mood { Smiling, Laughing, Sunglasses, Sad, Sceptical, Crying };
Mood MoodAfter(bool won, int count);

// What a round of "1 : 10" decided.
struct OneInTenRound
{
    int tazene = 0;                          // the digit drawn: GameState's tazene after the round
    int slot = 0;                            // the strip slot it went to, 1..20
    StripInk ink = StripInk::Red;            // its ink there, by the strip's phase
    int count = 0;                           // how often the digit has come up now
    bool won = false;
    int rounds = 0;                          // rounds won after a win, lost after a loss
    Mood mood = Mood::Smiling;
    int konto = 0;                           // the balance after the round
    int zisk = 0;                            // the profit of the round
};

// Settles a round of "1 : 10" whose bet volba and digit tazene are in the
// session record, at the stake sazka: the strip moves on, and the digit's
// frequency, the balance and the won or lost count follow; zisk ends equal to
// konto.
OneInTenRound SettleOneInTenRound(TGameState &s, int sazka);

// Plays a round of "1 : 10" on the session record once the balance has been
// checked: the bet volba is recorded, the digit drawn from next(), and the
// round settled at the stake sazka.
template <class Next>
OneInTenRound DecideOneInTenRound(TGameState &s, int volba, int sazka, Next &&next)
{
    s.volba = volba;
    s.tazene = OneInTenDigit(next());
    return SettleOneInTenRound(s, sazka);
}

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

// What a round of "Šťastných 10" decided.
struct Lucky10Round
{
    Lucky10Draw tazena{};                          // the twenty drawn, in draw order; tazene is the last
    Lucky10Hits shoda{};                           // 1 where a drawn number is ticked
    std::array<StripInk, kStripSlots> inks{};      // the strip's inks, by hit and phase
    int uhodnuto = 0;                              // the hits
    bool won = false;
    int rounds = 0;                                // rounds won after a win, lost after a loss
    int konto = 0;                                 // the balance after the round
    int zisk = 0;                                  // the profit of the round
    int vyhra = 0;                                 // what the round paid out, stake x multiplier
};

// Takes the stake of a round from the balance; nothing compares it with the
// balance, which may go below zero.
void TakeLucky10Stake(TGameState &s, int sazka);

// Settles a round whose stake is taken and whose numbers are drawn: the hits
// against the ticked numbers, the payout, the strip's colours, the flipped
// phase, the won or lost count; zisk ends equal to konto.
Lucky10Round SettleLucky10Round(TGameState &s, const Lucky10Draw &tazena);

// Draws the numbers of a round from next() and settles it.
template <class Next>
Lucky10Round DecideLucky10Round(TGameState &s, Next &&next)
{
    const Lucky10Draw tazena = DrawLucky10Numbers(next);
    s.tazene = tazena.back();
    return SettleLucky10Round(s, tazena);
}
