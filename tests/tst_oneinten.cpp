// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The "1 : 10" game: whole rounds played through Losuj with a scripted
// generator, as the player sees them.

#include "testsupport.h"

#include "mainwindow/oneinten.h"
#include "toolkit/colors.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

TImage *MoodImage(TForm1 *f, int number)
{
    const std::array<TImage *, 6> images = {f->Image1, f->Image2, f->Image3, f->Image4, f->Image5, f->Image6};
    return images.at(static_cast<size_t>(number - 1));
}

// The numbers of the mood pictures that are shown.
QList<int> ShownMoods(TForm1 *f)
{
    QList<int> shown;
    for (int number = 1; number <= 6; ++number)
        if (!MoodImage(f, number)->isHidden())
            shown << number;
    return shown;
}

// "1 : 10" chosen, betting on digit volba with the given stake.
void Choose(TForm1 *f, int volba, int stake)
{
    f->Button4->click();
    f->RadioGroup1->setItemIndex(volba);
    f->CSpinEdit1->setValue(stake);
}

// One round through Losuj with the generator giving value.
void Play(TForm1 *f, int value)
{
    ScriptRandom({value});
    f->Button8->click();
}

QStringList CountsRow(TForm1 *f)
{
    QStringList cells;
    for (int column = 0; column < 10; ++column)
        cells << f->StringGrid1->cell(column, 1);
    return cells;
}

} // namespace

class TestOneInTen : public QObject
{
    Q_OBJECT

private slots:
    // A round draws value % 10, shows it, writes the strip and the count, and
    // settles the stake read from the spinner: profit in Label30, green for
    // a hit and red for a miss, the counter and the mood picture.
    void roundSettlesStake_data()
    {
        QTest::addColumn<int>("volba");
        QTest::addColumn<int>("stake");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("digit");
        QTest::addColumn<int>("konto");
        QTest::addColumn<QString>("profit");
        QTest::addColumn<QColor>("profitColor");
        QTest::addColumn<int>("vyh");
        QTest::addColumn<int>("proh");
        QTest::addColumn<int>("mood");
        QTest::newRow("hit, stake 10") << 7 << 10 << 17 << "7" << 1090 << "90" << clGreen << 1 << 0 << 3;
        QTest::newRow("hit on 0") << 0 << 10 << 2147483640 << "0" << 1090 << "90" << clGreen << 1 << 0 << 3;
        QTest::newRow("miss, stake 1000") << 7 << 1000 << 3 << "3" << 0 << "-1000" << clRed << 0 << 1 << 4;
    }
    void roundSettlesStake()
    {
        QFETCH(int, volba);
        QFETCH(int, stake);
        QFETCH(int, value);
        QFETCH(QString, digit);
        QFETCH(int, konto);
        QFETCH(QString, profit);
        QFETCH(QColor, profitColor);
        QFETCH(int, vyh);
        QFETCH(int, proh);
        QFETCH(int, mood);
        Session s;
        TForm1 *f = s.main();
        Choose(f, volba, stake);
        GameState.sazka = 0;   // the round takes the stake from the spinner

        Play(f, value);

        QCOMPARE(GameState.volba, volba);
        QCOMPARE(GameState.tazene, digit.toInt());
        QCOMPARE(GameState.sazka, stake);
        QCOMPARE(f->Label5->caption(), digit);
        QCOMPARE(f->StripLabel(1)->caption(), digit);
        QCOMPARE(f->StringGrid1->cell(digit.toInt(), 1), QStringLiteral("1"));
        QCOMPARE(GameState.konto, konto);
        QCOMPARE(GameState.zisk, konto);
        QCOMPARE(f->Label3->caption(), QString::number(konto));
        QCOMPARE(f->Label30->caption(), profit);
        QCOMPARE(f->Label30->fontColor(), profitColor);
        QCOMPARE(GameState.vyh, vyh);
        QCOMPARE(GameState.proh, proh);
        QCOMPARE(f->Label27->caption(), QString::number(vyh));
        QCOMPARE(f->Label28->caption(), QString::number(proh));
        QCOMPARE(ShownMoods(f), QList<int>({mood}));
        QVERIFY(!TApplication::instance()->endRequested());
    }

    // The profit shown is against the balance after the previous round.
    void profitIsAgainstPreviousRound()
    {
        Session s;
        TForm1 *f = s.main();
        Choose(f, 4, 10);
        Play(f, 4);
        f->CSpinEdit1->setValue(50);
        Play(f, 5);
        QCOMPARE(GameState.konto, 1040);
        QCOMPARE(f->Label30->caption(), QStringLiteral("-50"));
        QCOMPARE(f->Label30->fontColor(), clRed);
    }

    // Each digit goes to the next of the 20 strip slots: red in the first
    // pass, light grey in the second, red again in the third.
    void stripFillsRingAlternatingColor()
    {
        Session s;
        TForm1 *f = s.main();
        Choose(f, 9, 10);
        for (int round = 1; round <= 41; ++round) {
            const int digit = round % 9;   // never the 9 bet on; a slot's next digit differs
            Play(f, digit);
            const int slot = (round - 1) % 20 + 1;
            const QColor color = ((round - 1) / 20) % 2 == 0 ? clRed : clActiveBorder;
            QCOMPARE(f->StripLabel(slot)->caption(), QString::number(digit));
            QCOMPARE(f->StripLabel(slot)->fontColor(), color);
        }
        QCOMPARE(GameState.pozice, 2);
        QCOMPARE(GameState.barva, 0);
    }

    // The mood picture follows the count of the round's side; a win hides the
    // loss row and the reverse, and exactly one picture is shown after a round.
    void moodPictureFollowsCounts_data()
    {
        QTest::addColumn<QString>("rounds");   // W hit, L miss
        QTest::addColumn<int>("mood");
        QTest::newRow("5 wins") << "WWWWW" << 3;
        QTest::newRow("6th win") << "WWWWWW" << 1;
        QTest::newRow("10 wins") << QString(10, u'W') << 1;
        QTest::newRow("11th win") << QString(11, u'W') << 5;
        QTest::newRow("5 losses") << "LLLLL" << 4;
        QTest::newRow("6th loss") << "LLLLLL" << 2;
        QTest::newRow("10 losses") << QString(10, u'L') << 2;
        QTest::newRow("11th loss") << QString(11, u'L') << 6;
        QTest::newRow("win after 11 losses") << QString(11, u'L') + u'W' << 3;
        QTest::newRow("loss after 11 wins") << QString(11, u'W') + u'L' << 4;
        QTest::newRow("7th win after a loss") << "WWWWWWLW" << 1;
        QTest::newRow("6th loss after a win") << "LLLLLWL" << 2;
    }
    void moodPictureFollowsCounts()
    {
        QFETCH(QString, rounds);
        QFETCH(int, mood);
        Session s;
        TForm1 *f = s.main();
        Choose(f, 5, 10);
        for (QChar round : rounds) {
            Play(f, round == u'W' ? 5 : 6);
            QCOMPARE(ShownMoods(f).size(), 1);
        }
        QCOMPARE(ShownMoods(f), QList<int>({mood}));
        QCOMPARE(GameState.vyh, int(rounds.count(u'W')));
        QCOMPARE(GameState.proh, int(rounds.count(u'L')));
    }

    // The counts row shows "#" after the grid was wiped by Šťastných 10 until a
    // digit comes up again; the count runs on from before the excursion.
    void countsRowSurvivesExcursion()
    {
        Session s;
        TForm1 *f = s.main();
        Choose(f, 0, 10);
        const QStringList hashes(10, QStringLiteral("#"));
        QCOMPARE(CountsRow(f), hashes);
        Play(f, 3);
        Play(f, 13);
        QCOMPARE(f->StringGrid1->cell(3, 1), QStringLiteral("2"));

        f->Button5->click();
        f->Button4->click();
        QCOMPARE(f->StringGrid1->cell(3, 0), QStringLiteral("3"));
        QCOMPARE(CountsRow(f), hashes);

        Play(f, 5);
        QStringList expected = hashes;
        expected[5] = QStringLiteral("1");
        QCOMPARE(CountsRow(f), expected);
        Play(f, 3);
        expected[3] = QStringLiteral("3");
        QCOMPARE(CountsRow(f), expected);
        QCOMPARE(GameState.cetnost[3], 3);
    }

    // A balance of exactly 10 is still played with any stake; the next
    // request below 10 says farewell once, asks to end, and still settles its
    // round. Last: the end request stays for the rest of the process.
    void lowBalanceFarewellStillSettlesRound()
    {
        Session s;
        TForm1 *f = s.main();
        Choose(f, 1, 1000);
        GameState.konto = 10;
        GameState.zisk = 10;
        BoxAnswerer watcher;

        Play(f, 2);
        QVERIFY(watcher.boxes.isEmpty());
        QVERIFY(!TApplication::instance()->endRequested());
        QCOMPARE(GameState.konto, -990);
        QCOMPARE(f->Label3->caption(), QStringLiteral("-990"));

        Play(f, 4);
        QCOMPARE(watcher.boxes.size(), 1);
        QCOMPARE(watcher.boxes.first().title, QStringLiteral("Konec hry"));
        QVERIFY(TApplication::instance()->endRequested());
        QCOMPARE(GameState.proh, 2);
        QCOMPARE(GameState.konto, -1990);
        QCOMPARE(f->Label30->caption(), QStringLiteral("-1000"));
        QCOMPARE(f->Label5->caption(), QStringLiteral("4"));
    }
};

KULOMAT_TEST_MAIN(TestOneInTen)
#include "tst_oneinten.moc"
