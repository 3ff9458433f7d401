// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of both games as plain functions of the session record, without
// a window: the payout table, the draw and the hits, the strip's colours, the
// mood, the settlement, and what a whole round of each game decides. This
// test links the rules library alone.

#include "draws.h"
#include "rules/rules.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <random>

Q_DECLARE_METATYPE(StripInk)
Q_DECLARE_METATYPE(Mood)
Q_DECLARE_METATYPE(Lucky10Draw)

namespace {

using Numbers = QList<int>;

// The record as a session starts it, with these numbers ticked as the board
// keeps them: slot n-1 holds n.
TGameState WithTicked(const Numbers &ticked)
{
    TGameState s = TGameState::Start();
    for (int n : ticked) {
        s.tipy[n - 1] = n;
        ++s.pocet;
    }
    return s;
}

// Upper critical value of chi-square with k degrees of freedom at tail
// probability p, by the Wilson–Hilferty approximation: k (1 - 2/(9k) + z sqrt(2/(9k)))^3
// with z the standard normal quantile of 1 - p.
double ChiSquareCritical(int k, double z)
{
    const double v = 2.0 / (9.0 * k);
    return k * std::pow(1.0 - v + z * std::sqrt(v), 3);
}

// Standard normal quantile of 1 - 1e-6.
constexpr double kZ1e6 = 4.753424308822899;

double Binomial(int n, int k)
{
    double r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return r;
}

} // namespace

class TestRules : public QObject
{
    Q_OBJECT

private slots:
    // The payout adds stake x multiplier to the balance the stake was taken
    // from; multiplier 0 pays nothing, 1 returns the stake. The largest, 1000
    // x 200000, fits.
    void payLucky10_data()
    {
        QTest::addColumn<int>("konto");
        QTest::addColumn<int>("sazka");
        QTest::addColumn<int>("multiplier");
        QTest::addColumn<int>("after");
        QTest::newRow("m 0") << 0 << 1000 << 0 << 0;
        QTest::newRow("m 1") << 0 << 1000 << 1 << 1000;
        QTest::newRow("m 2") << 0 << 1000 << 2 << 2000;
        QTest::newRow("m 200000") << 0 << 1000 << 200000 << 200000000;
        QTest::newRow("m 200000 from 9000") << 9000 << 1000 << 200000 << 200009000;
        QTest::newRow("m 0 below zero") << -500 << 1000 << 0 << -500;
        QTest::newRow("m 8 below zero") << -500 << 1000 << 8 << 7500;
        QTest::newRow("m 50, stake 10") << 990 << 10 << 50 << 1490;
    }
    void payLucky10()
    {
        QFETCH(int, konto);
        QFETCH(int, sazka);
        QFETCH(int, multiplier);
        QFETCH(int, after);
        QCOMPARE(PayLucky10(konto, sazka, multiplier), after);
    }

    // A round whose profit is not negative is won, one that only returns the
    // stake too.
    void lucky10RoundWonByProfit_data()
    {
        QTest::addColumn<int>("profit");
        QTest::addColumn<bool>("won");
        QTest::newRow("-1000") << -1000 << false;
        QTest::newRow("-10") << -10 << false;
        QTest::newRow("-1") << -1 << false;
        QTest::newRow("0, stake returned") << 0 << true;
        QTest::newRow("90") << 90 << true;
        QTest::newRow("199999000") << 199999000 << true;
    }
    void lucky10RoundWonByProfit()
    {
        QFETCH(int, profit);
        QFETCH(bool, won);
        QCOMPARE(IsLucky10RoundWon(profit), won);
    }

    // One to ten ticked numbers can be played; none or more than ten cannot.
    void playableTickCounts_data()
    {
        QTest::addColumn<int>("pocet");
        QTest::addColumn<bool>("playable");
        QTest::newRow("-1") << -1 << false;
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("5") << 5 << true;
        QTest::newRow("10") << 10 << true;
        QTest::newRow("11") << 11 << false;
        QTest::newRow("80") << 80 << false;
    }
    void playableTickCounts()
    {
        QFETCH(int, pocet);
        QFETCH(bool, playable);
        QCOMPARE(IsPlayableTickCount(pocet), playable);
    }

    // The colour phase goes 0 to 1 and 1 to 0.
    void phaseFlips_data()
    {
        QTest::addColumn<int>("barva");
        QTest::addColumn<int>("flipped");
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("1") << 1 << 0;
    }
    void phaseFlips()
    {
        QFETCH(int, barva);
        QFETCH(int, flipped);
        QCOMPARE(FlippedPhase(barva), flipped);
        QCOMPARE(FlippedPhase(flipped), barva);
    }

    // The digit of "1 : 10" is the random value mod 10, over the whole range
    // 0 .. 2^31 - 1 of the source.
    void oneInTenDigit_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("digit");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("7") << 7 << 7;
        QTest::newRow("9") << 9 << 9;
        QTest::newRow("10") << 10 << 0;
        QTest::newRow("46") << 46 << 6;
        QTest::newRow("123456789") << 123456789 << 9;
        QTest::newRow("2^31 - 1") << 2147483647 << 7;
    }
    void oneInTenDigit()
    {
        QFETCH(int, value);
        QFETCH(int, digit);
        QCOMPARE(OneInTenDigit(value), digit);
    }

    // The random source's values are the upper 31 bits of the generator's
    // 32-bit words: the lowest bit is dropped, the highest kept.
    void randomValueKeepsTheUpper31Bits_data()
    {
        QTest::addColumn<quint32>("word");
        QTest::addColumn<int>("value");
        QTest::newRow("0") << quint32(0) << 0;
        QTest::newRow("1, the low bit alone") << quint32(1) << 0;
        QTest::newRow("2") << quint32(2) << 1;
        QTest::newRow("3") << quint32(3) << 1;
        QTest::newRow("2^31, the high bit alone") << quint32(0x80000000u) << 0x40000000;
        QTest::newRow("2^31 + 1") << quint32(0x80000001u) << 0x40000000;
        QTest::newRow("2^31 - 1") << quint32(0x7fffffffu) << 0x3fffffff;
        QTest::newRow("2^32 - 1, every bit") << quint32(0xffffffffu) << 0x7fffffff;
        QTest::newRow("0xaaaaaaaa") << quint32(0xaaaaaaaau) << 0x55555555;
        QTest::newRow("0x55555555") << quint32(0x55555555u) << 0x2aaaaaaa;
        // The first word of std::mt19937 from its default seed 5489.
        QTest::newRow("3499211612") << quint32(3499211612u) << 1749605806;
    }
    void randomValueKeepsTheUpper31Bits()
    {
        QFETCH(quint32, word);
        QFETCH(int, value);
        QCOMPARE(RandomValue(word), value);
        QVERIFY(RandomValue(word) >= 0);
    }

    // The source seeded from a count of seconds gives the generator's words,
    // each by its upper 31 bits: from seed 5489 (std::mt19937's default) the
    // first word is 3499211612 and the 10000th 4123659995, as the C++
    // standard gives them.
    void seededSourceGivesTheUpperBitsOfTheGenerator()
    {
        SetRandomSource({});
        SeedRandom(5489);
        QCOMPARE(NextRandom(), 1749605806);
        for (int i = 2; i < 10000; ++i)
            NextRandom();
        QCOMPARE(NextRandom(), 2061829997);
    }

    // ---- the payout table ----

    void payoutTable_data()
    {
        QTest::addColumn<int>("hits");
        QTest::addColumn<Numbers>("byTicked");   // multipliers for 1..10 ticked numbers
        QTest::newRow("0 hits") << 0 << Numbers{0, 0, 0, 0, 0, 1, 1, 1, 1, 1};
        QTest::newRow("1 hit") << 1 << Numbers{2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("2 hits") << 2 << Numbers{0, 8, 2, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("3 hits") << 3 << Numbers{0, 0, 16, 8, 2, 1, 0, 0, 0, 0};
        QTest::newRow("4 hits") << 4 << Numbers{0, 0, 0, 50, 16, 2, 2, 1, 0, 0};
        QTest::newRow("5 hits") << 5 << Numbers{0, 0, 0, 0, 200, 20, 10, 4, 3, 3};
        QTest::newRow("6 hits") << 6 << Numbers{0, 0, 0, 0, 0, 600, 100, 40, 20, 10};
        QTest::newRow("7 hits") << 7 << Numbers{0, 0, 0, 0, 0, 0, 4000, 400, 200, 20};
        QTest::newRow("8 hits") << 8 << Numbers{0, 0, 0, 0, 0, 0, 0, 20000, 2000, 500};
        QTest::newRow("9 hits") << 9 << Numbers{0, 0, 0, 0, 0, 0, 0, 0, 50000, 10000};
        QTest::newRow("10 hits") << 10 << Numbers{0, 0, 0, 0, 0, 0, 0, 0, 0, 200000};
    }
    // The payout table and the multiplier agree with the published prize table.
    void payoutTable()
    {
        QFETCH(int, hits);
        QFETCH(Numbers, byTicked);
        QCOMPARE(Lucky10PayoutTable[hits][0], 0);
        for (int ticked = 1; ticked <= 10; ++ticked) {
            QCOMPARE(Lucky10PayoutTable[hits][ticked], byTicked[ticked - 1]);
            QCOMPARE(Lucky10Multiplier(hits, ticked), byTicked[ticked - 1]);
        }
        QCOMPARE(Lucky10Multiplier(hits, 0), 0);
        QCOMPARE(Lucky10Multiplier(hits, 11), 0);
        QCOMPARE(Lucky10Multiplier(-1, 6), 0);
        QCOMPARE(Lucky10Multiplier(11, 10), 0);
    }

    // ---- the draw and the hits ----

    void countHits_data()
    {
        QTest::addColumn<Numbers>("ticked");
        QTest::addColumn<Numbers>("unticked");   // ticked earlier, then unticked (slot 99)
        QTest::addColumn<Numbers>("drawn");
        QTest::addColumn<Numbers>("shoda");
        const Numbers oneTo20{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
        Numbers none(20, 0);
        QTest::newRow("nothing ticked, 1 drawn against slot 98") << Numbers{} << Numbers{} << oneTo20 << none;
        QTest::newRow("unticked slots never match") << Numbers{} << Numbers{2, 5, 20} << oneTo20 << none;
        Numbers shoda = none;
        shoda[0] = shoda[4] = shoda[19] = 1;
        QTest::newRow("hits at first, fifth and last position") << Numbers{1, 5, 20, 21} << Numbers{2} << oneTo20 << shoda;
        Numbers reversed = oneTo20;
        std::reverse(reversed.begin(), reversed.end());
        reversed[10] = 80;
        Numbers shoda2 = none;
        shoda2[10] = shoda2[19] = 1;
        QTest::newRow("80 and 1") << Numbers{80, 1} << Numbers{} << reversed << shoda2;
    }
    // A drawn number is a hit exactly when it is ticked; each hit is marked at its position.
    void countHits()
    {
        QFETCH(Numbers, ticked);
        QFETCH(Numbers, unticked);
        QFETCH(Numbers, drawn);
        QFETCH(Numbers, shoda);
        int tipy[80] = {98};
        for (int n : ticked)
            tipy[n - 1] = n;
        for (int n : unticked)
            tipy[n - 1] = 99;
        Lucky10Draw draw{};
        std::copy(drawn.begin(), drawn.end(), draw.begin());
        Lucky10Hits marks{};
        marks.fill(7);
        const int hits = CountLucky10Hits(draw, tipy, marks);
        QCOMPARE(Numbers(marks.begin(), marks.end()), shoda);
        QCOMPARE(hits, int(std::count(shoda.begin(), shoda.end(), 1)));
    }

    // A candidate drawn before is drawn again for the same position; candidates are value mod 80 plus one.
    void drawRedrawsRepeats()
    {
        std::vector<int> values{4, 80 + 4, 160 + 4, 2'147'483'599 /* 80 */, 9};   // 5, 5 again, 5 again, 80, 10
        for (int v = 10; v < 27; ++v)
            values.push_back(v);   // 11 .. 27
        values.push_back(-1);      // never reached
        std::size_t used = 0;
        const Lucky10Draw drawn = DrawLucky10Numbers([&] { return values.at(used++); });
        Numbers expected{5, 80, 10};
        for (int d = 11; d <= 27; ++d)
            expected << d;
        QCOMPARE(Numbers(drawn.begin(), drawn.end()), expected);
        QCOMPARE(used, values.size() - 1);
    }

    // The draw is honest: distinct numbers of 1..80, each equally often, and hits of ten ticked numbers hypergeometric.
    void drawIsHonest()
    {
        constexpr int kRounds = 200000;
        std::mt19937 generator(20240611u);
        auto next = [&generator] { return static_cast<int>(generator() >> 1); };

        int tipy[80] = {98};
        const int ticked[10] = {3, 14, 15, 26, 35, 41, 59, 65, 72, 80};
        for (int n : ticked)
            tipy[n - 1] = n;
        constexpr int kHitBins = 8;   // 0 .. 6 hits, and 7 or more pooled
        std::array<long, 81> frequency{};
        std::array<long, kHitBins> hitCount{};
        for (int round = 0; round < kRounds; ++round) {
            const Lucky10Draw drawn = DrawLucky10Numbers(next);
            std::array<bool, 81> seen{};
            for (int d : drawn) {
                if (d < 1 || d > 80 || seen[d])
                    QFAIL(qPrintable(QStringLiteral("round %1 drew %2 out of range or twice").arg(round).arg(d)));
                seen[d] = true;
                ++frequency[d];
            }
            Lucky10Hits shoda{};
            ++hitCount[std::min(CountLucky10Hits(drawn, tipy, shoda), kHitBins - 1)];
        }

        // Critical values at p = 1e-6 by Wilson–Hilferty: 79 df about 154.0, 7 df about 41.9,
        // a little above the exact ones, so a correct draw fails less than once in a million.
        const double expectedPerNumber = kRounds * 20.0 / 80.0;
        double chiNumbers = 0;
        for (int n = 1; n <= 80; ++n)
            chiNumbers += std::pow(frequency[n] - expectedPerNumber, 2) / expectedPerNumber;
        QVERIFY2(chiNumbers < ChiSquareCritical(79, kZ1e6), qPrintable(QString::number(chiNumbers)));

        // P(h) = C(20,h) C(60,10-h) / C(80,10)
        const double all = Binomial(80, 10);
        double chiHits = 0;
        double tail = 1;
        for (int h = 0; h < kHitBins; ++h) {
            double p = tail;
            if (h < kHitBins - 1) {
                p = Binomial(20, h) * Binomial(60, 10 - h) / all;
                tail -= p;
            }
            const double expected = kRounds * p;
            chiHits += std::pow(hitCount[h] - expected, 2) / expected;
        }
        QVERIFY2(chiHits < ChiSquareCritical(kHitBins - 1, kZ1e6), qPrintable(QString::number(chiHits)));
    }

    // ---- the strip ----

    // The strip moves on one slot; after slot 20 it starts at 1 in the other colour.
    void advanceStripWrapsAndFlipsPhase_data()
    {
        QTest::addColumn<int>("pozice");
        QTest::addColumn<int>("barva");
        QTest::addColumn<int>("nextPozice");
        QTest::addColumn<int>("nextBarva");
        for (int barva : {0, 1}) {
            QTest::addRow("1 phase %d", barva) << 1 << barva << 2 << barva;
            QTest::addRow("19 phase %d", barva) << 19 << barva << 20 << barva;
            QTest::addRow("20 phase %d", barva) << 20 << barva << 1 << 1 - barva;
        }
    }
    void advanceStripWrapsAndFlipsPhase()
    {
        QFETCH(int, pozice);
        QFETCH(int, barva);
        QFETCH(int, nextPozice);
        QFETCH(int, nextBarva);
        const StripPosition next = AdvanceStrip({pozice, barva});
        QCOMPARE(next.pozice, nextPozice);
        QCOMPARE(next.barva, nextBarva);
    }

    // "1 : 10" writes red digits in phase 0 and light grey ones in phase 1.
    // After a Lucky-10 round hits are green and the rest alternate red and
    // border grey, odd positions red in phase 0.
    void stripColors_data()
    {
        QTest::addColumn<int>("position");   // 0 for a digit of "1 : 10"
        QTest::addColumn<bool>("hit");
        QTest::addColumn<int>("barva");
        QTest::addColumn<StripInk>("ink");
        QTest::newRow("1 : 10, phase 0") << 0 << false << 0 << StripInk::Red;
        QTest::newRow("1 : 10, phase 1") << 0 << false << 1 << StripInk::ActiveBorder;
        QTest::newRow("odd, phase 0") << 1 << false << 0 << StripInk::Red;
        QTest::newRow("even, phase 0") << 2 << false << 0 << StripInk::ActiveBorder;
        QTest::newRow("odd, phase 1") << 19 << false << 1 << StripInk::ActiveBorder;
        QTest::newRow("even, phase 1") << 20 << false << 1 << StripInk::Red;
        QTest::newRow("hit, odd, phase 0") << 1 << true << 0 << StripInk::Green;
        QTest::newRow("hit, even, phase 1") << 20 << true << 1 << StripInk::Green;
    }
    void stripColors()
    {
        QFETCH(int, position);
        QFETCH(bool, hit);
        QFETCH(int, barva);
        QFETCH(StripInk, ink);
        QCOMPARE(position == 0 ? OneInTenStripInk(barva) : Lucky10StripInk(position, hit, barva), ink);
    }

    // ---- "1 : 10" ----

    // A hit adds nine stakes, a miss takes one; the balance may go negative.
    void settlementOneInTen_data()
    {
        QTest::addColumn<int>("konto");
        QTest::addColumn<int>("sazka");
        QTest::addColumn<bool>("won");
        QTest::addColumn<int>("after");
        QTest::newRow("hit 10") << 1000 << 10 << true << 1090;
        QTest::newRow("hit 1000") << 10 << 1000 << true << 9010;
        QTest::newRow("miss 10") << 1000 << 10 << false << 990;
        QTest::newRow("miss below zero") << 10 << 1000 << false << -990;
    }
    void settlementOneInTen()
    {
        QFETCH(int, konto);
        QFETCH(int, sazka);
        QFETCH(bool, won);
        QFETCH(int, after);
        QCOMPARE(SettleOneInTen(konto, sazka, won), after);
    }

    // A win shows smiling, laughing, sunglasses and a loss sad, sceptical,
    // crying for counts 1-5, 6-10, 11 on.
    void moodByCount_data()
    {
        QTest::addColumn<bool>("won");
        QTest::addColumn<int>("count");
        QTest::addColumn<Mood>("mood");
        const int counts[] = {1, 5, 6, 10, 11, 50};
        const Mood wins[] = {Mood::Smiling, Mood::Smiling, Mood::Laughing, Mood::Laughing, Mood::Sunglasses, Mood::Sunglasses};
        const Mood losses[] = {Mood::Sad, Mood::Sad, Mood::Sceptical, Mood::Sceptical, Mood::Crying, Mood::Crying};
        for (int i = 0; i < 6; ++i) {
            QTest::addRow("won %d", counts[i]) << true << counts[i] << wins[i];
            QTest::addRow("lost %d", counts[i]) << false << counts[i] << losses[i];
        }
    }
    void moodByCount()
    {
        QFETCH(bool, won);
        QFETCH(int, count);
        QFETCH(Mood, mood);
        QCOMPARE(MoodAfter(won, count), mood);
    }

    // A round decides the digit (the value mod 10), the slot it goes to and
    // its colour, the digit's count, the result with its count and mood, the
    // balance and the profit; the record moves on with it and ends with zisk
    // equal to konto.
    void oneInTenRound_data()
    {
        QTest::addColumn<int>("pozice");
        QTest::addColumn<int>("barva");
        QTest::addColumn<int>("wonBefore");
        QTest::addColumn<int>("lostBefore");
        QTest::addColumn<int>("volba");
        QTest::addColumn<int>("sazka");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("digit");
        QTest::addColumn<StripInk>("ink");
        QTest::addColumn<bool>("won");
        QTest::addColumn<Mood>("mood");
        QTest::addColumn<int>("konto");
        QTest::addColumn<int>("zisk");
        QTest::addColumn<int>("nextPozice");
        QTest::addColumn<int>("nextBarva");
        QTest::newRow("stake 10 on 7, 7 drawn") << 1 << 0 << 0 << 0 << 7 << 10 << 17 << 7 << StripInk::Red
                                                << true << Mood::Smiling << 1090 << 90 << 2 << 0;
        QTest::newRow("stake 1000 on 7, 3 drawn") << 1 << 0 << 0 << 0 << 7 << 1000 << 3 << 3 << StripInk::Red
                                                  << false << Mood::Sad << 0 << -1000 << 2 << 0;
        QTest::newRow("20th slot, then the other colour") << 20 << 0 << 0 << 19 << 0 << 10 << 2147483647 << 7
                                                          << StripInk::Red << false << Mood::Crying << 990 << -10
                                                          << 1 << 1;
        QTest::newRow("21st round in grey") << 1 << 1 << 0 << 20 << 5 << 10 << 5 << 5 << StripInk::ActiveBorder
                                            << true << Mood::Smiling << 1090 << 90 << 2 << 1;
        QTest::newRow("sixth win laughs") << 7 << 0 << 5 << 3 << 0 << 20 << 40 << 0 << StripInk::Red << true
                                          << Mood::Laughing << 1180 << 180 << 8 << 0;
        QTest::newRow("eleventh loss cries") << 11 << 1 << 2 << 10 << 1 << 50 << 0 << 0 << StripInk::ActiveBorder
                                             << false << Mood::Crying << 950 << -50 << 12 << 1;
    }
    void oneInTenRound()
    {
        QFETCH(int, pozice);
        QFETCH(int, barva);
        QFETCH(int, wonBefore);
        QFETCH(int, lostBefore);
        QFETCH(int, volba);
        QFETCH(int, sazka);
        QFETCH(int, value);
        QFETCH(int, digit);
        QFETCH(StripInk, ink);
        QFETCH(bool, won);
        QFETCH(Mood, mood);
        QFETCH(int, konto);
        QFETCH(int, zisk);
        QFETCH(int, nextPozice);
        QFETCH(int, nextBarva);
        TGameState s = TGameState::Start();
        s.pozice = pozice;
        s.barva = barva;
        s.vyh = wonBefore;
        s.proh = lostBefore;
        s.cetnost[digit] = 4;

        const OneInTenRound round = DecideOneInTenRound(s, volba, sazka, [value] { return value; });
        QCOMPARE(round.tazene, digit);
        QCOMPARE(round.slot, pozice);
        QCOMPARE(round.ink, ink);
        QCOMPARE(round.count, 5);
        QCOMPARE(round.won, won);
        QCOMPARE(round.rounds, won ? wonBefore + 1 : lostBefore + 1);
        QCOMPARE(round.mood, mood);
        QCOMPARE(round.konto, konto);
        QCOMPARE(round.zisk, zisk);

        QCOMPARE(s.tazene, digit);
        QCOMPARE(s.volba, volba);
        QCOMPARE(s.sazka, sazka);
        QCOMPARE(s.cetnost[digit], 5);
        QCOMPARE(s.pozice, nextPozice);
        QCOMPARE(s.barva, nextBarva);
        QCOMPARE(s.vyh, wonBefore + (won ? 1 : 0));
        QCOMPARE(s.proh, lostBefore + (won ? 0 : 1));
        QCOMPARE(s.konto, konto);
        QCOMPARE(s.zisk, konto);
    }

    // ---- "Šťastných 10" ----

    // Settling a round whose stake was taken: the hits, the payout by the
    // table, won when it pays back at least the stake, the paid amount, and
    // the record's balance with zisk equal to it at the end.
    void lucky10Round_data()
    {
        QTest::addColumn<Numbers>("ticked");
        QTest::addColumn<int>("sazka");
        QTest::addColumn<Lucky10Draw>("drawn");
        QTest::addColumn<int>("hits");
        QTest::addColumn<bool>("won");
        QTest::addColumn<int>("konto");
        QTest::addColumn<int>("zisk");
        QTest::addColumn<int>("vyhra");
        QTest::newRow("1 ticked, drawn: pays twice") << Numbers{7} << 10 << DrawWith({{3, 7}}) << 1 << true << 1010
                                                     << 10 << 20;
        QTest::newRow("6 ticked, no hit: stake back") << Numbers{1, 2, 3, 4, 5, 6} << 100 << DrawWith({}) << 0 << true
                                                      << 1000 << 0 << 100;
        QTest::newRow("5 ticked, no hit: lost") << Numbers{1, 2, 3, 4, 5} << 100 << DrawWith({}) << 0 << false << 900
                                                << -100 << 0;
        QTest::newRow("2 ticked, 1 hit: lost") << Numbers{1, 2} << 10 << DrawWith({{20, 2}}) << 1 << false << 990
                                               << -10 << 0;
        QTest::newRow("3 ticked, 3 hits: 16 stakes")
            << Numbers{7, 28, 33} << 10 << DrawWith({{1, 33}, {2, 7}, {20, 28}}) << 3 << true << 1150 << 150 << 160;
        QTest::newRow("10 of 10, stake 1000")
            << Numbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 1000
            << DrawWith({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}}) << 10
            << true << 200000000 << 199999000 << 200000000;
    }
    void lucky10Round()
    {
        QFETCH(Numbers, ticked);
        QFETCH(int, sazka);
        QFETCH(Lucky10Draw, drawn);
        QFETCH(int, hits);
        QFETCH(bool, won);
        QFETCH(int, konto);
        QFETCH(int, zisk);
        QFETCH(int, vyhra);
        TGameState s = WithTicked(ticked);
        s.vyh = 3;
        s.proh = 8;
        TakeLucky10Stake(s, sazka);
        QCOMPARE(s.sazka, sazka);
        QCOMPARE(s.konto, 1000 - sazka);

        const Lucky10Round round = SettleLucky10Round(s, drawn);
        QVERIFY(round.tazena == drawn);
        QCOMPARE(round.uhodnuto, hits);
        for (int k = 0; k < kDrawnNumbers; ++k)
            QCOMPARE(round.shoda[k] == 1, ticked.contains(drawn[k]));
        QCOMPARE(round.won, won);
        QCOMPARE(round.rounds, won ? 4 : 9);
        QCOMPARE(round.konto, konto);
        QCOMPARE(round.zisk, zisk);
        QCOMPARE(round.vyhra, vyhra);
        QCOMPARE(s.vyh, won ? 4 : 3);
        QCOMPARE(s.proh, won ? 8 : 9);
        QCOMPARE(s.konto, konto);
        QCOMPARE(s.zisk, konto);
        QCOMPARE(s.vyhra, vyhra);
    }

    // The strip's colours of a round follow its hits and the phase, which
    // the round then flips; a round that draws from the source leaves the
    // twentieth number drawn in tazene.
    void lucky10RoundColorsTheStripAndFlipsThePhase_data()
    {
        QTest::addColumn<int>("barva");
        QTest::newRow("phase 0") << 0;
        QTest::newRow("phase 1") << 1;
    }
    void lucky10RoundColorsTheStripAndFlipsThePhase()
    {
        QFETCH(int, barva);
        TGameState s = WithTicked({43, 44});
        s.barva = barva;
        TakeLucky10Stake(s, 10);
        int value = 40;   // draws 41, 42, ... 60
        const Lucky10Round round = DecideLucky10Round(s, [&value] { return value++; });
        QCOMPARE(round.tazena.front(), 41);
        QCOMPARE(s.tazene, 60);
        for (int p = 1; p <= kDrawnNumbers; ++p) {
            const bool hit = p == 3 || p == 4;   // 43 and 44
            const bool red = (p % 2 == 1) == (barva == 0);
            QCOMPARE(round.inks[p - 1], hit ? StripInk::Green : red ? StripInk::Red : StripInk::ActiveBorder);
        }
        QCOMPARE(s.barva, 1 - barva);
    }
};

QTEST_GUILESS_MAIN(TestRules)
#include "tst_rules.moc"
