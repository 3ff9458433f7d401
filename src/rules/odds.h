// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/payout.h"
#include "rules/rules.h"

#include <array>
#include <cstdint>
#include <functional>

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

// The random values of a simulation: a stream for each chunk of at most
// kSimulationChunk rounds of each part, so that the chunks can be played in
// any order on any number of threads and the result stays the same.
//
// Part t = 1..10 plays Lucky 10 with t ticked numbers, part 0 "1 : 10". The
// stream of chunk c (0, 1, ...) of part p comes from xoshiro256++, its four
// 64-bit state words made of the eight 32-bit words that the seed sequence
// std::seed_seq{S, p, c} generates, word 2i the lower half of state word i and word 2i+1
// the upper. Each 64-bit output gives two 32-bit words, its lower half first,
// and each word w stands for the value w >> 1, in 0 .. 2^31 - 1, as the
// words of the game's own generator do (RandomValue). The values a chunk
// leaves unused are dropped.
inline constexpr std::uint64_t kSimulationChunk = 100'000;

class SimulationStream
{
public:
    SimulationStream(std::uint32_t seed, int part, std::uint32_t chunk);

    // The next value, 0 .. 2^31 - 1.
    int operator()()
    {
        if (upperHalfNext_) {
            upperHalfNext_ = false;
            return RandomValue(static_cast<std::uint32_t>(word_ >> 32));
        }
        word_ = NextWord();
        upperHalfNext_ = true;
        return RandomValue(static_cast<std::uint32_t>(word_));
    }

    // The next 64-bit output of the generator: xoshiro256++ 1.0, by David
    // Blackman and Sebastiano Vigna.
    std::uint64_t NextWord()
    {
        const std::uint64_t result = RotateLeft(state_[0] + state_[3], 23) + state_[0];
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = RotateLeft(state_[3], 45);
        return result;
    }

private:
    static constexpr std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::uint64_t state_[4];
    std::uint64_t word_ = 0;        // the output whose halves are being used
    bool upperHalfNext_ = false;    // whether its upper half is still to come
};

// Plays `rounds` Lucky-10 rounds with the numbers 1..ticked ticked, drawing
// as the game's own DrawLucky10Numbers draws from its values: each candidate
// is (value mod 80) + 1, drawn again while already drawn in the round; a
// round has as many hits as it drew numbers of 1..ticked, which is what
// CountLucky10Hits counts on that board. The stream goes on from where the
// round before left it.
Lucky10Tally SimulateLucky10(int ticked, std::uint64_t rounds, SimulationStream &stream);

struct OneInTenTally
{
    std::uint64_t rounds = 0;
    std::uint64_t hits = 0;

    double HitFrequency() const;
    double ReturnToPlayer() const;
};

// Plays `rounds` rounds of "1 : 10", drawing the digit as value mod 10 like
// the game (OneInTenDigit); the bet goes round the digits 0..9 in turn,
// starting at 0.
OneInTenTally SimulateOneInTen(std::uint64_t rounds, SimulationStream &stream);

struct Simulation
{
    std::uint32_t seed = 0;
    unsigned threads = 0;   // the threads that played
    std::array<Lucky10Tally, kMaxTicked + 1> lucky10{};   // by ticked count; [0] unused
    OneInTenTally oneInTen;
};

// Called on the calling thread once as a simulation starts and then now and
// then while it plays: the rounds played so far of all rounds to play, and
// the seconds since it began.
using SimulationProgress = std::function<void(std::uint64_t done, std::uint64_t total, double seconds)>;

// Plays `rounds` rounds for each ticked count 1..10 and `rounds` of "1 : 10",
// chunk by chunk, each chunk on its own SimulationStream, on `threads`
// threads besides the calling one (fewer when there are fewer chunks), which
// waits and reports progress about four times a second. The result depends
// only on rounds and seed. Chunks are numbered in 32 bits: rounds stay below
// kSimulationChunk x 2^32.
Simulation SimulateAll(std::uint64_t rounds, std::uint32_t seed, unsigned threads,
                       const SimulationProgress &progress = {});
