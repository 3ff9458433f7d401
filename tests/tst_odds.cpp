#include "game/gamestate.h"
#include "game/lucky10.h"
#include "game/odds.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

// The hypergeometric probability written out again through lgamma, apart
// from the integer arithmetic of the program.
double LogChoose(int n, int k)
{
    return std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0);
}

double Hypergeometric(int hits, int ticked)
{
    if (hits > ticked || hits > 20 || 20 - hits > 80 - ticked)
        return 0.0;
    return std::exp(LogChoose(ticked, hits) + LogChoose(80 - ticked, 20 - hits) - LogChoose(80, 20));
}

bool Near(double actual, double expected, double relative)
{
    return std::abs(actual - expected) <= relative * std::abs(expected);
}

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

Run RunOdds(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(KULOMAT_ODDS_BIN), arguments);
    Run run;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace

class TestOdds : public QObject
{
    Q_OBJECT

private slots:
    void tenOfTenTickedIsOneInAboutNineMillion()
    {
        // C(80, 20) / C(70, 10) = 8 911 711.1757...
        const double p = Lucky10HitProbability(10, 10);
        QVERIFY(Near(p, 1.0 / 8911711.18, 1e-9));
    }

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

    void rowsMatchTheHypergeometricFormula()
    {
        QFETCH(int, ticked);
        const Lucky10Odds odds = ExactLucky10Odds(ticked);
        QCOMPARE(odds.ticked, ticked);
        double sum = 0, rtp = 0, back = 0, profit = 0;
        for (int h = 0; h <= kMaxTicked; ++h) {
            const double p = Hypergeometric(h, ticked);
            const int m = Lucky10PayoutTable[h][ticked];
            QVERIFY2(Near(odds.hitProbability[h], p, 1e-9), qPrintable(QStringLiteral("%1 hits").arg(h)));
            QCOMPARE(Lucky10HitProbability(h, ticked), odds.hitProbability[h]);
            sum += odds.hitProbability[h];
            rtp += p * m;
            back += m >= 1 ? p : 0.0;
            profit += m >= 2 ? p : 0.0;
        }
        QVERIFY(std::abs(sum - 1.0) < 1e-12);
        QVERIFY(Near(odds.returnToPlayer, rtp, 1e-9));
        QVERIFY(Near(odds.stakeBackChance, back, 1e-9));
        QVERIFY(Near(odds.profitChance, profit, 1e-9));
    }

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
        // The game seeds its generator with the clock's seconds; the same seed
        // must give the same rounds in the simulation.
        ScriptRandom({});
        SetRandomSource({});
        for (int ticked : {1, 4, 10}) {
            SeedRandom(12345 + ticked);
            std::mt19937 generator(12345 + ticked);
            for (int round = 0; round < 200; ++round) {
                const Lucky10Draw drawn = DrawLucky10Numbers(NextRandom);
                const int hits = static_cast<int>(std::count_if(drawn.begin(), drawn.end(),
                                                                [ticked](int n) { return n <= ticked; }));
                const Lucky10Tally tally = SimulateLucky10(ticked, 1, generator);
                QCOMPARE(tally.rounds, std::uint64_t(1));
                QCOMPARE(tally.hitCounts[hits], std::uint64_t(1));
            }
        }
        SeedRandom(777);
        std::mt19937 generator(777);
        for (int round = 0; round < 200; ++round) {
            // Each one-round simulation bets on 0 first.
            const bool hit = NextRandom() % 10 == 0;
            QCOMPARE(SimulateOneInTen(1, generator).hits, std::uint64_t(hit ? 1 : 0));
        }
    }

    void simulationDependsOnlyOnRoundsAndSeed()
    {
        const Simulation oneThread = SimulateAll(2000, 99, 1);
        const Simulation twoThreads = SimulateAll(2000, 99, 2);
        for (int t = 1; t <= kMaxTicked; ++t) {
            std::mt19937 generator = SimulationGenerator(99, t);
            const Lucky10Tally alone = SimulateLucky10(t, 2000, generator);
            QCOMPARE(oneThread.lucky10[t].hitCounts, alone.hitCounts);
            QCOMPARE(twoThreads.lucky10[t].hitCounts, alone.hitCounts);
        }
        QCOMPARE(oneThread.oneInTen.hits, twoThreads.oneInTen.hits);
        QCOMPARE(oneThread.oneInTen.rounds, std::uint64_t(2000));
    }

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
                const double tolerance = 5 * std::sqrt(n * p * (1 - p)) + 2;
                QVERIFY2(std::abs(static_cast<double>(tally.hitCounts[h]) - expected) <= tolerance,
                         qPrintable(QStringLiteral("%1 ticked, %2 hits: %3 rounds, expected %4")
                                        .arg(t).arg(h).arg(tally.hitCounts[h]).arg(expected)));
            }
            const double se = odds.returnStdDev / std::sqrt(n);
            QVERIFY2(std::abs(tally.ReturnToPlayer() - odds.returnToPlayer) <= 5 * se,
                     qPrintable(QStringLiteral("%1 ticked: RTP %2").arg(t).arg(tally.ReturnToPlayer())));
        }
        const OneInTenOdds oneInTen = ExactOneInTenOdds();
        QVERIFY(std::abs(simulation.oneInTen.ReturnToPlayer() - 1.0) <= 5 * oneInTen.returnStdDev / std::sqrt(n));
        QCOMPARE(simulation.oneInTen.ReturnToPlayer(), 10 * simulation.oneInTen.HitFrequency());
    }

    void helpExplainsAndSucceeds()
    {
        const Run run = RunOdds({QStringLiteral("--help")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.contains(QStringLiteral("--simulate N")));
        QVERIFY(run.out.contains(QStringLiteral("expected amount paid back per 1 staked")));
    }

    void reportShowsTheJackpotOdds()
    {
        const Run run = RunOdds({});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.err.isEmpty());
        QVERIFY(run.out.contains(QRegularExpression(QStringLiteral("1 in +8 911 711\\.18"))));
        QVERIFY(!run.out.contains(QStringLiteral("observed")));
    }

    void badArgumentsExitWithTwo_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown") << QStringList{"--fast"} << "unknown argument '--fast'";
        QTest::newRow("missing N") << QStringList{"--simulate"} << "--simulate needs";
        QTest::newRow("text N") << QStringList{"--simulate", "many"} << "not 'many'";
        QTest::newRow("negative N") << QStringList{"--simulate", "-5"} << "not '-5'";
        QTest::newRow("zero N") << QStringList{"--simulate=0"} << "not '0'";
        QTest::newRow("help value") << QStringList{"--help=yes"} << "--help takes no value";
        QTest::newRow("bad seed") << QStringList{"--simulate", "10", "--seed", "4294967296"} << "--seed needs";
        QTest::newRow("seed alone") << QStringList{"--seed", "3"} << "--seed only";
        QTest::newRow("png nowhere") << QStringList{"--png", "/nonexistent/dir/chart.png"} << "cannot write";
    }

    void badArgumentsExitWithTwo()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Run run = RunOdds(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
    }

    void seededSimulationIsPrintedAndRepeatable()
    {
        const QStringList arguments{"--simulate", "1000", "--seed", "7"};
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
        QCOMPARE(raw.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
        const QImage chart(file);
        QVERIFY(chart.width() >= 600 && chart.width() <= 2000);
        QVERIFY(chart.height() >= 400 && chart.height() <= 1500);
        // Bars in the three colours of the legend.
        int navy = 0, green = 0, olive = 0;
        for (int y = 0; y < chart.height(); ++y) {
            for (int x = 0; x < chart.width(); ++x) {
                const QRgb pixel = chart.pixel(x, y);
                navy += pixel == qRgb(0, 0, 128);
                green += pixel == qRgb(0, 128, 0);
                olive += pixel == qRgb(128, 128, 0);
            }
        }
        QVERIFY(navy > 5000 && green > 2000 && olive > 1000);
    }
};

QTEST_GUILESS_MAIN(TestOdds)
#include "tst_odds.moc"
