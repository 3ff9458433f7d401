// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/odds.h"
#include "rules/odds_p.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int kOneInTenPayback = 10;   // paid back per 1 staked on a hit, stake included

// C(n, k) in 64 bits, exact while the result fits: every term of the Lucky-10
// formula does, C(80, 20) being the largest at about 3.5e18.
std::uint64_t Binomial(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    if (k > n - k)
        k = n - k;
    unsigned __int128 result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * static_cast<unsigned>(n - k + i) / static_cast<unsigned>(i);
    return static_cast<std::uint64_t>(result);
}

double Ratio(std::uint64_t part, std::uint64_t whole)
{
    return whole == 0 ? 0.0 : static_cast<double>(part) / static_cast<double>(whole);
}

} // namespace

double Lucky10HitProbability(int hits, int ticked)
{
    if (ticked < 1 || ticked > kMaxTicked || hits < 0 || hits > ticked || hits > kDrawnNumbers)
        return 0.0;
    // Of the C(80, 20) equally likely draws, C(t, h) * C(80 - t, 20 - h) hit
    // exactly h of the t ticked numbers; the product never exceeds C(80, 20).
    const std::uint64_t ways = Binomial(ticked, hits)
                               * Binomial(kBoardNumbers - ticked, kDrawnNumbers - hits);
    return Ratio(ways, Binomial(kBoardNumbers, kDrawnNumbers));
}

Lucky10Odds ExactLucky10Odds(int ticked)
{
    Lucky10Odds odds;
    odds.ticked = ticked;
    double squares = 0;
    for (int h = 0; h <= kMaxTicked; ++h) {
        const double p = Lucky10HitProbability(h, ticked);
        const int m = Lucky10Multiplier(h, ticked);
        odds.hitProbability[h] = p;
        odds.returnToPlayer += p * m;
        squares += p * m * m;
        if (m >= 1)
            odds.stakeBackChance += p;
        if (m >= 2)
            odds.profitChance += p;
    }
    odds.returnStdDev = std::sqrt(std::max(0.0, squares - odds.returnToPlayer * odds.returnToPlayer));
    return odds;
}

OneInTenOdds ExactOneInTenOdds()
{
    OneInTenOdds odds;
    odds.hitProbability = 1.0 / kOneInTenDigits;
    odds.returnToPlayer = odds.hitProbability * kOneInTenPayback;
    const double squares = odds.hitProbability * kOneInTenPayback * kOneInTenPayback;
    odds.returnStdDev = std::sqrt(squares - odds.returnToPlayer * odds.returnToPlayer);
    return odds;
}

double Lucky10Tally::HitFrequency(int hits) const
{
    return hits < 0 || hits > kMaxTicked ? 0.0 : Ratio(hitCounts[hits], rounds);
}

double Lucky10Tally::ReturnToPlayer() const
{
    std::uint64_t paid = 0;
    for (int h = 0; h <= kMaxTicked; ++h)
        paid += hitCounts[h] * static_cast<std::uint64_t>(Lucky10Multiplier(h, ticked));
    return Ratio(paid, rounds);
}

double Lucky10Tally::StakeBackFrequency() const
{
    std::uint64_t count = 0;
    for (int h = 0; h <= kMaxTicked; ++h)
        count += Lucky10Multiplier(h, ticked) >= 1 ? hitCounts[h] : 0;
    return Ratio(count, rounds);
}

Lucky10Tally SimulateLucky10(int ticked, std::uint64_t rounds, std::mt19937 &generator)
{
    Lucky10Tally tally;
    tally.ticked = ticked;
    if (ticked < 1 || ticked > kMaxTicked)
        return tally;
    tally.rounds = rounds;

    // The board as the game keeps it: slot n-1 holds n while n is ticked.
    int tipy[kBoardNumbers] = {};
    for (int n = 1; n <= ticked; ++n)
        tipy[n - 1] = n;

    const auto next = [&generator] { return RandomValue(generator()); };
    Lucky10Hits shoda{};
    for (std::uint64_t round = 0; round < rounds; ++round) {
        const Lucky10Draw drawn = DrawLucky10Numbers(next);
        ++tally.hitCounts[CountLucky10Hits(drawn, tipy, shoda)];
    }
    return tally;
}

double OneInTenTally::HitFrequency() const
{
    return Ratio(hits, rounds);
}

double OneInTenTally::ReturnToPlayer() const
{
    return Ratio(hits * kOneInTenPayback, rounds);
}

OneInTenTally SimulateOneInTen(std::uint64_t rounds, std::mt19937 &generator)
{
    OneInTenTally tally;
    tally.rounds = rounds;
    int volba = 0;
    for (std::uint64_t round = 0; round < rounds; ++round) {
        const int tazene = OneInTenDigit(RandomValue(generator()));
        tally.hits += tazene == volba ? 1 : 0;
        volba = volba + 1 == kOneInTenDigits ? 0 : volba + 1;
    }
    return tally;
}

std::mt19937 SimulationGenerator(std::uint32_t seed, int part)
{
    std::seed_seq sequence{seed, static_cast<std::uint32_t>(part)};
    return std::mt19937(sequence);
}

namespace {

void AddSlice(Lucky10Tally &tally, const Lucky10Tally &slice)
{
    tally.ticked = slice.ticked;
    tally.rounds += slice.rounds;
    for (int h = 0; h <= kMaxTicked; ++h)
        tally.hitCounts[h] += slice.hitCounts[h];
}

void AddSlice(OneInTenTally &tally, const OneInTenTally &slice)
{
    tally.rounds += slice.rounds;
    tally.hits += slice.hits;
}

// Rounds of a part played in one go between two counts of the rounds done. A
// multiple of 10, so that every slice of "1 : 10" starts its bets at digit 0
// as the whole part would.
constexpr std::uint64_t kSlice = 100'000;
static_assert(kSlice % kOneInTenDigits == 0);

constexpr std::chrono::milliseconds kProgressEvery{250};

} // namespace

Simulation SimulateAll(std::uint64_t rounds, std::uint32_t seed, unsigned threads,
                       const SimulationProgress &progress)
{
    return SimulateAll(rounds, seed, threads, progress, kProgressEvery);
}

Simulation SimulateAll(std::uint64_t rounds, std::uint32_t seed, unsigned threads, const SimulationProgress &progress,
                       std::chrono::nanoseconds every)
{
    Simulation result;
    result.seed = seed;
    // Parts are taken in turn from a shared counter, the long Lucky-10 ones
    // first; each writes only its own slot of the result, slice by slice.
    std::atomic<int> nextPart{kMaxTicked};
    std::atomic<std::uint64_t> roundsDone{0};
    std::mutex mutex;
    std::condition_variable finished;
    unsigned workersDone = 0;
    const auto work = [&] {
        for (int part = nextPart--; part >= 0; part = nextPart--) {
            std::mt19937 generator = SimulationGenerator(seed, part);
            for (std::uint64_t played = 0; played < rounds;) {
                const std::uint64_t slice = std::min(kSlice, rounds - played);
                if (part == 0)
                    AddSlice(result.oneInTen, SimulateOneInTen(slice, generator));
                else
                    AddSlice(result.lucky10[part], SimulateLucky10(part, slice, generator));
                played += slice;
                roundsDone.fetch_add(slice, std::memory_order_relaxed);
            }
        }
        const std::lock_guard<std::mutex> lock(mutex);
        ++workersDone;
        finished.notify_one();
    };

    const unsigned workers = std::max(1u, threads);
    std::vector<std::thread> pool;
    for (unsigned k = 0; k < workers; ++k)
        pool.emplace_back(work);
    const std::uint64_t total = rounds * (kMaxTicked + 1);
    const auto start = std::chrono::steady_clock::now();
    if (progress)
        progress(roundsDone.load(std::memory_order_relaxed), total, 0.0);
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (!finished.wait_for(lock, every, [&] { return workersDone == workers; })) {
            if (progress) {
                const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
                progress(roundsDone.load(std::memory_order_relaxed), total, elapsed.count());
            }
        }
    }
    for (std::thread &thread : pool)
        thread.join();
    return result;
}
