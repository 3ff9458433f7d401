// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/oddsprogress.h"
#include "processrun.h"
#include "rules/gamestate.h"
#include "rules/odds.h"
#include "rules/odds_p.h"
#include "rules/rules.h"
#include "prizetable.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <locale.h>
#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The hypergeometric probability written out again through lgamma, apart
// from the integer arithmetic of the program.
double LogChoose(int n, int k)
{
    // lgamma(x + 1) is the natural logarithm of x!, so this is ln(n! / (k! (n - k)!)). It needs 0
    // <= k <= n, which Hypergeometric makes sure of before it calls.
    return std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0);
}

// Chance that exactly `hits` of `ticked` numbers are among the 20 drawn from 80. For one ticked
// number and one hit it is C(1, 1) * C(79, 19) / C(80, 20) = 20/80 = 0.25.
double Hypergeometric(int hits, int ticked)
{
    // Outcomes that cannot happen: more hits than ticked numbers or than drawn ones, or more drawn
    // misses than there are unticked numbers. They return an exact 0.0, and Near then accepts
    // nothing but an exact zero from the program.
    if (hits > ticked || hits > 20 || 20 - hits > 80 - ticked)
        return 0.0;
    // The logarithms are added first and exp is taken once, so the large factors, such as C(80,
    // 20) of about 3.5e18, are never multiplied out.
    return std::exp(LogChoose(ticked, hits) + LogChoose(80 - ticked, 20 - hits) - LogChoose(80, 20));
}

// The tolerance is a fraction of the expected value, so a chance of one in millions is checked as
// strictly as one near 1. With an expected value of 0 the tolerance is 0 as well, and a NaN fails
// the comparison.
bool Near(double actual, double expected, double relative)
{
    return std::abs(actual - expected) <= relative * std::abs(expected);
}

// The exact chances of "Šťastných 10", written out apart from the program:
// of C(80, 20) equally likely draws, C(t, h) C(80 - t, 20 - h) give h hits
// of t ticked numbers. Every such count fits in 64 bits, C(80, 20) being
// 3 535 316 142 212 174 320; the figures are worked out in 128.
using Exact = unsigned __int128;

Exact Choose(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    Exact c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * static_cast<Exact>(n - k + i) / static_cast<Exact>(i);   // C(n - k + i, i), exact at each step
    return c;
}

const Exact kDraws = Choose(80, 20);

Exact Draws(int hits, int ticked)
{
    return Choose(ticked, hits) * Choose(80 - ticked, 20 - hits);
}

// numerator / denominator rounded half up to `decimals` places: "0.250000000".
QString Decimal(Exact numerator, Exact denominator, int decimals)
{
    Exact scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const Exact value = (2 * numerator * scale + denominator) / (2 * denominator);
    QString text = QString::number(static_cast<quint64>(value / scale));
    if (decimals > 0)
        text += u'.' + QString::number(static_cast<quint64>(value % scale)).rightJustified(decimals, u'0');
    return text;
}

// "1 in X" of a chance numerator / denominator: X with two decimals, its
// whole part in groups of three digits separated by single spaces, as
// "8 911 711.18".
QString OneInX(Exact numerator, Exact denominator)
{
    QString x = Decimal(denominator, numerator, 2);
    for (qsizetype at = x.indexOf(u'.') - 3; at > 0; at -= 3)
        x.insert(at, u' ');
    return x;
}

// The variables that choose a locale and a language.
const QStringList kLocaleVariables = {QStringLiteral("LANG"),        QStringLiteral("LANGUAGE"),
                                      QStringLiteral("LC_ALL"),      QStringLiteral("LC_CTYPE"),
                                      QStringLiteral("LC_MESSAGES"), QStringLiteral("LC_NUMERIC")};

// What one run of the tool left behind, with both output streams already decoded to text.
struct Run
{
    // Stays at -1 when the process did not finish, a value that no test expects, so a check of the
    // exit code fails.
    int exitCode = -1;
    QString out;
    QString err;
};

// The tool runs with the locale variables of `locale` alone, such as
// "LANG=cs_CZ.UTF-8", none of the caller's; by default in English, in the C
// locale with UTF-8, whatever the language of the one who runs the test.
Run RunOdds(const QStringList &arguments, const QStringList &locale = {QStringLiteral("LC_ALL=C.UTF-8")})
{
    const ProcessRun process =
        RunProcess(QStringLiteral(KULOMAT_ODDS_BIN), arguments, EnvironmentWith(locale, kLocaleVariables), 120000);
    Run run;
    if (!process.finished)
        return run;
    run.exitCode = process.exitCode;
    // The tool's output is taken as UTF-8 whatever locale the test process has; the Czech texts
    // compared below depend on it.
    run.out = QString::fromUtf8(process.out);
    run.err = QString::fromUtf8(process.err);
    return run;
}

// The observed round counts of a report of --simulate: for each ticked count
// its column "rounds" by hits, and at index 0 the hits of "1 : 10".
using ObservedCounts = std::array<std::vector<std::uint64_t>, kMaxTicked + 1>;

// Reads the report line by line: a heading sets the current ticked count, and the rows after it
// belong to that count until the next heading. The patterns are the English wording, so the report
// has to come from a run in English.
ObservedCounts ObservedRounds(const QString &report)
{
    ObservedCounts counts;
    // The final s is optional because the heading for a single number is in the singular. Both
    // ends are anchored, so a sentence that merely mentions ticked numbers does not change the
    // current count.
    const QRegularExpression heading(QStringLiteral("^(\\d+) ticked numbers?$"));
    // "     2  0.139967...  1 in ...  0.139967214        139 967"
    const QRegularExpression row(QStringLiteral("^ +(\\d+)  \\d\\.\\d{9}  1 in .*\\d\\.\\d{9} +(\\d{1,3}(?: \\d{3})*)$"));
    const QRegularExpression oneInTen(QStringLiteral("observed hit \\d\\.\\d{9} \\((\\d{1,3}(?: \\d{3})*) of "));
    int ticked = 0;
    for (const QString &line : report.split(QLatin1Char('\n'))) {
        if (const auto match = heading.match(line); match.hasMatch()) {
            // Before the first heading the count is 0, and rows are then ignored. The range check
            // in the next branch also keeps the index within the array.
            ticked = match.captured(1).toInt();
        } else if (const auto hit = row.match(line); hit.hasMatch() && ticked >= 1 && ticked <= kMaxTicked) {
            // A row is taken only when its hits equal the number of rows already stored, so the
            // index in the vector is the hit count. A repeated row, or one after a gap, is dropped
            // and shows up later as a wrong size. The digit groups are joined before conversion:
            // "139 967" becomes 139967.
            if (hit.captured(1).toInt() == static_cast<int>(counts[ticked].size()))
                counts[ticked].push_back(hit.captured(2).remove(QLatin1Char(' ')).toULongLong());
        } else if (const auto digit = oneInTen.match(line); digit.hasMatch()) {
            // No heading stores its rows at index 0, which leaves it free for "1 : 10". The count
            // is appended, so a second such line would make the size 2 instead of 1.
            counts[0].push_back(digit.captured(1).remove(QLatin1Char(' ')).toULongLong());
        }
    }
    return counts;
}

// Starts the tool on a simulation too long to finish, its standard error a
// terminal made by `script`, its report not wanted, its locale variables
// those of `locale` alone, as for RunOdds. Through `timeout` in the
// foreground it leads the terminal's session and ends with it when script
// is killed; timeout ends it should the test itself not.
void StartEndlessSimulationOnATerminal(QProcess &process, const QStringList &locale)
{
    process.setProcessEnvironment(EnvironmentWith(locale, kLocaleVariables));
    // The report goes to /dev/null while standard error stays on the terminal. `exec` lets timeout
    // take the place of the shell, with no process in between. The number of rounds is 10^12, the
    // largest that the tool accepts.
    const QString command = QStringLiteral("exec timeout --foreground 600 %1 --simulate 1000000000000 --seed 1 >/dev/null")
                                .arg(QStringLiteral(KULOMAT_ODDS_BIN));
    // Merged, so that a single readAll returns the terminal's text together with anything that
    // script itself complains about.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // -q keeps script's own start and end messages out of the text, which the test needs because
    // it allows no newline there. The typescript file goes to /dev/null, since the text is read
    // from script's standard output.
    process.start(QStringLiteral("script"), {QStringLiteral("-qec"), command, QStringLiteral("/dev/null")});
}

} // namespace

class TestOdds : public QObject
{
    Q_OBJECT

private slots:
    // C(70, 10) of the C(80, 20) draws hold all ten ticked numbers, because the other ten drawn
    // then come from the 70 that are not ticked.
    void tenOfTenTickedIsOneInAboutNineMillion()
    {
        // C(80, 20) / C(70, 10) = 8 911 711.1757...
        const double p = Lucky10HitProbability(10, 10);
        // The rounded 8911711.18 differs from the exact value by about 0.0043, a relative error of
        // about 5e-10, which still fits in the tolerance of 1e-9.
        QVERIFY(Near(p, 1.0 / 8911711.18, 1e-9));
    }

    // The arguments are hits first, then ticked. Both are plain integers, so the compiler would
    // not notice a swap; this unsymmetrical case does.
    void noHitOfTwoTicked()
    {
        // Both ticked numbers among the 60 not drawn: (60 * 59) / (80 * 79).
        QVERIFY(std::abs(Lucky10HitProbability(0, 2) - 0.560126582) < 1e-9);
    }

    void rowsMatchTheHypergeometricFormula_data()
    {
        QTest::addColumn<int>("ticked");
        for (int t = 1; t <= kMaxTicked; ++t)
            QTest::addRow("%d ticked", t) << t;
    }

    // Checks every entry of a row against the separate formula, then works out the summary figures
    // again from that formula and the payout table.
    void rowsMatchTheHypergeometricFormula()
    {
        QFETCH(int, ticked);
        const Lucky10Odds odds = ExactLucky10Odds(ticked);
        QCOMPARE(odds.ticked, ticked);
        double sum = 0, rtp = 0, back = 0, profit = 0;
        // Runs to kMaxTicked, past the ticked count, so the entries for impossible hits are
        // checked too and must be exactly 0.
        for (int h = 0; h <= kMaxTicked; ++h) {
            const double p = Hypergeometric(h, ticked);
            // The payout table is indexed by hits first and by ticked count second, the opposite
            // of the order in which the report is laid out.
            const int m = Lucky10PayoutTable[h][ticked];
            QVERIFY2(Near(odds.hitProbability[h], p, 1e-9), qPrintable(QStringLiteral("%1 hits").arg(h)));
            // The function for a single probability and the full row must give the same figure.
            QCOMPARE(Lucky10HitProbability(h, ticked), odds.hitProbability[h]);
            // The sum takes the program's own probabilities, to show that they cover all outcomes;
            // the three figures below take those of the formula, to stay independent of the
            // program.
            sum += odds.hitProbability[h];
            rtp += p * m;
            // A multiplier of 1 returns just the stake, so it counts as stake back but not as
            // profit; profit starts at 2. With one ticked number the only payout is 2, so both
            // chances are 0.25.
            back += m >= 1 ? p : 0.0;
            profit += m >= 2 ? p : 0.0;
        }
        QVERIFY(std::abs(sum - 1.0) < 1e-12);
        QVERIFY(Near(odds.returnToPlayer, rtp, 1e-9));
        QVERIFY(Near(odds.stakeBackChance, back, 1e-9));
        QVERIFY(Near(odds.profitChance, profit, 1e-9));
    }

    // The multipliers are written out here and not read from Lucky10PayoutTable. A changed payout
    // for these counts therefore fails here, while the formula test above would follow the table
    // and still pass.
    void returnToPlayerOfSmallTickedCounts_data()
    {
        QTest::addColumn<int>("ticked");
        QTest::addColumn<double>("rtp");
        QTest::addColumn<double>("stakeBack");
        // 1 ticked: P(1 hit) = 20/80, multiplier 2.
        QTest::newRow("1") << 1 << 0.5 << 0.25;
        // 2 ticked: P(2 hits) = C(20,2)/C(80,2) = 190/3160, multiplier 8.
        QTest::newRow("2") << 2 << 8.0 * 190 / 3160 << 190.0 / 3160;
        // 3 ticked, over 80*79*78 = 492960 ordered picks: 3 hits 20*19*18 = 6840
        // (multiplier 16), 2 hits 3*20*19*60 = 68400 (multiplier 2).
        QTest::newRow("3") << 3 << (16.0 * 6840 + 2.0 * 68400) / 492960 << (6840.0 + 68400) / 492960;
    }

    void returnToPlayerOfSmallTickedCounts()
    {
        QFETCH(int, ticked);
        QFETCH(double, rtp);
        QFETCH(double, stakeBack);
        // For three ticked numbers the return is (109440 + 136800) / 492960, about 0.4995, and the
        // stake comes back with chance 75240 / 492960, about 0.1526.
        const Lucky10Odds odds = ExactLucky10Odds(ticked);
        QVERIFY(Near(odds.returnToPlayer, rtp, 1e-12));
        QVERIFY(Near(odds.stakeBackChance, stakeBack, 1e-12));
    }

    void oneInTenIsFair()
    {
        const OneInTenOdds odds = ExactOneInTenOdds();
        QCOMPARE(odds.hitProbability, 0.1);
        QVERIFY(Near(odds.returnToPlayer, 1.0, 1e-15));
        // Paid back 10 or 0 around a mean of 1: variance 0.1*81 + 0.9*1 = 9.
        QVERIFY(Near(odds.returnStdDev, 3.0, 1e-12));
    }

    void simulationDrawsLikeTheGame()
    {
        // The game's own draw, from its source of values, given the values of
        // a chunk's stream, must come to the same hits round by round.
        for (int ticked : {1, 4, 10}) {
            SimulationStream game(12345, ticked, 3);
            SetRandomSource([&game] { return game(); });
            TGameState board = TGameState::Start();
            for (int n = 1; n <= ticked; ++n)
                board.tipy[n - 1] = n;
            SimulationStream simulated(12345, ticked, 3);
            for (int round = 0; round < 500; ++round) {
                const Lucky10Draw drawn = DrawLucky10Numbers(NextRandom);
                Lucky10Hits shoda{};
                const int hits = CountLucky10Hits(drawn, board.tipy, shoda);
                const Lucky10Tally tally = SimulateLucky10(ticked, 1, simulated);
                QCOMPARE(tally.rounds, std::uint64_t(1));
                QCOMPARE(tally.hitCounts[hits], std::uint64_t(1));
            }
        }
        SimulationStream game(777, 0, 0);
        SetRandomSource([&game] { return game(); });
        SimulationStream simulated(777, 0, 0);
        for (int round = 0; round < 500; ++round) {
            // Each one-round simulation bets on 0 first.
            const bool hit = OneInTenDigit(NextRandom()) == 0;
            QCOMPARE(SimulateOneInTen(1, simulated).hits, std::uint64_t(hit ? 1 : 0));
        }
        SetRandomSource({});
    }

    // Each chunk has a stream of its own, and the values are the halves of
    // its outputs, the lower first, shifted right by one like the words of
    // the game's generator.
    void streamValuesAreHalvesOfTheOutputs()
    {
        SimulationStream words(5, 2, 9);
        SimulationStream values(5, 2, 9);
        for (int i = 0; i < 100; ++i) {
            const std::uint64_t word = words.NextWord();
            QCOMPARE(values(), static_cast<int>(static_cast<std::uint32_t>(word) >> 1));
            QCOMPARE(values(), static_cast<int>(word >> 33));
        }
        // Another seed, part or chunk: another stream.
        const std::uint64_t first = SimulationStream(5, 2, 9).NextWord();
        QVERIFY(SimulationStream(6, 2, 9).NextWord() != first);
        QVERIFY(SimulationStream(5, 3, 9).NextWord() != first);
        QVERIFY(SimulationStream(5, 2, 10).NextWord() != first);
    }

    // The same rounds and seed give the same counts on any number of
    // threads: those of the chunks played one after another, each from its
    // own stream, the last one shorter.
    void simulationDependsOnlyOnRoundsAndSeed()
    {
        constexpr std::uint64_t rounds = kSimulationChunk + 12345;
        const Simulation oneThread = SimulateAll(rounds, 99, 1);
        const Simulation threeThreads = SimulateAll(rounds, 99, 3);
        const Simulation manyThreads = SimulateAll(rounds, 99, 40);
        QCOMPARE(oneThread.threads, 1u);
        QCOMPARE(threeThreads.threads, 3u);
        QCOMPARE(manyThreads.threads, 22u);   // one for each chunk
        for (int t = 1; t <= kMaxTicked; ++t) {
            SimulationStream first(99, t, 0);
            SimulationStream second(99, t, 1);
            const Lucky10Tally a = SimulateLucky10(t, kSimulationChunk, first);
            const Lucky10Tally b = SimulateLucky10(t, 12345, second);
            for (int h = 0; h <= kMaxTicked; ++h) {
                QCOMPARE(oneThread.lucky10[t].hitCounts[h], a.hitCounts[h] + b.hitCounts[h]);
                QCOMPARE(threeThreads.lucky10[t].hitCounts[h], oneThread.lucky10[t].hitCounts[h]);
                QCOMPARE(manyThreads.lucky10[t].hitCounts[h], oneThread.lucky10[t].hitCounts[h]);
            }
            QCOMPARE(oneThread.lucky10[t].rounds, rounds);
            QCOMPARE(manyThreads.lucky10[t].ticked, t);
        }
        SimulationStream first(99, 0, 0);
        SimulationStream second(99, 0, 1);
        QCOMPARE(oneThread.oneInTen.hits,
                 SimulateOneInTen(kSimulationChunk, first).hits + SimulateOneInTen(12345, second).hits);
        QCOMPARE(threeThreads.oneInTen.hits, oneThread.oneInTen.hits);
        QCOMPARE(manyThreads.oneInTen.hits, oneThread.oneInTen.hits);
        QCOMPARE(oneThread.oneInTen.rounds, rounds);
        QCOMPARE(SimulateAll(10, 99, 0).threads, 1u);
    }

    // Progress is reported on the way, counting up to rounds x 11 with the
    // time since the start, and watching does not change what is played.
    // Reports come about four times a second, so a run of a second or more
    // is likely, not certain, to see some; their number is printed.
    void simulationReportsProgressWithoutChangingTheResult()
    {
        // A small simulation, reporting as often as it can: once at its start
        // and then whenever the calling thread gets its turn.
        constexpr std::uint64_t rounds = 20000;
        constexpr std::uint32_t seed = 31;
        // Ten ticked counts and "1 : 10" make eleven simulations of 20 000 rounds each, 220 000 in
        // all.
        constexpr std::uint64_t total = rounds * 11;
        int calls = 0;
        std::uint64_t lastDone = 0;
        double lastSeconds = 0;
        // Problems are collected and checked after the run, because the QVERIFY macros return from
        // the function they stand in: inside the callback they would leave only the callback, and
        // the test would go on.
        QStringList problems;
        // Keeps the previous report in the captured variables and compares each new one with it.
        // Equal values are allowed, since two reports may come with no round finished between
        // them.
        const auto check = [&](std::uint64_t done, std::uint64_t all, double seconds) {
            ++calls;
            const QString at = QStringLiteral("call %1 (%2 of %3 after %4 s): ").arg(calls).arg(done).arg(all).arg(seconds);
            if (all != total)
                problems << at + QStringLiteral("total is not %1").arg(total);
            if (done > all)
                problems << at + QStringLiteral("more done than in all");
            if (done < lastDone)
                problems << at + QStringLiteral("fewer done than the %1 before").arg(lastDone);
            if (seconds < lastSeconds || seconds < 0)
                problems << at + QStringLiteral("earlier than the %1 s before").arg(lastSeconds);
            // Stored after the comparisons, which need the values of the call before.
            lastDone = done;
            lastSeconds = seconds;
        };
        // An interval of zero asks for a report at every opportunity, which makes it likely that
        // more than the first one is seen in a short run.
        const Simulation watched = SimulateAll(rounds, seed, 1, check, std::chrono::nanoseconds(0));
        qInfo("progress reported %d times, last %llu of %llu rounds after %.3f s", calls,
              static_cast<unsigned long long>(lastDone), static_cast<unsigned long long>(total), lastSeconds);
        // One call is all that can be demanded, the one at the start; how many follow depends on
        // the scheduling of the threads.
        QVERIFY(calls >= 1);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

        // Differs from the watched run in both the missing callback and the number of threads;
        // neither may change a count.
        const Simulation plain = SimulateAll(rounds, seed, 2);
        QCOMPARE(watched.seed, plain.seed);
        for (int t = 1; t <= kMaxTicked; ++t) {
            QCOMPARE(watched.lucky10[t].ticked, t);
            QCOMPARE(watched.lucky10[t].ticked, plain.lucky10[t].ticked);
            QCOMPARE(watched.lucky10[t].rounds, rounds);
            QCOMPARE(watched.lucky10[t].rounds, plain.lucky10[t].rounds);
            QCOMPARE(watched.lucky10[t].hitCounts, plain.lucky10[t].hitCounts);
        }
        QCOMPARE(watched.oneInTen.rounds, rounds);
        QCOMPARE(watched.oneInTen.rounds, plain.oneInTen.rounds);
        QCOMPARE(watched.oneInTen.hits, plain.oneInTen.hits);
    }

    // The seed is fixed, so the outcome is the same at each run: the test does not fail now and
    // then by chance, but a change in how numbers are drawn gives it a new sample.
    void simulationAgreesWithExactOdds()
    {
        constexpr std::uint64_t rounds = 400000;
        const double n = static_cast<double>(rounds);
        const Simulation simulation = SimulateAll(rounds, 7, 2);
        for (int t = 1; t <= kMaxTicked; ++t) {
            const Lucky10Odds odds = ExactLucky10Odds(t);
            const Lucky10Tally &tally = simulation.lucky10[t];
            QCOMPARE(tally.rounds, rounds);
            for (int h = 0; h <= kMaxTicked; ++h) {
                // Five standard deviations of the count, and two rounds more
                // for outcomes expected less than once.
                const double p = odds.hitProbability[h];
                const double expected = n * p;
                // Two examples: one hit of one ticked is expected 100 000 times with a deviation
                // of about 274, so the tolerance is about 1371. Ten of ten is expected about 0.045
                // times, and the tolerance of about 3.06 still lets a few jackpots pass.
                const double tolerance = 5 * std::sqrt(n * p * (1 - p)) + 2;
                QVERIFY2(std::abs(static_cast<double>(tally.hitCounts[h]) - expected) <= tolerance,
                         qPrintable(QStringLiteral("%1 ticked, %2 hits: %3 rounds, expected %4")
                                        .arg(t).arg(h).arg(tally.hitCounts[h]).arg(expected)));
            }
            // The mean of n rounds spreads by the deviation of one round divided by the root of n.
            // For "1 : 10" below that is 3 / 632, so the return may be off by about 0.024.
            const double se = odds.returnStdDev / std::sqrt(n);
            QVERIFY2(std::abs(tally.ReturnToPlayer() - odds.returnToPlayer) <= 5 * se,
                     qPrintable(QStringLiteral("%1 ticked: RTP %2").arg(t).arg(tally.ReturnToPlayer())));
        }
        const OneInTenOdds oneInTen = ExactOneInTenOdds();
        QVERIFY(std::abs(simulation.oneInTen.ReturnToPlayer() - 1.0) <= 5 * oneInTen.returnStdDev / std::sqrt(n));
        // A hit pays back 10 per 1 staked, so the observed return is ten times the observed
        // frequency.
        QCOMPARE(simulation.oneInTen.ReturnToPlayer(), 10 * simulation.oneInTen.HitFrequency());
    }

    // For each ticked count, the rounds by hits against the exact odds: a
    // chi-square test over the counts of hits, those expected fewer than five
    // times pooled with the count below, at the 0.1 % level. The seed is
    // fixed, so the test passes or fails for good; with it the smallest p
    // of the eleven parts is 0.19.
    void simulationPassesAChiSquareTest()
    {
        // The chi-square values that a true distribution exceeds with a
        // chance of 0.1 %, by degrees of freedom.
        constexpr std::array<double, 11> kCritical{0,      10.828, 13.816, 16.266, 18.467, 20.515,
                                                   22.458, 24.322, 26.124, 27.877, 29.588};
        constexpr std::uint64_t rounds = 1'000'000;
        const double n = static_cast<double>(rounds);
        const Simulation simulation = SimulateAll(rounds, 1, std::max(2u, std::thread::hardware_concurrency()));
        for (int t = 1; t <= kMaxTicked; ++t) {
            std::vector<double> observed;
            std::vector<double> expected;
            for (int h = 0; h <= t; ++h) {
                observed.push_back(static_cast<double>(simulation.lucky10[t].hitCounts[h]));
                expected.push_back(n * Hypergeometric(h, t));
            }
            while (expected.back() < 5) {
                observed[observed.size() - 2] += observed.back();
                expected[expected.size() - 2] += expected.back();
                observed.pop_back();
                expected.pop_back();
            }
            double chiSquare = 0;
            for (std::size_t k = 0; k < expected.size(); ++k)
                chiSquare += (observed[k] - expected[k]) * (observed[k] - expected[k]) / expected[k];
            const std::size_t freedom = expected.size() - 1;
            qInfo("%d ticked: chi-square %.3f, %zu degrees of freedom", t, chiSquare, freedom);
            QVERIFY2(chiSquare < kCritical[freedom],
                     qPrintable(QStringLiteral("%1 ticked: chi-square %2 for %3 degrees of freedom")
                                    .arg(t).arg(chiSquare).arg(freedom)));
        }
        const double hits = static_cast<double>(simulation.oneInTen.hits);
        const double chiSquare = (hits - n / 10) * (hits - n / 10) / (n / 10)
                                 + (hits - n / 10) * (hits - n / 10) / (n * 9 / 10);
        qInfo("\"1 : 10\": chi-square %.3f, 1 degree of freedom", chiSquare);
        QVERIFY2(chiSquare < kCritical[1], qPrintable(QString::number(chiSquare)));
    }

    // The counts of a simulation are fixed by N and S: these come from the
    // plain reference bench/odds_reference (300000 2027), written apart from
    // the program, and pass a chi-square test against the exact odds.
    void reportGivesTheCountsOfTheStream()
    {
        const std::array<std::vector<std::uint64_t>, kMaxTicked + 1> expected{{
            {29956},
            {224893, 75107},
            {168218, 113649, 18133},
            {124790, 129145, 41837, 4228},
            {92477, 129782, 63845, 12972, 924},
            {68055, 121927, 80908, 25237, 3662, 211},
            {50079, 109274, 92024, 39070, 8612, 907, 34},
            {36274, 94805, 97908, 52549, 15683, 2548, 226, 7},
            {26635, 79916, 98637, 64134, 24349, 5551, 727, 51, 0},
            {18961, 66114, 95195, 73941, 34222, 9699, 1689, 169, 8, 2},
            {13853, 53653, 88793, 80164, 44207, 15276, 3468, 546, 40, 0, 0},
        }};
        const Run run = RunOdds({QStringLiteral("--simulate"), QStringLiteral("300000"), QStringLiteral("--seed=2027")});
        QCOMPARE(run.exitCode, 0);
        const ObservedCounts observed = ObservedRounds(run.out);
        for (int t = 0; t <= kMaxTicked; ++t)
            QCOMPARE(observed[t], expected[t]);
    }

    void helpExplainsAndSucceeds()
    {
        const Run run = RunOdds({QStringLiteral("--help")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.contains(QStringLiteral("--simulate N")));
        QVERIFY(run.out.contains(QStringLiteral("expected amount paid back per 1 staked")));
    }

    void helpNamesEveryOption_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--help") << QStringList{u"--help"_s};
        QTest::newRow("-h") << QStringList{u"-h"_s};
    }

    void helpNamesEveryOption()
    {
        QFETCH(QStringList, arguments);
        const Run run = RunOdds(arguments);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.err.isEmpty());
        for (const char *option : {"--simulate", "--seed", "--png", "--help", "-h", "--version", "-v"}) {
            const QRegularExpression named(QStringLiteral("(^|[\\s,])%1\\b").arg(QLatin1String(option)),
                                           QRegularExpression::MultilineOption);
            QVERIFY2(run.out.contains(named), option);
        }
        // The explanation of the figures and of the draw follows the options.
        QVERIFY(run.out.indexOf(QStringLiteral("--png")) < run.out.indexOf(QStringLiteral("Figures:")));
        QVERIFY(run.out.contains(QStringLiteral("seed sequence (S, p, c)")));
        QVERIFY(run.out.contains(QStringLiteral("Exit status: 0 on success, 2 for bad arguments")));
    }

    // Nothing on standard error under any locale, none set at all included.
    void versionIsPrinted_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("locale");
        QTest::newRow("long") << "--version" << "C.UTF-8";
        QTest::newRow("short") << "-v" << "C.UTF-8";
        QTest::newRow("no locale set") << "--version" << "";
        QTest::newRow("C locale") << "--version" << "C";
        QTest::newRow("POSIX locale") << "--version" << "POSIX";
    }

    void versionIsPrinted()
    {
        QFETCH(QString, option);
        QFETCH(QString, locale);
        const Run run = RunOdds({option}, locale.isEmpty() ? QStringList() : QStringList{u"LC_ALL="_s + locale});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QStringLiteral("kulomat-odds 0.7\n"));
        QVERIFY(run.err.isEmpty());
    }

    void reportShowsTheJackpotOdds()
    {
        const Run run = RunOdds({});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.err.isEmpty());
        // The spaces before the figure are column padding and may vary; those inside it separate
        // the thousands.
        QVERIFY(run.out.contains(QRegularExpression(QStringLiteral("1 in +8 911 711\\.18"))));
        // Without --simulate nothing is played, so no observed figures may appear.
        QVERIFY(!run.out.contains(QStringLiteral("observed")));
    }

    // Every figure of the default report, in both languages, against the
    // exact chances worked out here and the prize table as the player sees
    // it: each row of each table, each figure with exactly its decimals,
    // "1 in X" with two and its whole part grouped by single spaces. The
    // heading of each table has the plural form of its count.
    void defaultReportShowsTheExactFigures_data()
    {
        QTest::addColumn<QStringList>("locale");
        QTest::addColumn<QStringList>("headings");   // of the tables of 1 to 10 ticked numbers
        QTest::addColumn<QString>("oneIn");          // the words of "1 in X"
        QStringList english{QStringLiteral("1 ticked number")};
        for (int t = 2; t <= kMaxTicked; ++t)
            english << QStringLiteral("%1 ticked numbers").arg(t);
        QTest::newRow("English") << QStringList{u"LC_ALL=C.UTF-8"_s} << english << "1 in";
        QTest::newRow("Czech") << QStringList{u"LANG=cs_CZ.UTF-8"_s}
                               << QStringList{u"1 tipované číslo"_s,     u"2 tipovaná čísla"_s,    u"3 tipovaná čísla"_s,
                                              u"4 tipovaná čísla"_s,     u"5 tipovaných čísel"_s,  u"6 tipovaných čísel"_s,
                                              u"7 tipovaných čísel"_s,   u"8 tipovaných čísel"_s,  u"9 tipovaných čísel"_s,
                                              u"10 tipovaných čísel"_s}
                               << "1 z";
    }

    void defaultReportShowsTheExactFigures()
    {
        QFETCH(QStringList, locale);
        QFETCH(QStringList, headings);
        QFETCH(QString, oneIn);
        const Run run = RunOdds({}, locale);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        const QStringList lines = run.out.split(u'\n');
        const QString in = QRegularExpression::escape(oneIn);
        // A figure as printed, whatever its format: digits, spaces, a point.
        const QString figure = QStringLiteral("(\\d[\\d ]*\\.\\d+)");
        const QRegularExpression summaryRow(QStringLiteral("^ *(\\d+) +%1 +%1 % +%1 +%2 +%1 +%1 +%2 +%1$")
                                                .arg(figure, in));
        const QRegularExpression tableRow(QStringLiteral("^ +(\\d+) +%1 +%2 +%1 +(\\d+) +%1$").arg(figure, in));
        const QRegularExpression rtpLine(QStringLiteral("^  RTP %1$").arg(figure));

        int summaries = 0;
        for (int t = 1; t <= kMaxTicked; ++t) {
            Exact paid = 0, back = 0, profit = 0;
            for (int h = 0; h <= t; ++h) {
                const int m = PrizeTable::Multiplier(h, t);
                paid += Draws(h, t) * static_cast<Exact>(m);
                back += m >= 1 ? Draws(h, t) : 0;
                profit += m >= 2 ? Draws(h, t) : 0;
            }
            const QStringList summary{QString::number(t),          Decimal(paid, kDraws, 6),
                                      Decimal(100 * (kDraws - paid), kDraws, 2),
                                      Decimal(back, kDraws, 9),    OneInX(back, kDraws),
                                      Decimal(profit, kDraws, 9),  OneInX(profit, kDraws)};
            for (const QString &line : lines) {
                const auto row = summaryRow.match(line);
                if (row.hasMatch() && row.captured(1) == summary.first()) {
                    QCOMPARE(row.capturedTexts().mid(1), summary);
                    ++summaries;
                }
            }

            const qsizetype heading = lines.indexOf(headings.at(t - 1));
            QVERIFY2(heading >= 0, qPrintable(headings.at(t - 1) + QStringLiteral(" missing:\n") + run.out));
            for (int h = 0; h <= t; ++h) {
                const QString &line = lines.value(heading + 2 + h);
                const auto row = tableRow.match(line);
                QVERIFY2(row.hasMatch(), qPrintable(QStringLiteral("%1 ticked, %2 hits: %3").arg(t).arg(h).arg(line)));
                const int m = PrizeTable::Multiplier(h, t);
                const QStringList expected{QString::number(h), Decimal(Draws(h, t), kDraws, 9),
                                           OneInX(Draws(h, t), kDraws), QString::number(m),
                                           Decimal(Draws(h, t) * static_cast<Exact>(m), kDraws, 6)};
                QCOMPARE(row.capturedTexts().mid(1), expected);
            }
            const auto rtp = rtpLine.match(lines.value(heading + 3 + t));
            QVERIFY2(rtp.hasMatch(), qPrintable(lines.value(heading + 3 + t)));
            QCOMPARE(rtp.captured(1), Decimal(paid, kDraws, 6));
        }
        QCOMPARE(summaries, kMaxTicked);

        // "1 : 10": one digit of ten, paid back ten times the stake.
        const QRegularExpression oneInTen(
            QStringLiteral("^  \\S+  %1  %2 (.+?)   RTP %1   .+ %1 %$").arg(figure, in));
        QStringList found;
        for (const QString &line : lines) {
            if (const auto match = oneInTen.match(line); match.hasMatch())
                found << match.capturedTexts().mid(1).join(u'|');
        }
        QCOMPARE(found, QStringList{QStringLiteral("0.100000000|10.00|1.000000|0.00")});
    }

    // The counts of a simulation in the summary line and in the line of
    // "1 : 10", grouped by single spaces and with the plural form of the
    // count: 1 round, 2 rounds; 1 kolo, 2 kola, 5 kol.
    void simulationCountsAreGroupedAndDeclined_data()
    {
        QTest::addColumn<QStringList>("locale");
        QTest::addColumn<QString>("rounds");
        QTest::addColumn<QString>("summary");   // its first line
        QTest::addColumn<QString>("oneInTen");   // the end of the observed line of "1 : 10"
        const QStringList english{u"LC_ALL=C.UTF-8"_s};
        const QStringList czech{u"LANG=cs_CZ.UTF-8"_s};
        const auto englishSummary = [](const char *count) {
            return QStringLiteral("Simulation: seed 1, %1 for each ticked count and of \"1 : 10\",").arg(QLatin1String(count));
        };
        const auto czechSummary = [](const char *count) {
            return QStringLiteral("Simulace: semínko 1, %1 pro každý počet tipovaných čísel i pro „1 : 10“,")
                .arg(QString::fromUtf8(count));
        };
        QTest::newRow("English, 1") << english << "1" << englishSummary("1 round") << "of 1 round)";
        QTest::newRow("English, 2") << english << "2" << englishSummary("2 rounds") << "of 2 rounds)";
        QTest::newRow("English, 100") << english << "100" << englishSummary("100 rounds") << "of 100 rounds)";
        QTest::newRow("English, 100 000") << english << "100000" << englishSummary("100 000 rounds")
                                          << "of 100 000 rounds)";
        // A language without a catalogue reads the English, in its plural forms.
        QTest::newRow("German, 1") << QStringList{u"LANG=de_DE.UTF-8"_s} << "1" << englishSummary("1 round")
                                   << "of 1 round)";
        QTest::newRow("Czech, 1") << czech << "1" << czechSummary("1 kolo") << "z 1 kola)";
        QTest::newRow("Czech, 3") << czech << "3" << czechSummary("3 kola") << "z 3 kol)";
        QTest::newRow("Czech, 5") << czech << "5" << czechSummary("5 kol") << "z 5 kol)";
        QTest::newRow("Czech, 100") << czech << "100" << czechSummary("100 kol") << "z 100 kol)";
        QTest::newRow("Czech, 100 000") << czech << "100000" << czechSummary("100 000 kol") << "z 100 000 kol)";
        QTest::newRow("Czech, 1 000 000") << czech << "1000000" << czechSummary("1 000 000 kol")
                                          << "z 1 000 000 kol)";
    }

    void simulationCountsAreGroupedAndDeclined()
    {
        QFETCH(QStringList, locale);
        QFETCH(QString, rounds);
        QFETCH(QString, summary);
        QFETCH(QString, oneInTen);
        const Run run = RunOdds({QStringLiteral("--simulate"), rounds, QStringLiteral("--seed"), QStringLiteral("1")}, locale);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        const QStringList lines = run.out.split(u'\n');
        QVERIFY2(lines.contains(summary), qPrintable(run.out.left(600)));
        // "(10 046 of 100 000 rounds)": the hits too are grouped.
        const QRegularExpression observed(QStringLiteral("\\((?:0|[1-9]\\d{0,2}(?: \\d{3})*) %1   RTP \\d\\.\\d{6}$")
                                              .arg(QRegularExpression::escape(oneInTen)));
        QVERIFY2(std::count_if(lines.cbegin(), lines.cend(), [&](const QString &line) { return line.contains(observed); }) == 1,
                 qPrintable(run.out.right(400)));
    }

    // The Czech texts as the tool prints them: no line that ends in a
    // one-letter preposition or conjunction, none that parts a number from
    // its unit, no range with "..", no x for times.
    void czechOutputKeepsCzechTypography_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("help") << QStringList{u"--help"_s};
        QTest::newRow("report") << QStringList{};
        QTest::newRow("simulation") << QStringList{u"--simulate"_s, u"1000"_s, u"--seed"_s, u"1"_s};
        QTest::newRow("error") << QStringList{u"--simulate"_s, u"many"_s};
        QTest::newRow("seed error") << QStringList{u"--simulate"_s, u"1"_s, u"--seed"_s, u"-1"_s};
    }

    void czechOutputKeepsCzechTypography()
    {
        QFETCH(QStringList, arguments);
        const Run run = RunOdds(arguments, {QStringLiteral("LANG=cs_CZ.UTF-8")});
        QVERIFY(run.exitCode == 0 || run.exitCode == 2);
        const QString text = run.out + run.err;
        QVERIFY(text.contains(QStringLiteral("č")) || text.contains(QStringLiteral("„")));
        // Capitals count after the end of a sentence: elsewhere they are names, as N.
        static const QRegularExpression lastWord(
            QStringLiteral("(?:^|[\\s(„])[vkszouai]$|(?:^|[.:;!?]\\s+)[VKSZOUAI]$"));
        static const QRegularExpression numberAtEnd(QStringLiteral("\\d$"));
        static const QRegularExpression unitAtStart(QStringLiteral("^\\s*(?:%|\\$|s\\b|min\\b)"));
        static const QRegularExpression dottedRange(QStringLiteral("\\d\\.\\.\\d|\\.\\.[a-z]\\b"));
        static const QRegularExpression timesAsX(QStringLiteral("\\d x \\d|\\d x N\\b"));
        const QStringList lines = text.split(u'\n');
        QStringList mistakes;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString &line = lines.at(i);
            if (line.contains(lastWord))
                mistakes << QStringLiteral("ends in a one-letter word: ") + line;
            if (line.contains(numberAtEnd) && lines.value(i + 1).contains(unitAtStart))
                mistakes << QStringLiteral("number parted from its unit: ") + line;
            if (line.contains(dottedRange))
                mistakes << QStringLiteral("range with \"..\": ") + line;
            if (line.contains(timesAsX))
                mistakes << QStringLiteral("x for times: ") + line;
        }
        QVERIFY2(mistakes.isEmpty(), qPrintable(mistakes.join(u'\n')));
    }

    void badArgumentsExitWithTwo_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown") << QStringList{u"--fast"_s} << u"unknown option '--fast'"_s;
        QTest::newRow("unknown short") << QStringList{u"-x"_s} << u"unknown option '-x'"_s;
        QTest::newRow("unknown beside valid") << QStringList{u"--simulate"_s, u"10"_s, u"--quiet"_s}
                                              << "unknown option '--quiet'";
        QTest::newRow("positional") << QStringList{u"chart.png"_s} << u"unexpected argument 'chart.png'"_s;
        QTest::newRow("positional after --") << QStringList{u"--"_s, u"--simulate"_s} << u"unexpected argument '--simulate'"_s;
        QTest::newRow("missing N") << QStringList{u"--simulate"_s} << u"missing value after '--simulate'"_s;
        QTest::newRow("missing file") << QStringList{u"--png"_s} << u"missing value after '--png'"_s;
        QTest::newRow("text N") << QStringList{u"--simulate"_s, u"many"_s} << u"not 'many'"_s;
        QTest::newRow("negative N") << QStringList{u"--simulate"_s, u"-5"_s} << u"not '-5'"_s;
        QTest::newRow("zero N") << QStringList{u"--simulate=0"_s} << u"not '0'"_s;
        QTest::newRow("fraction N") << QStringList{u"--simulate"_s, u"1.5"_s} << u"not '1.5'"_s;
        QTest::newRow("N over 10^12") << QStringList{u"--simulate"_s, u"1000000000001"_s} << u"not '1000000000001'"_s;
        QTest::newRow("N past 64 bits") << QStringList{u"--simulate"_s, u"99999999999999999999"_s}
                                        << "not '99999999999999999999'";
        QTest::newRow("help value") << QStringList{u"--help=yes"_s} << u"unexpected value after '--help'"_s;
        QTest::newRow("bad seed") << QStringList{u"--simulate"_s, u"10"_s, u"--seed"_s, u"4294967296"_s} << u"--seed needs"_s;
        QTest::newRow("negative seed") << QStringList{u"--simulate"_s, u"10"_s, u"--seed=-1"_s} << u"not '-1'"_s;
        QTest::newRow("seed alone") << QStringList{u"--seed"_s, u"3"_s} << u"--seed only"_s;
        QTest::newRow("empty png") << QStringList{u"--png="_s} << u"--png needs a file name"_s;
        QTest::newRow("png nowhere") << QStringList{u"--png"_s, u"/nonexistent/dir/chart.png"_s} << u"cannot write"_s;
        QTest::newRow("simulate twice") << QStringList{u"--simulate"_s, u"1"_s, u"--simulate"_s, u"2"_s}
                                        << "option --simulate is given more than once";
        QTest::newRow("simulate twice, same N") << QStringList{u"--simulate=5"_s, u"--simulate=5"_s}
                                                << "option --simulate is given more than once";
        QTest::newRow("seed twice") << QStringList{u"--simulate"_s, u"10"_s, u"--seed"_s, u"1"_s, u"--seed"_s, u"2"_s}
                                    << "option --seed is given more than once";
        QTest::newRow("png twice") << QStringList{u"--png"_s, u"a.png"_s, u"--png"_s, u"b.png"_s}
                                   << "option --png is given more than once";
        QTest::newRow("help twice") << QStringList{u"-h"_s, u"--help"_s} << u"option --help is given more than once"_s;
    }

    void badArgumentsExitWithTwo()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Run run = RunOdds(arguments);
        QCOMPARE(run.exitCode, 2);
        // The message is escaped because it may hold characters with a meaning in a pattern, such
        // as the dot in "1.5". With the multiline option ^ matches at the start of any line of
        // standard error.
        const QRegularExpression said(QStringLiteral("^kulomat-odds: .*") + QRegularExpression::escape(message),
                                      QRegularExpression::MultilineOption);
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
        QVERIFY2(run.err.contains(QStringLiteral("kulomat-odds --help")), qPrintable(run.err));
        // This also covers the chart that cannot be written: the tool has to find that out before
        // it prints any of the report.
        QVERIFY(run.out.isEmpty());
    }

    void unwritableChartSaysWhy_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        // The reasons are the system's and Qt's own words for the failure, in
        // English as the tool runs here.
        const locale_t english = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
        // strerror_l with a "C" locale object gives the English text whatever locale the test
        // process runs in, as strerror would not.
        QTest::newRow("no such directory") << "/nonexistent/dir/chart.png" << QString::fromLocal8Bit(strerror_l(ENOENT, english));
        // A regular file stands where the path needs a directory, so the system answers ENOTDIR
        // and not ENOENT.
        QTest::newRow("under a file") << "/proc/self/status/chart.png" << QString::fromLocal8Bit(strerror_l(ENOTDIR, english));
        // The locale is released only after the last strerror_l; the table already holds its own
        // copies of the texts.
        freelocale(english);
        QTest::newRow("a directory") << "/tmp" << "Filename refers to a directory";
    }

    void unwritableChartSaysWhy()
    {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        const Run run = RunOdds({QStringLiteral("--png"), file});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        const QString expected = QStringLiteral("kulomat-odds: cannot write the PNG file '%1': %2").arg(file, reason);
        QVERIFY2(run.err.contains(expected), qPrintable(run.err));
    }

    // The texts follow the locale that the environment names, whether or
    // not it is installed: Czech for a Czech one, English for any other.
    // The first line of what the tool writes tells which.
    void speaksTheLanguageOfTheLocale_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("locale");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("firstLine");   // of standard output, or of standard error on an error
        const QString english = QStringLiteral("Kulomat: what are my odds?");
        const QString czech = QStringLiteral("Kulomat: jaké mám šance?");
        QTest::newRow("report, C") << QStringList() << QStringList{u"LC_ALL=C"_s} << 0 << english;
        QTest::newRow("report, no locale") << QStringList() << QStringList() << 0 << english;
        QTest::newRow("report, English") << QStringList() << QStringList{u"LANG=en_US.UTF-8"_s} << 0 << english;
        QTest::newRow("report, LC_ALL Czech") << QStringList() << QStringList{u"LC_ALL=cs_CZ.UTF-8"_s} << 0 << czech;
        QTest::newRow("report, LANG Czech") << QStringList() << QStringList{u"LANG=cs_CZ.UTF-8"_s} << 0 << czech;
        QTest::newRow("report, Czech without a region") << QStringList() << QStringList{u"LANG=cs"_s} << 0 << czech;
        QTest::newRow("report, Czech LANG, messages in C")
            << QStringList() << QStringList{u"LANG=cs_CZ.UTF-8"_s, u"LC_MESSAGES=C"_s} << 0 << english;
        QTest::newRow("report, Czech LANG, English first in LANGUAGE")
            << QStringList() << QStringList{u"LANG=cs_CZ.UTF-8"_s, u"LANGUAGE=en:cs"_s} << 0 << english;
        QTest::newRow("report, English LANG, Czech in LANGUAGE")
            << QStringList() << QStringList{u"LANG=en_US.UTF-8"_s, u"LANGUAGE=cs"_s} << 0 << czech;
        QTest::newRow("help, C") << QStringList{u"--help"_s} << QStringList{u"LC_ALL=C"_s} << 0
                                 << "Usage: kulomat-odds [options]";
        QTest::newRow("help, Czech") << QStringList{u"--help"_s} << QStringList{u"LANG=cs_CZ.UTF-8"_s} << 0
                                     << "Použití: kulomat-odds [volby]";
        QTest::newRow("simulation, Czech") << QStringList{u"--simulate"_s, u"10"_s, u"--seed"_s, u"1"_s}
                                           << QStringList{u"LANG=cs_CZ.UTF-8"_s} << 0 << czech;
        // Errors: the tool's own, and the two that Qt's parser words.
        QTest::newRow("unknown option, C") << QStringList{u"--fast"_s} << QStringList{u"LC_ALL=C"_s} << 2
                                           << "kulomat-odds: unknown option '--fast'";
        QTest::newRow("unknown option, Czech") << QStringList{u"--fast"_s} << QStringList{u"LANG=cs_CZ.UTF-8"_s} << 2
                                               << "kulomat-odds: neznámá volba „--fast“";
        QTest::newRow("missing N, Czech") << QStringList{u"--simulate"_s} << QStringList{u"LANG=cs_CZ.UTF-8"_s} << 2
                                          << "kulomat-odds: chybí hodnota za „--simulate“";
        QTest::newRow("help value, Czech") << QStringList{u"--help=yes"_s} << QStringList{u"LANG=cs_CZ.UTF-8"_s} << 2
                                           << "kulomat-odds: neočekávaná hodnota za „--help“";
        QTest::newRow("text N, Czech")
            << QStringList{u"--simulate"_s, u"many"_s} << QStringList{u"LC_ALL=cs_CZ.UTF-8"_s} << 2
            << "kulomat-odds: --simulate vyžaduje počet kol jako celé číslo od 1 do 1000000000000, ne „many“";
        QTest::newRow("seed alone, Czech") << QStringList{u"--seed"_s, u"3"_s} << QStringList{u"LANG=cs_CZ.UTF-8"_s} << 2
                                           << "kulomat-odds: --seed má smysl jen s --simulate N";
        QTest::newRow("png twice, Czech") << QStringList{u"--png"_s, u"a.png"_s, u"--png"_s, u"b.png"_s}
                                          << QStringList{u"LANG=cs_CZ.UTF-8"_s} << 2
                                          << "kulomat-odds: volba --png je zadána vícekrát";
        QTest::newRow("positional, Czech") << QStringList{u"chart.png"_s} << QStringList{u"LANG=cs_CZ.UTF-8"_s} << 2
                                           << "kulomat-odds: neočekávaný argument „chart.png“";
    }

    void speaksTheLanguageOfTheLocale()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, locale);
        QFETCH(int, exitCode);
        QFETCH(QString, firstLine);
        const Run run = RunOdds(arguments, locale);
        QCOMPARE(run.exitCode, exitCode);
        // A successful run writes to standard output, a failed one to standard error; the expected
        // first line belongs to whichever applies.
        const QString &written = exitCode == 0 ? run.out : run.err;
        QCOMPARE(written.section(u'\n', 0, 0), firstLine);
        // Nothing else is said: no warning of a locale that is not installed.
        if (exitCode == 0)
            QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        // An error always says where to read more, in the same language.
        if (exitCode != 0)
            QVERIFY2(run.err.section(u'\n', 1, 1).contains(QStringLiteral("'kulomat-odds --help'"))
                         || run.err.section(u'\n', 1, 1).contains(QStringLiteral("„kulomat-odds --help“")),
                     qPrintable(run.err));
    }

    // A script reads the figures alike in either language: the same numbers
    // in the same format, the decimal point and digits grouped by spaces,
    // and in Czech none of the English words around them.
    void czechReportKeepsTheNumbersOfTheEnglish()
    {
        const QStringList arguments{u"--simulate"_s, u"1000"_s, u"--seed"_s, u"7"_s};
        Run english = RunOdds(arguments, {QStringLiteral("LC_ALL=C")});
        Run czech = RunOdds(arguments, {QStringLiteral("LANG=cs_CZ.UTF-8")});
        QCOMPARE(english.exitCode, 0);
        QCOMPARE(czech.exitCode, 0);
        const QRegularExpression timing(QStringLiteral("[0-9.]+ s\\b"));
        english.out.remove(timing);
        czech.out.remove(timing);
        // The figures with decimals; the texts around them have numbers of
        // their own ("Šťastných 10", "1..80") that each language words alike.
        static const QRegularExpression number(QStringLiteral("\\d+(?: \\d{3})*\\.\\d+"));
        const auto numbers = [](const QString &text) {
            QStringList found;
            for (auto it = number.globalMatch(text); it.hasNext();)
                found << it.next().captured();
            return found;
        };
        const QStringList englishNumbers = numbers(english.out);
        QVERIFY2(englishNumbers.size() > 400, qPrintable(english.out));
        QCOMPARE(numbers(czech.out), englishNumbers);
        QVERIFY(czech.out.contains(QStringLiteral("8 911 711.18")));
        for (const char *word : {"ticked", "observed", "1 in ", "rounds", "house", "stake", "profit", "never", "hit"})
            QVERIFY2(!czech.out.contains(QLatin1String(word)), word);
    }

    // Every message of the tool has its Czech text, and every count its
    // English plural forms. lupdate reads the source again into a copy of
    // each catalogue: a message added or changed there comes out unfinished,
    // one removed as vanished. Each translation keeps the placeholders of its
    // source, and a count has its three Czech forms (1; 2 to 4; 5 and more)
    // or its two English ones (1; other). The English catalogue holds the
    // counts alone.
    void catalogueHasATextForEveryMessage_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<bool>("countsOnly");
        QTest::addColumn<int>("forms");
        QTest::newRow("Czech") << QStringLiteral(KULOMAT_ODDS_CATALOGUE) << false << 3;
        QTest::newRow("English") << QStringLiteral(KULOMAT_ODDS_ENGLISH_CATALOGUE) << true << 2;
    }

    void catalogueHasATextForEveryMessage()
    {
        QFETCH(QString, catalogue);
        QFETCH(bool, countsOnly);
        QFETCH(int, forms);
        QVERIFY2(QFileInfo(QStringLiteral(KULOMAT_LUPDATE)).isExecutable(),
                 "lupdate not found at configure time (make deps)");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString copy = dir.filePath(QFileInfo(catalogue).fileName());
        QVERIFY(QFile::copy(catalogue, copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        QStringList options{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none")};
        if (countsOnly)
            options << QStringLiteral("-pluralonly");
        const ProcessRun lupdate = RunProcess(
            QStringLiteral(KULOMAT_LUPDATE),
            options + QStringLiteral(KULOMAT_ODDS_SOURCES).split(u'|') + QStringList{QStringLiteral("-ts"), copy},
            QProcessEnvironment::systemEnvironment());
        QVERIFY2(lupdate.ok(), lupdate.both().constData());

        QFile file(copy);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        int messages = 0;
        static const QRegularExpression placeholder(QStringLiteral("%[0-9n]"));
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement() || xml.name() != QLatin1String("message"))
                continue;
            ++messages;
            const bool numerus = xml.attributes().value(QStringLiteral("numerus")) == QLatin1String("yes");
            QString source;
            QString type = QStringLiteral("missing");
            QStringList texts;
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    type = xml.attributes().value(QStringLiteral("type")).toString();
                    if (!numerus) {
                        texts << xml.readElementText();
                        continue;
                    }
                    while (xml.readNextStartElement())
                        texts << xml.readElementText();
                } else {
                    xml.skipCurrentElement();
                }
            }
            QVERIFY2(type.isEmpty(), qPrintable(type + QStringLiteral(": ") + source));
            QVERIFY2(numerus || !countsOnly, qPrintable(source));
            QCOMPARE(texts.size(), numerus ? forms : 1);
            QStringList wanted;
            for (auto it = placeholder.globalMatch(source); it.hasNext();)
                wanted << it.next().captured();
            wanted.removeDuplicates();
            for (const QString &text : std::as_const(texts)) {
                QVERIFY2(!text.isEmpty(), qPrintable(QStringLiteral("no text: ") + source));
                for (const QString &mark : std::as_const(wanted))
                    QVERIFY2(text.contains(mark), qPrintable(mark + QStringLiteral(" missing in: ") + text));
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(messages > 0);
    }

    void progressFormat_data()
    {
        QTest::addColumn<qulonglong>("done");
        QTest::addColumn<qulonglong>("total");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("line");
        // With nothing done there is no speed to reckon from, so the line leaves out the time
        // left.
        QTest::newRow("nothing yet") << 0ull << 1100ull << 2.5 << "Simulating: 0 % done";
        // The time left is the time so far multiplied by the rounds left and divided by the rounds
        // done: 10 s * 1 / 1 = 10 s.
        QTest::newRow("half") << 1ull << 2ull << 10.0 << "Simulating: 50 % done, about 10 s left";
        QTest::newRow("minutes") << 1ull << 3ull << 60.0 << "Simulating: 33 % done, about 2 min 00 s left";
        // 185 s * 1 / 2 = 92.5 s, shown as 93 s, that is 1 min 33 s. The percentage is cut
        // instead: 66.7 becomes 66.
        QTest::newRow("rounded second") << 2ull << 3ull << 185.0 << "Simulating: 66 % done, about 1 min 33 s left";
        // 60 s * 99 = 5940 s, that is 1 h 39 min; from an hour on the seconds are left out.
        QTest::newRow("hours") << 1ull << 100ull << 60.0 << "Simulating: 1 % done, about 1 h 39 min left";
        // Unfinished work shows neither 100 % nor 0 s: 99.9 % is cut to 99, and the 0.002 s left
        // are shown as 1 s.
        QTest::newRow("almost done") << 999ull << 1000ull << 2.0 << "Simulating: 99 % done, about 1 s left";
        // The largest total there is, eleven simulations of 10^12 rounds.
        QTest::newRow("a whole run") << 11'000'000'000'000ull << 11'000'000'000'000ull << 7200.0
                                     << "Simulating: 100 % done, about 0 s left";
        // 3 s x (10^5 - 1) = 299 997 s left: 83 h and 1197 s.
        QTest::newRow("long run") << 110'000'000ull << 11'000'000'000'000ull << 3.0
                                  << "Simulating: 0 % done, about 83 h 19 min left";
    }

    void progressFormat()
    {
        QFETCH(qulonglong, done);
        QFETCH(qulonglong, total);
        QFETCH(double, seconds);
        QFETCH(QString, line);
        QCOMPARE(SimulationProgressLine(done, total, seconds), line);
    }

    void progressOnlyOnATerminal_data()
    {
        QTest::addColumn<QStringList>("locale");
        QTest::addColumn<QString>("update");
        QTest::newRow("English") << QStringList{u"LC_ALL=C.UTF-8"_s}
                                 << "Simulating: \\d+ % done, about (\\d+ h \\d\\d min|\\d+ min \\d\\d s|\\d+ s) left";
        QTest::newRow("Czech") << QStringList{u"LANG=cs_CZ.UTF-8"_s}
                               << "Simulace: hotovo \\d+ %, zbývá asi (\\d+ h \\d\\d min|\\d+ min \\d\\d s|\\d+ s)";
    }

    void progressOnlyOnATerminal()
    {
        QFETCH(QStringList, locale);
        QFETCH(QString, update);
        // On a terminal the progress comes once the quiet start is over, a
        // line written over itself, four times a second at the most.
        QProcess terminal;
        QElapsedTimer running;
        // Started before the process, so the measured time is never shorter than the time in which
        // updates could come, and the upper limit below holds on a slow machine too.
        running.start();
        StartEndlessSimulationOnATerminal(terminal, locale);
        // An update counts only once the carriage return of the next one has arrived, so a
        // half-received line is not counted. The lookahead leaves that character in place to begin
        // the next match. The spaces allow for padding that wipes out the rest of a longer line.
        const QRegularExpression updateRe(QStringLiteral("\r(") + update + QStringLiteral(") *(?=\r)"));
        QString shown;
        int updates = 0;
        QDeadlineTimer deadline(120000);
        // Ends at three updates, after two minutes, or when the process has ended by itself,
        // whichever comes first.
        while (updates < 3 && !deadline.hasExpired() && terminal.state() != QProcess::NotRunning) {
            terminal.waitForReadyRead(100);
            shown += QString::fromUtf8(terminal.readAll());
            // The whole text so far is searched again each time, because an update may be split
            // between two reads; so the count starts again from zero.
            updates = 0;
            for (auto it = updateRe.globalMatch(shown); it.hasNext(); it.next())
                ++updates;
        }
        const qint64 elapsed = running.elapsed();
        terminal.kill();
        terminal.waitForFinished(10000);
        QVERIFY2(updates >= 3, qPrintable(shown));
        // At most one update per 250 ms, and one more for the first: 1000 ms allow five.
        QVERIFY2(updates <= elapsed / 250 + 1, qPrintable(QStringLiteral("%1 updates in %2 ms").arg(updates).arg(elapsed)));
        // Each update returns to the start of the same line, so no line end may appear while the
        // simulation runs.
        QVERIFY(!shown.contains(QLatin1Char('\n')));

        // Into a pipe nothing comes, also from a simulation that ran past the
        // quiet start: larger ones are played until one took three seconds.
        double seconds = 0;
        // The rounds grow fourfold, 100 000, 400 000, 1 600 000 and so on, until the report itself
        // states at least three seconds. This adapts the size to the speed of the machine.
        for (qulonglong rounds = 100000; seconds < 3.0; rounds *= 4) {
            const Run piped =
                RunOdds({QStringLiteral("--simulate"), QString::number(rounds), QStringLiteral("--seed=1")}, locale);
            QCOMPARE(piped.exitCode, 0);
            QVERIFY2(piped.err.isEmpty(), qPrintable(piped.err));
            // The time the simulation took, "in 2.4 s on" or "za 2.4 s,".
            const QRegularExpressionMatch took = QRegularExpression(QStringLiteral(" (\\d+\\.\\d) s\\b")).match(piped.out);
            QVERIFY2(took.hasMatch(), qPrintable(piped.out.left(400)));
            seconds = took.captured(1).toDouble();
        }
    }

    void slicedSimulationMatchesTheLibrary()
    {
        // More rounds than one chunk, and a last chunk not a multiple of ten.
        constexpr std::uint64_t rounds = 123457;
        // Runs in the default English locale, which ObservedRounds needs to recognise the lines.
        const Run run = RunOdds({QStringLiteral("--simulate"), QString::number(rounds), QStringLiteral("--seed=4242")});
        QCOMPARE(run.exitCode, 0);
        const ObservedCounts observed = ObservedRounds(run.out);
        // One thread is enough for the comparison, as the counts depend on rounds and seed alone.
        const Simulation expected = SimulateAll(rounds, 4242, 1);
        for (int t = 1; t <= kMaxTicked; ++t) {
            // A table has a row for each hit count from 0 to t, so t + 1 rows. The size is checked
            // first because the loop below indexes by hits.
            QCOMPARE(observed[t].size(), std::size_t(t + 1));
            std::uint64_t sum = 0;
            for (int h = 0; h <= t; ++h) {
                QCOMPARE(observed[t][h], expected.lucky10[t].hitCounts[h]);
                sum += observed[t][h];
            }
            // No round may be lost or played twice where one slice ends and the next begins.
            QCOMPARE(sum, rounds);
        }
        // Exactly one line of the report gives the hits of "1 : 10".
        QCOMPARE(observed[0].size(), std::size_t(1));
        QCOMPARE(observed[0][0], expected.oneInTen.hits);
    }

    // The simulation plays on a thread for each core the tool may run on,
    // as taskset sets them, never more than there are chunks, and says so.
    void simulationUsesTheCoresItMayRunOn_data()
    {
        QTest::addColumn<int>("cores");
        QTest::addColumn<QString>("rounds");
        QTest::addColumn<int>("threads");
        QTest::newRow("one core") << 1 << "300000" << 1;
        QTest::newRow("two cores") << 2 << "300000" << 2;
        QTest::newRow("all cores") << 0 << "300000" << 0;
        QTest::newRow("all cores, 11 chunks") << 0 << "1000" << 11;
    }

    void simulationUsesTheCoresItMayRunOn()
    {
        QFETCH(int, cores);
        QFETCH(QString, rounds);
        QFETCH(int, threads);
        cpu_set_t mask;
        CPU_ZERO(&mask);
        QCOMPARE(sched_getaffinity(0, sizeof mask, &mask), 0);
        QStringList allowed;
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &mask))
                allowed << QString::number(cpu);
        }
        if (cores > allowed.size())
            QSKIP("this test runs on fewer cores");
        const QStringList chosen = cores == 0 ? allowed : allowed.mid(0, cores);
        if (threads == 0)
            threads = std::min(static_cast<int>(chosen.size()), 33);   // 33 chunks of 100 000 rounds
        const ProcessRun run = RunProcess(
            QStringLiteral("taskset"),
            {QStringLiteral("-c"), chosen.join(QLatin1Char(',')), QStringLiteral(KULOMAT_ODDS_BIN),
             QStringLiteral("--simulate"), rounds, QStringLiteral("--seed=3")},
            EnvironmentWith({QStringLiteral("LC_ALL=C.UTF-8")}, kLocaleVariables), 120000);
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        const QString out = QString::fromUtf8(run.out);
        const QString said = threads == 1 ? QStringLiteral(" s on 1 thread.\n") : QStringLiteral(" s on %1 threads.\n").arg(threads);
        QVERIFY2(out.contains(said), qPrintable(out.left(300)));
    }

    void seededSimulationIsPrintedAndRepeatable()
    {
        const QStringList arguments{u"--simulate"_s, u"1000"_s, u"--seed"_s, u"7"_s};
        Run first = RunOdds(arguments);
        Run second = RunOdds(arguments);
        QCOMPARE(first.exitCode, 0);
        QVERIFY(first.out.contains(QStringLiteral("seed 7, 1 000 rounds")));
        QVERIFY(first.out.contains(QStringLiteral("observed")));
        // Only the time taken may differ.
        const QRegularExpression timing(QStringLiteral("played in [0-9.]+ s"));
        QCOMPARE(first.out.remove(timing), second.out.remove(timing));
    }

    void pngChartIsWritten()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("odds.png"));
        const Run run = RunOdds({QStringLiteral("--png"), file});
        QCOMPARE(run.exitCode, 0);
        QFile raw(file);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        // The eight bytes are the PNG signature; reading them directly shows the format of the
        // file, which QImage alone would not, as it can load other formats too.
        QCOMPARE(raw.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
        const QImage chart(file);
        QVERIFY(chart.width() >= 600 && chart.width() <= 2000);
        QVERIFY(chart.height() >= 400 && chart.height() <= 1500);
        // Bars in the three colours of the legend.
        int navy = 0, green = 0, olive = 0;
        // Counts the pixels that have exactly one of the three colours; blended pixels at the
        // edges of letters or bars match none of them.
        for (int y = 0; y < chart.height(); ++y) {
            for (int x = 0; x < chart.width(); ++x) {
                const QRgb pixel = chart.pixel(x, y);
                navy += pixel == qRgb(0, 0, 128);
                green += pixel == qRgb(0, 128, 0);
                olive += pixel == qRgb(128, 128, 0);
            }
        }
        // The minimum counts ask for filled areas: a small sample of each colour in a legend would
        // not be enough.
        QVERIFY(navy > 5000 && green > 2000 && olive > 1000);
    }
};

// Runs under a QCoreApplication without a display; loading a QImage and reading its pixels needs
// no more.
QTEST_GUILESS_MAIN(TestOdds)
#include "tst_odds.moc"
