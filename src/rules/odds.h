// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/payout.h"
#include "rules/rules.h"

#include <array>
#include <cstdint>
#include <functional>
#include <random>

// What a player can expect from the two games, exactly and by playing many
// rounds. "Return to player" (RTP) is the expected amount paid back per 1
// staked, the stake itself counting as paid back when it comes back: a round
// of Lucky 10 pays back stake x multiplier, a hit in "1 : 10" pays back the
// stake and nine stakes more (10 per 1 staked). RTP 1 is a fair game.

// Chance of `hits` of the `ticked` numbers among the 20 drawn of 80
// (hypergeometric); 0 for impossible or out-of-range arguments.
double Lucky10HitProbability(int hits, int ticked);

struct Lucky10Odds
{
    int ticked = 0;
    std::array<double, kMaxTicked + 1> hitProbability{};   // by hits
    double returnToPlayer = 0;    // expected multiplier
    double returnStdDev = 0;      // standard deviation of the multiplier in one round
    double stakeBackChance = 0;   // multiplier >= 1: the game counts the round as won
    double profitChance = 0;      // multiplier >= 2: more paid back than staked
};

// The exact figures for 1..10 ticked numbers.
Lucky10Odds ExactLucky10Odds(int ticked);

struct OneInTenOdds
{
    double hitProbability = 0;
    double returnToPlayer = 0;
    double returnStdDev = 0;
};

OneInTenOdds ExactOneInTenOdds();

// Counts of simulated Lucky-10 rounds with one ticked count.
struct Lucky10Tally
{
    int ticked = 0;
    std::uint64_t rounds = 0;
    std::array<std::uint64_t, kMaxTicked + 1> hitCounts{};   // by hits

    double HitFrequency(int hits) const;
    double ReturnToPlayer() const;   // total multiplier / rounds
    double StakeBackFrequency() const;
};

// Plays `rounds` Lucky-10 rounds with the numbers 1..ticked ticked, drawing
// with the game's own DrawLucky10Numbers from RandomValue(generator()), as
// the game draws from its generator, and counting hits with CountLucky10Hits.
Lucky10Tally SimulateLucky10(int ticked, std::uint64_t rounds, std::mt19937 &generator);

struct OneInTenTally
{
    std::uint64_t rounds = 0;
    std::uint64_t hits = 0;

    double HitFrequency() const;
    double ReturnToPlayer() const;
};

// Plays `rounds` rounds of "1 : 10", drawing the digit as
// RandomValue(generator()) mod 10 like the game; the bet goes round the digits 0..9 in turn.
OneInTenTally SimulateOneInTen(std::uint64_t rounds, std::mt19937 &generator);

// The generator of one part of a simulation: std::mt19937 seeded with the
// seed sequence (seed, part), part t = 1..10 for t ticked numbers and 0 for
// "1 : 10". Separate generators make each part independent of the others and
// of the order in which they are played.
std::mt19937 SimulationGenerator(std::uint32_t seed, int part);

struct Simulation
{
    std::uint32_t seed = 0;
    std::array<Lucky10Tally, kMaxTicked + 1> lucky10{};   // by ticked count; [0] unused
    OneInTenTally oneInTen;
};

// Called on the calling thread once as a simulation starts and then now and
// then while it plays: the rounds played so far of all rounds to play, and
// the seconds since it began.
using SimulationProgress = std::function<void(std::uint64_t done, std::uint64_t total, double seconds)>;

// Plays `rounds` rounds for each ticked count 1..10 and `rounds` of "1 : 10",
// each part on its own SimulationGenerator, on `threads` threads besides the
// calling one, which waits and reports progress about four times a second.
// The result depends only on rounds and seed.
Simulation SimulateAll(std::uint64_t rounds, std::uint32_t seed, unsigned threads,
                       const SimulationProgress &progress = {});
