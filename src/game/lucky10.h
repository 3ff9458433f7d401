#pragma once

#include <array>

class QColor;

inline constexpr int kDrawnNumbers = 20;
inline constexpr int kBoardNumbers = 80;

using Lucky10Draw = std::array<int, kDrawnNumbers>;
using Lucky10Hits = std::array<int, kDrawnNumbers>;   // 1 where the drawn number is ticked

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

// Colour of strip position p (1..20) after a Lucky-10 round: green for a hit,
// otherwise red and the light border grey alternating, the phase given by barva.
QColor Lucky10StripColour(int position, bool hit, int barva);

// Plays one round of "Šťastných 10" on GameState and the main window.
void PlayLucky10Round();
