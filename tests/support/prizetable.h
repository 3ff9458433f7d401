// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The prize table of "Šťastných 10" as the player is to see it in its
// window, written here from the table itself, not from the code that draws
// or pays it: the multiplier of each cell, where each cell lies on the
// picture (its pixels at 100 %, edges included), and the two fills.
namespace PrizeTable {

// By hits 0..10 down, ticked numbers 1..10 across; 0 where a cell pays nothing.
inline constexpr int kMultipliers[11][10] = {
    {0, 0, 0, 0, 0, 1, 1, 1, 1, 1},
    {2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 8, 2, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 16, 8, 2, 1, 0, 0, 0, 0},
    {0, 0, 0, 50, 16, 2, 2, 1, 0, 0},
    {0, 0, 0, 0, 200, 20, 10, 4, 3, 3},
    {0, 0, 0, 0, 0, 600, 100, 40, 20, 10},
    {0, 0, 0, 0, 0, 0, 4000, 400, 200, 20},
    {0, 0, 0, 0, 0, 0, 0, 20000, 2000, 500},
    {0, 0, 0, 0, 0, 0, 0, 0, 50000, 10000},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 200000},
};

// The cell of `hits` hits and `ticked` ticked numbers.
constexpr int Multiplier(int hits, int ticked)
{
    return kMultipliers[hits][ticked - 1];
}

// x from and to of the column of t ticked numbers, at index t (0 unused).
inline constexpr int kColumns[11][2] = {{0, 0},     {462, 487}, {436, 461}, {404, 435}, {372, 403}, {332, 371},
                                        {293, 331}, {243, 292}, {185, 242}, {128, 184}, {64, 127}};
// y from and to of the row of h hits, at index h.
inline constexpr int kRows[11][2] = {{208, 225}, {191, 207}, {174, 190}, {157, 173}, {141, 156}, {124, 140},
                                     {107, 123}, {90, 106},   {73, 89},   {56, 72},   {39, 55}};

// The fills, 0xAARRGGBB: of a cell that pays, rgb(0, 174, 0), and of one
// that pays nothing, rgb(255, 51, 51).
inline constexpr unsigned kPaysFill = 0xff00ae00;
inline constexpr unsigned kNothingFill = 0xffff3333;

} // namespace PrizeTable
