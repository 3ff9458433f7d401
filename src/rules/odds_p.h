// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Internal to the rules: kulomat-odds never calls it. A test of the progress
// reports plays a small simulation and has them come as often as they can.

#include "rules/odds.h"

#include <chrono>

// SimulateAll, reporting progress every `every` instead of four times a second.
Simulation SimulateAll(std::uint64_t rounds, std::uint32_t seed, unsigned threads, const SimulationProgress &progress,
                       std::chrono::nanoseconds every);
