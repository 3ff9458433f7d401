// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/odds.h"
#include "rules/odds_p.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <random>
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

SimulationStream::SimulationStream(std::uint32_t seed, int part, std::uint32_t chunk)
{
    std::seed_seq sequence{seed, static_cast<std::uint32_t>(part), chunk};
    std::array<std::uint32_t, 8> words{};
    sequence.generate(words.begin(), words.end());
    for (int i = 0; i < 4; ++i)
        state_[i] = words[2 * i] | static_cast<std::uint64_t>(words[2 * i + 1]) << 32;
}

Lucky10Tally SimulateLucky10(int ticked, std::uint64_t rounds, SimulationStream &stream)
{
    Lucky10Tally tally;
    tally.ticked = ticked;
    if (ticked < 1 || ticked > kMaxTicked)
        return tally;
    tally.rounds = rounds;
    // A copy of the stream that no store to `taken` may alias, kept in
    // registers while the rounds are drawn.
    SimulationStream next = stream;
    for (std::uint64_t round = 0; round < rounds; ++round) {
        // Slot n-1 is set once n is drawn. A candidate drawn before adds
        // nothing to the numbers drawn, and another is drawn in its place.
        bool taken[kBoardNumbers] = {};
        int drawn = 0;
        while (drawn < kDrawnNumbers) {
            const int candidate = next() % kBoardNumbers;
            drawn += taken[candidate] ? 0 : 1;
            taken[candidate] = true;
        }
        int hits = 0;
        for (int n = 0; n < ticked; ++n)
            hits += taken[n] ? 1 : 0;
        ++tally.hitCounts[hits];
    }
    stream = next;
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

OneInTenTally SimulateOneInTen(std::uint64_t rounds, SimulationStream &stream)
{
    OneInTenTally tally;
    tally.rounds = rounds;
    int volba = 0;
    for (std::uint64_t round = 0; round < rounds; ++round) {
        const int tazene = OneInTenDigit(stream());
        tally.hits += tazene == volba ? 1 : 0;
        volba = volba + 1 == kOneInTenDigits ? 0 : volba + 1;
    }
    return tally;
}

namespace {

void AddChunk(Lucky10Tally &tally, const Lucky10Tally &chunk)
{
    tally.rounds += chunk.rounds;
    for (int h = 0; h <= kMaxTicked; ++h)
        tally.hitCounts[h] += chunk.hitCounts[h];
}

void AddChunk(OneInTenTally &tally, const OneInTenTally &chunk)
{
    tally.rounds += chunk.rounds;
    tally.hits += chunk.hits;
}

// A multiple of 10, so that every chunk of "1 : 10" starts its bets at digit
// 0 as the whole part would.
static_assert(kSimulationChunk % kOneInTenDigits == 0);

constexpr std::chrono::milliseconds kProgressEvery{250};

// The parts in the order their chunks are handed out: the Lucky-10 ones, then
// the quicker "1 : 10", which fills the gaps at the end.
constexpr std::array<int, kMaxTicked + 1> kPartOrder{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0};

} // namespace

Simulation SimulateAll(std::uint64_t rounds, std::uint32_t seed, unsigned threads,
                       const SimulationProgress &progress)
{
    return SimulateAll(rounds, seed, threads, progress, kProgressEvery);
}

Simulation SimulateAll(std::uint64_t rounds, std::uint32_t seed, unsigned threads, const SimulationProgress &progress,
                       std::chrono::nanoseconds every)
{
    const std::uint64_t chunksPerPart = (rounds + kSimulationChunk - 1) / kSimulationChunk;
    const std::uint64_t chunks = chunksPerPart * kPartOrder.size();
    const unsigned workers =
        static_cast<unsigned>(std::max<std::uint64_t>(1, std::min<std::uint64_t>(std::max(1u, threads), chunks)));

    // Chunks are taken in turn from a shared counter; each worker adds up
    // its own, and the sums are added once all are done, so the result does
    // not depend on which worker played which chunk.
    struct Sums
    {
        std::array<Lucky10Tally, kMaxTicked + 1> lucky10{};
        OneInTenTally oneInTen;
    };
    std::vector<Sums> sums(workers);
    std::atomic<std::uint64_t> nextChunk{0};
    std::atomic<std::uint64_t> roundsDone{0};
    std::mutex mutex;
    std::condition_variable finished;
    unsigned workersDone = 0;
    const auto work = [&](Sums &mine) {
        for (std::uint64_t k = nextChunk++; k < chunks; k = nextChunk++) {
            const int part = kPartOrder[k / chunksPerPart];
            const std::uint64_t chunk = k % chunksPerPart;
            const std::uint64_t played = std::min(kSimulationChunk, rounds - chunk * kSimulationChunk);
            SimulationStream stream(seed, part, static_cast<std::uint32_t>(chunk));
            if (part == 0)
                AddChunk(mine.oneInTen, SimulateOneInTen(played, stream));
            else
                AddChunk(mine.lucky10[part], SimulateLucky10(part, played, stream));
            roundsDone.fetch_add(played, std::memory_order_relaxed);
        }
        const std::lock_guard<std::mutex> lock(mutex);
        ++workersDone;
        finished.notify_one();
    };

    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w)
        pool.emplace_back(work, std::ref(sums[w]));
    const std::uint64_t total = rounds * kPartOrder.size();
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

    Simulation result;
    result.seed = seed;
    result.threads = workers;
    for (int t = 1; t <= kMaxTicked; ++t)
        result.lucky10[t].ticked = t;
    for (const Sums &mine : sums) {
        for (int t = 1; t <= kMaxTicked; ++t)
            AddChunk(result.lucky10[t], mine.lucky10[t]);
        AddChunk(result.oneInTen, mine.oneInTen);
    }
    return result;
}
