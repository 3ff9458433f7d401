// How fast a round is played: one "1 : 10" round and one Lucky-10 round on the
// main window, with every control they update but without the pause after the
// draw, and the bare draw-count-pay path of Lucky 10 without any window.
//
// The window is shown (offscreen), so the updates do what they do on screen:
// mark the changed controls for repainting. The painting itself happens later
// in the event loop and is not part of a round.

#include "testsupport.h"

#include "game/lucky10.h"
#include "game/oneinten.h"
#include "game/payout.h"

#include <QtTest>

#include <cstdint>

namespace {

// A balance no benchmark run can use up: below 10 the draw request would end
// the game, and a round should never come near that.
constexpr int kAmpleBalance = 1 << 30;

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

} // namespace

class BenchRounds : public QObject
{
    Q_OBJECT

private slots:
    void oneInTenRound();
    void lucky10Round();
    void lucky10DrawCountPay();
};

void BenchRounds::oneInTenRound()
{
    Session session;
    session.main()->show();
    session.main()->Button4Click();
    QCoreApplication::processEvents();
    QBENCHMARK {
        GameState.konto = kAmpleBalance;
        PlayOneInTenRound();
    }
    QVERIFY(GameState.vyh + GameState.proh > 0);
}

void BenchRounds::lucky10Round()
{
    Session session;
    session.main()->show();
    session.main()->Button5Click();
    for (int n = 1; n <= kMaxTicked; ++n)
        session.main()->CheckBox(n * 7)->setChecked(true);
    QCOMPARE(GameState.pocet, kMaxTicked);
    QCoreApplication::processEvents();
    QBENCHMARK {
        GameState.konto = kAmpleBalance;
        PlayLucky10Round();
    }
    QVERIFY(GameState.vyh + GameState.proh > 0);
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

KULOMAT_TEST_MAIN(BenchRounds)

#include "bench_rounds.moc"
