// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

// The progress line of a long simulation of kulomat-odds, written over itself
// on a terminal: "Simulating: 42 % done, about 1 min 05 s left". `done` of
// `total` rounds were played in `seconds`; the time left assumes the rounds
// still to play go as fast as those played so far. The percentage is rounded
// down, so 100 % appears only when all rounds are done.
inline std::string SimulationProgressLine(std::uint64_t done, std::uint64_t total, double seconds)
{
    if (done > total)
        done = total;
    // Rounds stay below 2^64 / 100 (kulomat-odds plays at most 11 x 10^12).
    const auto percent = static_cast<unsigned>(total == 0 ? 100 : done * 100 / total);
    char line[96];
    if (done == 0 || seconds <= 0) {
        std::snprintf(line, sizeof line, "Simulating: %u %% done", percent);
        return line;
    }
    const double leftExact = seconds * static_cast<double>(total - done) / static_cast<double>(done);
    // Never "0 s" while rounds are still to play.
    const auto left = std::max<std::uint64_t>(done < total ? 1 : 0, std::llround(leftExact));
    if (left < 60)
        std::snprintf(line, sizeof line, "Simulating: %u %% done, about %u s left", percent,
                      static_cast<unsigned>(left));
    else if (left < 3600)
        std::snprintf(line, sizeof line, "Simulating: %u %% done, about %u min %02u s left", percent,
                      static_cast<unsigned>(left / 60), static_cast<unsigned>(left % 60));
    else
        std::snprintf(line, sizeof line, "Simulating: %u %% done, about %llu h %02u min left", percent,
                      static_cast<unsigned long long>(left / 3600), static_cast<unsigned>(left % 3600 / 60));
    return line;
}
