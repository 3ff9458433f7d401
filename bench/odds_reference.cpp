// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// odds_reference N S [THREADS]: the simulation of `kulomat-odds --simulate N
// --seed S` written plainly, apart from the program's code: N rounds of Lucky
// 10 for each ticked count 1..10 and N of "1 : 10", in chunks of 100 000
// rounds, chunk c of part p drawing from xoshiro256++ seeded from the seed
// sequence (S, p, c), each 64-bit output two values (its lower 32 bits first,
// each shifted right by one), the game's draw (value mod 80) + 1 redrawn while
// taken, the digit value mod 10. The chunks are spread over THREADS threads
// (by default one on each core of the affinity mask, as the program). Prints the rounds by hits for each ticked
// count, the "1 : 10" hits and the wall time; the benchmark compares the
// counts with the program's report and the rounds per second.

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sched.h>
#include <thread>
#include <vector>

namespace {

constexpr std::uint64_t kChunk = 100'000;
constexpr int kParts = 11;   // 1..10 ticked, then 0 for "1 : 10"

class Stream
{
public:
    Stream(std::uint32_t seed, std::uint32_t part, std::uint32_t chunk)
    {
        std::seed_seq sequence{seed, part, chunk};
        std::uint32_t words[8];
        sequence.generate(words, words + 8);
        for (int i = 0; i < 4; ++i)
            s_[i] = words[2 * i] | std::uint64_t(words[2 * i + 1]) << 32;
    }

    std::uint32_t Value()
    {
        if (half_) {
            half_ = false;
            return static_cast<std::uint32_t>(word_ >> 32) >> 1;
        }
        word_ = Next();
        half_ = true;
        return static_cast<std::uint32_t>(word_) >> 1;
    }

private:
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::uint64_t Next()
    {
        const std::uint64_t result = Rotl(s_[0] + s_[3], 23) + s_[0];
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = Rotl(s_[3], 45);
        return result;
    }

    std::uint64_t s_[4];
    std::uint64_t word_ = 0;
    bool half_ = false;
};

struct Counts
{
    std::uint64_t hits[11][11] = {};   // [ticked][hits]; [0][0]: the "1 : 10" hits
};

void PlayChunk(Counts &counts, int part, std::uint64_t rounds, Stream &stream)
{
    if (part == 0) {
        int bet = 0;
        for (std::uint64_t r = 0; r < rounds; ++r) {
            counts.hits[0][0] += stream.Value() % 10 == static_cast<std::uint32_t>(bet);
            bet = bet == 9 ? 0 : bet + 1;
        }
        return;
    }
    for (std::uint64_t r = 0; r < rounds; ++r) {
        bool taken[80] = {};
        int drawn = 0;
        while (drawn < 20) {
            const std::uint32_t number = stream.Value() % 80;   // the number less one
            drawn += !taken[number];
            taken[number] = true;
        }
        int hits = 0;
        for (int n = 0; n < part; ++n)
            hits += taken[n];
        ++counts.hits[part][hits];
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: odds_reference N S [THREADS]\n");
        return 2;
    }
    const std::uint64_t rounds = std::strtoull(argv[1], nullptr, 10);
    const auto seed = static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10));
    cpu_set_t mask;
    CPU_ZERO(&mask);
    const unsigned cores = sched_getaffinity(0, sizeof mask, &mask) == 0 ? CPU_COUNT(&mask) : 1;
    const unsigned threads = std::max(1u, argc > 3 ? static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)) : cores);

    const auto start = std::chrono::steady_clock::now();
    const std::uint64_t perPart = (rounds + kChunk - 1) / kChunk;
    const std::uint64_t chunks = perPart * kParts;
    std::atomic<std::uint64_t> next{0};
    std::vector<Counts> counts(threads);
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < threads; ++w) {
        pool.emplace_back([&, w] {
            for (std::uint64_t k = next++; k < chunks; k = next++) {
                const int part = static_cast<int>((k / perPart + 1) % kParts);
                const std::uint64_t chunk = k % perPart;
                Stream stream(seed, static_cast<std::uint32_t>(part), static_cast<std::uint32_t>(chunk));
                PlayChunk(counts[w], part, std::min(kChunk, rounds - chunk * kChunk), stream);
            }
        });
    }
    for (std::thread &t : pool)
        t.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    Counts all;
    for (const Counts &c : counts)
        for (int t = 0; t <= 10; ++t)
            for (int h = 0; h <= 10; ++h)
                all.hits[t][h] += c.hits[t][h];
    for (int t = 1; t <= 10; ++t) {
        std::printf("ticked %d:", t);
        for (int h = 0; h <= t; ++h)
            std::printf(" %llu", static_cast<unsigned long long>(all.hits[t][h]));
        std::printf("\n");
    }
    std::printf("1 : 10 hits: %llu\n", static_cast<unsigned long long>(all.hits[0][0]));
    std::printf("seconds: %.6f\n", seconds);
    return 0;
}
