// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A round of "Šťastných 10" played through Losuj: the guard on the number of
// ticks, the draw, the hits, the payout, the strip and the settlement, as the
// player sees them.

#include "testsupport.h"

#include "draws.h"

#include "mainwindow/lucky10.h"
#include "toolkit/colors.h"

#include <QPushButton>

#include <algorithm>

namespace {

using Numbers = QVector<int>;

// Scripts the generator so that the round draws exactly these numbers.
void ScriptDraw(const Numbers &drawn, std::vector<int> after = {})
{
    std::vector<int> values;
    for (int d : drawn)
        values.push_back(d - 1);
    values.insert(values.end(), after.begin(), after.end());
    ScriptRandom(values);
}

// The numbers of DrawWith (draws.h) as the tests here compare them.
Numbers NumbersWith(const QList<QPair<int, int>> &placed = {})
{
    const Lucky10Draw drawn = DrawWith(placed);
    return Numbers(drawn.begin(), drawn.end());
}

void Tick(const Numbers &numbers)
{
    for (int n : numbers)
        Form1->CheckBox(n)->setChecked(true);
}

// Plays one round as the player does: "Losuj" in "Šťastných 10".
void PlayRound(const Numbers &drawn)
{
    ScriptDraw(drawn);
    Form1->Button8Click();
}

// Everything a Lucky-10 round may not touch when it is refused, and the
// pieces no Lucky-10 round touches at all.
struct Snapshot
{
    TGameState state;
    QStringList strip;
    QList<QColor> stripColors;
    QStringList labels;
    QList<bool> hidden;
    QStringList grid;

    static Snapshot Now()
    {
        Snapshot s{GameState, {}, {}, {}, {}, {}};
        for (int p = 1; p <= kDrawnNumbers; ++p) {
            s.strip << Form1->StripLabel(p)->caption();
            s.stripColors << Form1->StripLabel(p)->fontColor();
        }
        for (TLabel *label : {Form1->Label3, Form1->Label5, Form1->Label27, Form1->Label28, Form1->Label30,
                             Form1->Label35})
            s.labels << label->caption() + QLatin1Char(' ') + label->fontColor().name();
        for (QWidget *w : std::initializer_list<QWidget *>{Form1->Image1, Form1->Image2, Form1->Image3,
                                                            Form1->Image4, Form1->Image5, Form1->Image6,
                                                            Form1->Image7, Form1->Image8, Form1->Label35})
            s.hidden << w->isHidden();
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 10; ++column)
                s.grid << Form1->StringGrid1->cell(column, row);
        return s;
    }
};

bool SameState(const TGameState &a, const TGameState &b)
{
    return a.pocet == b.pocet && std::equal(a.tipy, a.tipy + 80, b.tipy) && a.hra == b.hra && a.vyh == b.vyh
           && a.proh == b.proh && a.konto == b.konto && a.zisk == b.zisk && a.pozice == b.pozice
           && a.barva == b.barva && std::equal(a.cetnost, a.cetnost + 10, b.cetnost) && a.sazka == b.sazka
           && a.vyhra == b.vyhra && a.tazene == b.tazene && a.volba == b.volba;
}

// The colour a strip position without a hit shows for the given phase.
QColor Plain(int position, int barva)
{
    return (position % 2 == 1) == (barva == 0) ? clRed : clActiveBorder;
}

} // namespace

class TestLucky10 : public QObject
{
    Q_OBJECT

    std::unique_ptr<Session> session;

private slots:
    void init()
    {
        session = std::make_unique<Session>();
        Form1->Button5Click();
    }
    void cleanup() { session.reset(); }

    // ---- the round ----

    void refusedRoundChangesNothing_data()
    {
        QTest::addColumn<bool>("afterRound");
        QTest::addColumn<Numbers>("ticked");
        QTest::newRow("nothing ticked") << false << Numbers{};
        QTest::newRow("eleven ticked") << false << Numbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        QTest::newRow("eleven ticked after a round") << true << Numbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        QTest::newRow("cleared after a round") << true << Numbers{};
    }
    // With fewer than 1 or more than 10 ticked numbers the round only warns, from the main window.
    void refusedRoundChangesNothing()
    {
        QFETCH(bool, afterRound);
        QFETCH(Numbers, ticked);
        if (afterRound) {
            Tick({1, 2});
            PlayRound(NumbersWith({{3, 1}}));
            Form1->SpeedButton3->click();
        }
        Tick(ticked);
        Form1->CSpinEdit1->setValue(200);
        GameState.sazka = 30;   // an earlier stake, which the refused round keeps
        const Snapshot before = Snapshot::Now();
        ScriptRandom({12});

        BoxAnswerer watcher;
        bool enabledWhileUp = false;
        watcher.onModal = [&](QWidget *) {
            enabledWhileUp = Form1->Button8->isEnabled() && Form1->CSpinEdit1->isEnabled();
        };
        Form1->Button8Click();

        QCOMPARE(watcher.boxes.size(), 1);
        const BoxAnswerer::Box &box = watcher.boxes.first();
        QCOMPARE(box.parent, static_cast<QWidget *>(Form1));
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.text, QStringLiteral("Vybrat můžeš minimálně 1 a maximálně 10 čísel."));
        QCOMPARE(box.title, QStringLiteral("Štastných 10"));
        QVERIFY(enabledWhileUp);

        const Snapshot after = Snapshot::Now();
        QVERIFY(SameState(after.state, before.state));
        QCOMPARE(after.strip, before.strip);
        QCOMPARE(after.stripColors, before.stripColors);
        QCOMPARE(after.labels, before.labels);
        QCOMPARE(after.hidden, before.hidden);
        QCOMPARE(NextRandom(), 12);   // nothing was drawn
    }

    // The stake is taken and Losuj and the stake locked before the draw; both come back after the round.
    void stakeTakenAndControlsLockedBeforeTheDraw()
    {
        Tick({6});
        Form1->CSpinEdit1->setValue(70);
        int calls = 0;
        bool ready = true;
        SetRandomSource([&] {
            ready = ready && GameState.konto == 930 && GameState.sazka == 70 && !Form1->Button8->isEnabled()
                    && !Form1->CSpinEdit1->isEnabled();
            return calls++ + 40;   // draws 41 .. 60
        });
        Form1->Button8Click();
        QCOMPARE(calls, 20);
        QVERIFY(ready);
        QVERIFY(Form1->Button8->isEnabled());
        QVERIFY(Form1->CSpinEdit1->isEnabled());
    }

    void settlement_data()
    {
        QTest::addColumn<Numbers>("ticked");
        QTest::addColumn<Numbers>("drawn");
        QTest::addColumn<int>("balance");
        QTest::addColumn<int>("stake");
        QTest::addColumn<int>("hits");
        QTest::addColumn<int>("konto");
        QTest::addColumn<QString>("zisk");   // Label30
        QTest::addColumn<QString>("vyhra");  // Label35 when won, empty when lost
        const Numbers one{5};
        const Numbers six{1, 2, 3, 4, 5, 6};
        const Numbers ten{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        QTest::newRow("1 ticked, drawn") << one << NumbersWith({{3, 5}}) << 1000 << 100 << 1 << 1100
                                         << QStringLiteral("100") << QStringLiteral("200");
        QTest::newRow("6 ticked, no hit") << six << NumbersWith() << 1000 << 100 << 0 << 1000 << QStringLiteral("0")
                                          << QStringLiteral("100");
        QTest::newRow("10 ticked, no hit") << ten << NumbersWith() << 1000 << 250 << 0 << 1000
                                           << QStringLiteral("0") << QStringLiteral("250");
        QTest::newRow("3 of 3 hit") << Numbers{7, 8, 9} << NumbersWith({{1, 9}, {10, 7}, {20, 8}}) << 1000 << 50 << 3
                                    << 1750 << QStringLiteral("750") << QStringLiteral("800");
        QTest::newRow("1 ticked, no hit") << one << NumbersWith() << 1000 << 100 << 0 << 900 << QStringLiteral("-100")
                                          << QString();
        QTest::newRow("5 ticked, no hit") << Numbers{1, 2, 3, 4, 5} << NumbersWith() << 1000 << 40 << 0 << 960
                                          << QStringLiteral("-40") << QString();
        QTest::newRow("2 of 4 hit, pays nothing") << Numbers{1, 2, 3, 4} << NumbersWith({{2, 4}, {19, 1}}) << 1000
                                                  << 100 << 2 << 900 << QStringLiteral("-100") << QString();
        QTest::newRow("balance 500, stake 1000, nothing paid")
            << one << NumbersWith() << 500 << 1000 << 0 << -500 << QStringLiteral("-1000") << QString();
        Numbers allTen = NumbersWith();
        for (int p = 1; p <= 10; ++p)
            allTen[2 * p - 1] = p;
        QTest::newRow("10 of 10 hit, stake 1000") << ten << allTen << 1000 << 1000 << 10 << 200000000
                                                  << QStringLiteral("199999000") << QStringLiteral("200000000");
    }
    // The round takes the stake, pays stake times the multiplier and shows the outcome as won or lost.
    void settlement()
    {
        QFETCH(Numbers, ticked);
        QFETCH(Numbers, drawn);
        QFETCH(int, balance);
        QFETCH(int, stake);
        QFETCH(int, hits);
        QFETCH(int, konto);
        QFETCH(QString, zisk);
        QFETCH(QString, vyhra);
        GameState.konto = GameState.zisk = balance;
        Tick(ticked);
        Form1->CSpinEdit1->setValue(stake);
        Form1->Image1->show();
        GameState.pozice = 7;
        GameState.cetnost[4] = 3;
        const Snapshot before = Snapshot::Now();

        PlayRound(drawn);

        const bool won = !vyhra.isEmpty();
        QCOMPARE(GameState.konto, konto);
        QCOMPARE(Form1->Label3->caption(), QString::number(konto));
        QCOMPARE(Form1->Label5->caption(), QString::number(hits));
        QCOMPARE(Form1->Label30->caption(), zisk);
        QCOMPARE(Form1->Label30->fontColor(), won ? clGreen : clRed);
        QCOMPARE(Form1->Label35->isHidden(), !won);
        QCOMPARE(Form1->Label35->caption(), vyhra);   // a lost round leaves the empty caption
        QCOMPARE(Form1->Image8->isHidden(), !(won && hits > 0));
        QCOMPARE(Form1->Image7->isHidden(), won);
        QCOMPARE(GameState.vyh, won ? 1 : 0);
        QCOMPARE(GameState.proh, won ? 0 : 1);
        QCOMPARE(Form1->Label27->caption(), QString::number(GameState.vyh));
        QCOMPARE(Form1->Label28->caption(), QString::number(GameState.proh));
        QCOMPARE(GameState.sazka, stake);
        QCOMPARE(GameState.zisk, GameState.konto);
        QCOMPARE(GameState.vyhra, won ? vyhra.toInt() : 0);
        QCOMPARE(GameState.tazene, drawn.last());

        // Untouched by the round: the pictures of "1 : 10", its strip slot, counts and grid.
        const Snapshot after = Snapshot::Now();
        QCOMPARE(after.hidden.mid(0, 6), before.hidden.mid(0, 6));
        QCOMPARE(after.grid, before.grid);
        QCOMPARE(GameState.pozice, 7);
        QVERIFY(std::equal(GameState.cetnost, GameState.cetnost + 10, before.state.cetnost));
    }

    // Image8 keeps its visibility in a won round without hits; Label35 keeps its caption when hidden by a loss.
    void outcomeAcrossRounds()
    {
        Tick({1, 2, 3, 4, 5, 6});
        Form1->CSpinEdit1->setValue(100);
        struct Round
        {
            Numbers drawn;
            bool won, image8;
            QString label35;
        };
        const Round rounds[] = {
            {NumbersWith({{1, 1}, {2, 2}, {3, 3}}), true, true, QStringLiteral("100")},   // 3 of 6: pays 1
            {NumbersWith(), true, true, QStringLiteral("100")},                           // no hit: still shown
            {NumbersWith({{5, 6}}), false, false, QStringLiteral("100")},                 // 1 of 6: lost
            {NumbersWith(), true, false, QStringLiteral("100")},                          // no hit: still hidden
        };
        int vyh = 0, proh = 0;
        for (const Round &r : rounds) {
            PlayRound(r.drawn);
            (r.won ? vyh : proh)++;
            QCOMPARE(Form1->Image8->isHidden(), !r.image8);
            QCOMPARE(Form1->Image7->isHidden(), r.won);
            QCOMPARE(Form1->Label35->isHidden(), !r.won);
            QCOMPARE(Form1->Label35->caption(), r.label35);
            QCOMPARE(GameState.vyh, vyh);
            QCOMPARE(GameState.proh, proh);
            QCOMPARE(Form1->Label27->caption(), QString::number(vyh));
            QCOMPARE(Form1->Label28->caption(), QString::number(proh));
            QCOMPARE(GameState.zisk, GameState.konto);
        }
        QCOMPARE(GameState.konto, 900);
    }

    void strip_data()
    {
        QTest::addColumn<int>("position");
        QTest::newRow("first") << 1;
        QTest::newRow("seventh") << 7;
        QTest::newRow("twentieth") << 20;
    }
    // The strip shows the draw in order; exactly the hit's position is green, the rest alternate by phase.
    void strip()
    {
        QFETCH(int, position);
        Tick({33});
        const Numbers drawn = NumbersWith({{position, 33}});
        PlayRound(drawn);
        QCOMPARE(Form1->Label5->caption(), QStringLiteral("1"));
        for (int p = 1; p <= kDrawnNumbers; ++p) {
            QCOMPARE(Form1->StripLabel(p)->caption(), QString::number(drawn[p - 1]));
            QCOMPARE(Form1->StripLabel(p)->fontColor(), p == position ? clGreen : Plain(p, 0));
        }
        QCOMPARE(GameState.barva, 1);
    }

    // Each round flips the phase: without hits, odd positions are red, then border grey, then red again.
    void stripPhaseAlternates()
    {
        Tick({1, 2});
        for (int round = 0; round < 3; ++round) {
            QCOMPARE(GameState.barva, round % 2);
            PlayRound(NumbersWith());
            for (int p = 1; p <= kDrawnNumbers; ++p)
                QCOMPARE(Form1->StripLabel(p)->fontColor(), Plain(p, round % 2));
        }
    }

    // A repeated candidate in the round is redrawn for the same position, using one value more.
    void roundRedrawsRepeats()
    {
        Tick({3});
        const Numbers drawn = NumbersWith({{20, 3}});
        std::vector<int> values;
        for (int p = 0; p < kDrawnNumbers; ++p) {
            values.push_back(drawn[p] - 1);
            if (p == 4)
                values.push_back(drawn[2] - 1 + 80);   // the third number again, as a sixth candidate
        }
        values.push_back(777);
        ScriptRandom(values);
        Form1->Button8Click();
        for (int p = 1; p <= kDrawnNumbers; ++p)
            QCOMPARE(Form1->StripLabel(p)->caption(), QString::number(drawn[p - 1]));
        QCOMPARE(GameState.tazene, 3);
        QCOMPARE(Form1->Label5->caption(), QStringLiteral("1"));
        QCOMPARE(NextRandom(), 777);   // 21 values used
    }
};

KULOMAT_TEST_MAIN(TestLucky10)
#include "tst_lucky10.moc"
