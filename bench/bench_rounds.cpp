// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How fast a round is played: one "1 : 10" round and one Lucky-10 round on the
// main window, with every control they update but without the pause after the
// draw; the bare draw-count-pay path of Lucky 10 without any window; and how
// long the prize table and the about window take to open the first time.
//
// The window is shown (offscreen), so the updates do what they do on screen:
// mark the changed controls for repainting and post the events that go with
// it. Between two rounds those events are processed, as the event loop does
// between two clicks of the player, so that they do not pile up; the time
// that takes (the repainting, mostly) is not part of a round, except in the
// rows tagged "with events".

#include "testsupport.h"

#include "mainwindow/lucky10.h"
#include "mainwindow/oneinten.h"
#include "rules/payout.h"

#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

// A balance no benchmark run can use up: below 10 the draw request would end
// the game, and a round should never come near that. It is set once, so that
// the balance shown changes from round to round as in a real game.
constexpr int kAmpleBalance = 1 << 30;

// A measurement is the median of kBatches batches of rounds, each of which
// adds up to at least kBatchNanoseconds: on a busy machine a batch that
// other programs slowed down does not count.
constexpr int kBatches = 5;
constexpr qint64 kBatchNanoseconds = 100'000'000;

volatile long long paidSink = 0;

// A fast generator in place of the game's for the bare path, so that the
// figure is the path's own: xorshift32, values in 0 .. 2^31 - 1.
struct FastRandom
{
    std::uint32_t state = 2463534242u;
    int operator()()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<int>(state >> 1);
    }
};

// Plays batches of rounds and reports the nanoseconds of one round, the
// median over the batches. The events a round posts are processed after it;
// their time counts only when withEvents is set.
void MeasureRounds(const std::function<void()> &round, bool withEvents)
{
    std::vector<double> perRound;
    QElapsedTimer clock;
    for (int batch = 0; batch < kBatches; ++batch) {
        qint64 spent = 0;
        qint64 rounds = 0;
        while (spent < kBatchNanoseconds) {
            clock.start();
            round();
            if (withEvents)
                QCoreApplication::processEvents();
            spent += clock.nsecsElapsed();
            ++rounds;
            if (!withEvents)
                QCoreApplication::processEvents();
        }
        perRound.push_back(double(spent) / double(rounds));
    }
    std::sort(perRound.begin(), perRound.end());
    QTest::setBenchmarkResult(perRound[kBatches / 2], QTest::WalltimeNanoseconds);
}

// Milliseconds from open() until the window it opens has shown its picture
// box: the box's first paint is over once a call queued during it runs.
// open() may run a modal loop; the window is closed once measured.
double MeasureFirstOpen(const std::function<void()> &open, QWidget *window, TImage *picture)
{
    struct PaintWatch : QObject
    {
        QElapsedTimer clock;
        double ms = -1;
        QWidget *window = nullptr;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && ms < 0)
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        if (ms < 0) {
                            ms = double(clock.nsecsElapsed()) / 1e6;
                            window->close();
                        }
                    },
                    Qt::QueuedConnection);
            return false;
        }
    } watch;
    watch.window = window;
    picture->installEventFilter(&watch);
    watch.clock.start();
    open();
    QDeadlineTimer deadline(10000);
    while (watch.ms < 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    picture->removeEventFilter(&watch);
    return watch.ms;
}

} // namespace

class BenchRounds : public QObject
{
    Q_OBJECT

private slots:
    void oneInTenRound_data();
    void oneInTenRound();
    void lucky10Round_data();
    void lucky10Round();
    void lucky10DrawCountPay();
    void firstOpenPrizeTable();
    void firstOpenAbout();
};

void BenchRounds::oneInTenRound_data()
{
    QTest::addColumn<bool>("withEvents");
    QTest::newRow("round") << false;
    QTest::newRow("with events") << true;
}

void BenchRounds::oneInTenRound()
{
    QFETCH(bool, withEvents);
    Session session;
    session.main()->show();
    session.main()->Button4Click();
    QCoreApplication::processEvents();
    GameState.konto = kAmpleBalance;
    MeasureRounds(PlayOneInTenRound, withEvents);
    QVERIFY(GameState.vyh + GameState.proh > 0);
    QVERIFY(GameState.konto >= 10);
}

void BenchRounds::lucky10Round_data()
{
    oneInTenRound_data();
}

void BenchRounds::lucky10Round()
{
    QFETCH(bool, withEvents);
    Session session;
    session.main()->show();
    session.main()->Button5Click();
    for (int n = 1; n <= kMaxTicked; ++n)
        session.main()->CheckBox(n * 7)->setChecked(true);
    QCOMPARE(GameState.pocet, kMaxTicked);
    QCoreApplication::processEvents();
    GameState.konto = kAmpleBalance;
    MeasureRounds(PlayLucky10Round, withEvents);
    QVERIFY(GameState.vyh + GameState.proh > 0);
    QVERIFY(GameState.konto >= 10);
}

void BenchRounds::lucky10DrawCountPay()
{
    int tipy[kBoardNumbers];
    for (int i = 0; i < kBoardNumbers; ++i)
        tipy[i] = (i + 1) % 8 == 0 ? i + 1 : 99;   // 8, 16, .. 80 ticked
    FastRandom next;
    Lucky10Hits shoda{};
    long long paid = 0;
    QBENCHMARK {
        const Lucky10Draw drawn = DrawLucky10Numbers(next);
        const int hits = CountLucky10Hits(drawn, tipy, shoda);
        paid += Lucky10Multiplier(hits, kMaxTicked);
    }
    // The sum leaves the loop, so the compiler cannot drop the rounds.
    paidSink = paid;
}

// The Lucky-10 prize table, opened the first time in this process: only a
// fresh process shows the cost of a first opening, so run.sh starts one for
// each measurement.
void BenchRounds::firstOpenPrizeTable()
{
    Session session;
    session.main()->show();
    QVERIFY(QTest::qWaitForWindowExposed(session.main()));
    // Qt Test may run a benchmark more than once; only the first run opens
    // the window for the first time in this process, and its figure counts.
    static const double ms = MeasureFirstOpen([] { Form1->SpeedButton1Click(); }, Form3, Form3->Image1);
    QVERIFY(ms >= 0);
    QTest::setBenchmarkResult(ms, QTest::WalltimeMilliseconds);
}

// The about window, opened the first time in this process; it is modal, so
// it is measured and closed from inside its own loop.
void BenchRounds::firstOpenAbout()
{
    Session session;
    session.main()->show();
    QVERIFY(QTest::qWaitForWindowExposed(session.main()));
    static const double ms = MeasureFirstOpen([] { Form1->Button3Click(); }, Form4, Form4->Image1);   // as above
    QVERIFY(ms >= 0);
    QTest::setBenchmarkResult(ms, QTest::WalltimeMilliseconds);
}

KULOMAT_TEST_MAIN(BenchRounds)

#include "bench_rounds.moc"
