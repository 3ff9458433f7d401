// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The number board of "Šťastných 10": what ticking and unticking a box keeps
// in GameState and shows under the board, and what "vyčistit" does.

#include "testsupport.h"

#include "toolkit/colors.h"

#include <QImage>
#include <QPushButton>
#include <QRadioButton>

#include <set>

namespace {

enum class Way { Mouse, SpaceBar, Code };

// Changes the state of box n the given way; the mouse and the space bar toggle.
void Toggle(TForm1 *form, int n, Way way)
{
    QCheckBox *box = form->CheckBox(n);
    switch (way) {
    case Way::Mouse:
        ClickBox(form, n);
        break;
    case Way::SpaceBar:
        box->setFocus();
        QVERIFY(box->hasFocus());
        QTest::keyClick(box, Qt::Key_Space);
        break;
    case Way::Code:
        box->setChecked(!box->isChecked());
        break;
    }
}

// What the board keeps: the count, the slots and the count's label.
struct BoardRecord
{
    int pocet;
    std::vector<int> tipy;
    QString caption;
    QColor color;
    std::vector<bool> ticked;

    static BoardRecord Now()
    {
        BoardRecord r{GameState.pocet, std::vector<int>(GameState.tipy, GameState.tipy + 80),
                      Form1->Label33->caption(), Form1->Label33->fontColor(), {}};
        for (int n = 1; n <= 80; ++n)
            r.ticked.push_back(Form1->CheckBox(n)->isChecked());
        return r;
    }
    bool operator==(const BoardRecord &o) const
    {
        return pocet == o.pocet && tipy == o.tipy && caption == o.caption && color == o.color
               && ticked == o.ticked;
    }
};

// The slots of a fresh session: slot 0 holds 98, the others 0.
std::vector<int> StartSlots()
{
    std::vector<int> expected(80, 0);
    expected[0] = 98;
    return expected;
}

// The pixels of a control, as painted now, that have exactly this colour.
int InkOf(QWidget *control, const QColor &color)
{
    const QImage painted = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            count += painted.pixelColor(x, y) == color;
    return count;
}

} // namespace

Q_DECLARE_METATYPE(Way)

class TestBoard : public QObject
{
    Q_OBJECT

    std::unique_ptr<Session> session;

private slots:
    void init()
    {
        session = std::make_unique<Session>();
        Form1->show();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        Form1->Button5->click();
    }
    void cleanup() { session.reset(); }

    void tickAndUntickKeepCountSlotAndLabel_data()
    {
        QTest::addColumn<Way>("way");
        QTest::newRow("mouse") << Way::Mouse;
        QTest::newRow("space bar") << Way::SpaceBar;
        QTest::newRow("setChecked") << Way::Code;
    }
    // Each real change of a box, however made, counts it, fills or empties its slot and relabels the count.
    void tickAndUntickKeepCountSlotAndLabel()
    {
        QFETCH(Way, way);
        std::vector<int> expected = StartSlots();

        Toggle(Form1, 7, way);
        QVERIFY(Form1->CheckBox(7)->isChecked());
        expected[6] = 7;
        QCOMPARE(GameState.pocet, 1);
        QCOMPARE(BoardRecord::Now().tipy, expected);
        QCOMPARE(Form1->Label33->caption(), QStringLiteral("1"));
        QCOMPARE(Form1->Label33->fontColor(), clActiveBorder);

        Toggle(Form1, 7, way);
        QVERIFY(!Form1->CheckBox(7)->isChecked());
        expected[6] = 99;
        QCOMPARE(GameState.pocet, 0);
        QCOMPARE(BoardRecord::Now().tipy, expected);
        QCOMPARE(Form1->Label33->caption(), QStringLiteral("0"));
        QCOMPARE(Form1->Label33->fontColor(), clRed);
    }

    // The count is red above ten and at zero, the border grey from one to ten, in both directions.
    void countColorAroundTheLimit()
    {
        for (int n = 1; n <= 11; ++n) {
            Form1->CheckBox(n * 7)->setChecked(true);
            QCOMPARE(Form1->Label33->caption(), QString::number(n));
            QCOMPARE(Form1->Label33->fontColor(), n > 10 ? clRed : clActiveBorder);
        }
        Form1->CheckBox(14)->setChecked(false);
        QCOMPARE(GameState.pocet, 10);
        QCOMPARE(Form1->Label33->caption(), QStringLiteral("10"));
        QCOMPARE(Form1->Label33->fontColor(), clActiveBorder);
        QCOMPARE(GameState.tipy[13], 99);
        QCOMPARE(GameState.tipy[76], 77);
    }

    // The count is painted in the colour that goes with it: the border
    // grey for one to ten ticked, red for none.
    void countIsPaintedInItsColor()
    {
        Form1->CheckBox(3)->setChecked(true);
        QCOMPARE(Form1->Label33->caption(), QStringLiteral("1"));
        QVERIFY(InkOf(Form1->Label33, clActiveBorder) > 0);
        QCOMPARE(InkOf(Form1->Label33, clRed), 0);
        Form1->CheckBox(3)->setChecked(false);
        QCOMPARE(Form1->Label33->caption(), QStringLiteral("0"));
        QVERIFY(InkOf(Form1->Label33, clRed) > 0);
        QCOMPARE(InkOf(Form1->Label33, clActiveBorder), 0);
    }

    // Setting a box to the state it already has runs nothing.
    void onlyRealChangesRunTheHandler()
    {
        Form1->CheckBox(40)->setChecked(false);
        const BoardRecord empty{0, StartSlots(), QString(), clSilver, std::vector<bool>(80, false)};
        QVERIFY(BoardRecord::Now() == empty);
        Form1->CheckBox(40)->setChecked(true);
        const BoardRecord once = BoardRecord::Now();
        Form1->CheckBox(40)->setChecked(true);
        QVERIFY(BoardRecord::Now() == once);
        QCOMPARE(GameState.pocet, 1);
    }

    // "vyčistit" unticks every ticked box in ascending order and leaves the bookkeeping to their handler.
    void clearUnticksInAscendingOrder()
    {
        const std::set<int> ticked{80, 1, 33, 2, 79, 45, 10, 11, 60, 64, 5, 27};
        for (int n : ticked)
            ClickBox(Form1, n);
        QCOMPARE(GameState.pocet, 12);
        QCOMPARE(Form1->Label33->fontColor(), clRed);

        std::vector<int> order;
        for (int n = 1; n <= 80; ++n)
            connect(Form1->CheckBox(n), &QCheckBox::toggled, Form1, [&order, n] { order.push_back(n); });
        QTest::mouseClick(Form1->SpeedButton3, Qt::LeftButton);

        QCOMPARE(order, std::vector<int>(ticked.begin(), ticked.end()));
        std::vector<int> expected = StartSlots();
        for (int n : ticked)
            expected[n - 1] = 99;
        const BoardRecord cleared{0, expected, QStringLiteral("0"), clRed, std::vector<bool>(80, false)};
        QVERIFY(BoardRecord::Now() == cleared);
    }

    // After a clear the count starts again from nothing: the next tick shows
    // "1" in the border grey, and Losuj plays that one number.
    void countStartsAfreshAfterAClear()
    {
        for (int n : {4, 8, 15})
            ClickBox(Form1, n);
        QTest::mouseClick(Form1->SpeedButton3, Qt::LeftButton);
        QCOMPARE(Form1->Label33->caption(), QStringLiteral("0"));
        QCOMPARE(Form1->Label33->fontColor(), clRed);

        ClickBox(Form1, 15);
        QCOMPARE(Form1->Label33->caption(), QStringLiteral("1"));
        QCOMPARE(Form1->Label33->fontColor(), clActiveBorder);
        // A draw of 15 and 21 to 39: one of one hit pays two stakes.
        std::vector<int> draw{14};
        for (int d = 21; d <= 39; ++d)
            draw.push_back(d - 1);
        ScriptRandom(draw);
        BoxAnswerer watcher;
        Form1->Button8Click();
        QVERIFY(watcher.boxes.isEmpty());
        QCOMPARE(Form1->Label5->caption(), QStringLiteral("1"));
        QCOMPARE(Form1->Label3->caption(), QStringLiteral("1010"));
    }

    // Clearing an empty board changes nothing, not even the empty count label.
    void clearOnEmptyBoardChangesNothing()
    {
        const BoardRecord before = BoardRecord::Now();
        QCOMPARE(before.caption, QString());
        QCOMPARE(before.tipy, StartSlots());
        Form1->SpeedButton3->click();
        QVERIFY(BoardRecord::Now() == before);
    }

    // Ticks stay through rounds of both games and a switch to "1 : 10" and back.
    void ticksSurviveRoundsAndGameSwitch()
    {
        for (int n : {9, 18, 72})
            ClickBox(Form1, n);
        const BoardRecord before = BoardRecord::Now();
        QCOMPARE(before.pocet, 3);

        std::vector<int> draw;
        for (int d = 21; d <= 40; ++d)
            draw.push_back(d - 1);
        ScriptRandom(draw);
        Form1->Button8Click();
        QCOMPARE(GameState.proh, 1);   // the round was played

        Form1->Button4Click();
        Form1->RadioGroup1->setItemIndex(3);
        ScriptRandom({4});
        Form1->Button8Click();
        QCOMPARE(GameState.proh, 2);
        Form1->Button5Click();

        QVERIFY(BoardRecord::Now() == before);
    }
};

KULOMAT_TEST_MAIN(TestBoard)
#include "tst_board.moc"
