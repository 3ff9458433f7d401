// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/rules.h"

StripPosition AdvanceStrip(StripPosition current)
{
    if (current.pozice < kStripSlots)
        return {current.pozice + 1, current.barva};
    // After slot 20 the next pass overwrites the strip from slot 1 in the other phase's colour.
    return {1, FlippedPhase(current.barva)};
}

StripColour OneInTenStripColour(int barva)
{
    return barva == 0 ? StripColour::Red : StripColour::ActiveBorder;
}

StripColour Lucky10StripColour(int position, bool hit, int barva)
{
    if (hit)
        return StripColour::Green;
    const bool odd = position % 2 == 1;
    // In phase 0 odd positions are red and even ones grey; in phase 1 they swap.
    return (odd == (barva == 0)) ? StripColour::Red : StripColour::ActiveBorder;
}

int SettleOneInTen(int konto, int sazka, bool won)
{
    // The stake was not taken beforehand, so a balance of 100 with a stake of 10 becomes 190 or
    // 90.
    return won ? konto + 9 * sazka : konto - sazka;
}

int MoodImageNumber(bool won, int count)
{
    if (count <= 5)
        return won ? 3 : 4;
    if (count <= 10)
        return won ? 1 : 2;
    return won ? 5 : 6;
}

int CountLucky10Hits(const Lucky10Draw &drawn, const int (&tipy)[kBoardNumbers], Lucky10Hits &shoda)
{
    int hits = 0;
    for (int k = 0; k < kDrawnNumbers; ++k) {
        const int number = drawn[k];
        // The range is tested first so that tipy is not read out of bounds. Misses are written as
        // 0, clearing old marks.
        shoda[k] = number >= 1 && number <= kBoardNumbers && tipy[number - 1] == number ? 1 : 0;
        hits += shoda[k];
    }
    return hits;
}

int PayLucky10(int konto, int sazka, int multiplier)
{
    // A multiplier of 0 changes nothing here, because the caller has already deducted the stake.
    return multiplier > 0 ? konto + sazka * multiplier : konto;
}
