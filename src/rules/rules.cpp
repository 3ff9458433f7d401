// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/rules.h"

// Works out what a round does to the balance, the strip of twenty numbers and the win and loss
// counts. Small functions each compute one step, and the two settling functions chain them over
// one TGameState, copying the outcome into a round record. A Lucky-10 round needs TakeLucky10Stake
// before SettleLucky10Round, while "1 : 10" applies stake and result together. Between rounds zisk
// holds the balance, which lets both settling functions get the profit by subtraction.
StripPosition AdvanceStrip(StripPosition current)
{
    if (current.pozice < kStripSlots)
        return {current.pozice + 1, current.barva};
    return {1, FlippedPhase(current.barva)};
}

StripInk OneInTenStripInk(int barva)
{
    return barva == 0 ? StripInk::Red : StripInk::ActiveBorder;
}

StripInk Lucky10StripInk(int position, bool hit, int barva)
{
    if (hit)
        return StripInk::Green;
    const bool odd = position % 2 == 1;
    // With barva 0 the odd positions are red and the even ones grey; any other phase swaps them.
    return (odd == (barva == 0)) ? StripInk::Red : StripInk::ActiveBorder;
}

int SettleOneInTen(int konto, int sazka, bool won)
{
    return won ? konto + 9 * sazka : konto - sazka;
}

Mood MoodAfter(bool won, int count)
{
    if (count <= 5)
        return won ? Mood::Smiling : Mood::Sad;
    if (count <= 10)
        return won ? Mood::Laughing : Mood::Sceptical;
    return won ? Mood::Sunglasses : Mood::Crying;
}

OneInTenRound SettleOneInTenRound(TGameState &s, int sazka)
{
    OneInTenRound round;
    round.tazene = s.tazene;

    // Slot and ink are read before the strip advances, because the digit belongs to the current
    // position and not the next.
    round.slot = s.pozice;
    round.ink = OneInTenStripInk(s.barva);
    const StripPosition next = AdvanceStrip({s.pozice, s.barva});
    s.pozice = next.pozice;
    s.barva = next.barva;

    round.count = ++s.cetnost[s.tazene];

    s.sazka = sazka;
    round.won = s.volba == s.tazene;
    s.konto = SettleOneInTen(s.konto, s.sazka, round.won);
    // Running totals, not streaks: a win leaves the lost count as it was.
    round.rounds = round.won ? ++s.vyh : ++s.proh;
    round.mood = MoodAfter(round.won, round.rounds);

    round.konto = s.konto;
    // Here zisk still holds the balance before the round. With 100 and a stake of 10, a hit gives
    // 190 - 100 = 90, and zisk then becomes 190 for the next round.
    s.zisk = s.konto - s.zisk;
    round.zisk = s.zisk;
    s.zisk = s.konto;
    return round;
}

int CountLucky10Hits(const Lucky10Draw &drawn, const int (&tipy)[kBoardNumbers], Lucky10Hits &shoda)
{
    int hits = 0;
    for (int k = 0; k < kDrawnNumbers; ++k) {
        const int number = drawn[k];
        // The range test must come first, since number - 1 indexes tipy.
        shoda[k] = number >= 1 && number <= kBoardNumbers && tipy[number - 1] == number ? 1 : 0;
        hits += shoda[k];
    }
    return hits;
}

int PayLucky10(int konto, int sazka, int multiplier)
{
    return multiplier > 0 ? konto + sazka * multiplier : konto;
}

void TakeLucky10Stake(TGameState &s, int sazka)
{
    s.sazka = sazka;
    s.konto -= s.sazka;
}

Lucky10Round SettleLucky10Round(TGameState &s, const Lucky10Draw &tazena)
{
    Lucky10Round round;
    round.tazena = tazena;
    round.uhodnuto = CountLucky10Hits(tazena, s.tipy, round.shoda);
    s.konto = PayLucky10(s.konto, s.sazka, Lucky10Multiplier(round.uhodnuto, s.pocet));

    for (int p = 1; p <= kDrawnNumbers; ++p)
        round.inks[p - 1] = Lucky10StripInk(p, round.shoda[p - 1] == 1, s.barva);
    s.barva = FlippedPhase(s.barva);

    s.zisk = s.konto - s.zisk;
    // The profit is already net of the stake, so adding it back gives the payout: from 100, stake
    // 10 and multiplier 2 leave 110, profit 10, payout 20.
    s.vyhra = s.zisk + s.sazka;
    round.won = IsLucky10RoundWon(s.zisk);
    round.rounds = round.won ? ++s.vyh : ++s.proh;
    round.konto = s.konto;
    round.zisk = s.zisk;
    round.vyhra = s.vyhra;
    s.zisk = s.konto;
    return round;
}
