// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Choosing a game with the four game buttons, the stake spinner, and the draw
// request: what each handler changes, the pause after a round with its
// hourglass, and the input given during the pause being dropped.

#include "testsupport.h"


#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionSpinBox>

using namespace Qt::StringLiterals;

namespace {

const QString kUnavailable = QStringLiteral("Ještě není naprogramována,\nsnad v příští verzi.");

// Everything on the main window that choosing a game may change.
QStringList Screen(TForm1 *f)
{
    QStringList state;
    state << QStringLiteral("panels %1 %2").arg(f->GroupBox1->isHidden()).arg(f->GroupBox5->isHidden());
    state << QStringLiteral("enabled %1 %2 %3 %4 %5 %6")
                 .arg(f->Button4->isEnabled())
                 .arg(f->Button5->isEnabled())
                 .arg(f->Button6->isEnabled())
                 .arg(f->Button7->isEnabled())
                 .arg(f->Button8->isEnabled())
                 .arg(f->CSpinEdit1->isEnabled());
    state << f->Label3->caption() << f->Label4->caption() << f->Label5->caption() << f->GroupBox2->caption()
          << f->GroupBox3->caption();
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 10; ++column)
            state << f->StringGrid1->cell(column, row);
    for (int slot = 1; slot <= 20; ++slot)
        state << f->StripLabel(slot)->caption();
    return state;
}

QStringList GridRow(TForm1 *f, int row)
{
    QStringList cells;
    for (int column = 0; column < 10; ++column)
        cells << f->StringGrid1->cell(column, row);
    return cells;
}

QPushButton *GameButton(TForm1 *f, int number)
{
    switch (number) {
    case 4: return f->Button4;
    case 5: return f->Button5;
    case 6: return f->Button6;
    default: return f->Button7;
    }
}

// Input as the window system would hand it over later: queued. A click at a
// point of a control, or a key pressed and released on it.
void PostClick(QWidget *target, QPoint at)
{
    const QPointF point(at);
    const QPointF global = target->mapToGlobal(point);
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, point, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, point, global, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
}
void PostKey(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
}

// The point of the spinner's up arrow, where the style draws it.
QPoint StakeUpArrow(QSpinBox *spinner)
{
    QStyleOptionSpinBox option;
    option.initFrom(spinner);
    option.rect = spinner->rect();
    option.subControls = QStyle::SC_All;
    option.frame = spinner->hasFrame();
    option.buttonSymbols = spinner->buttonSymbols();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    return spinner->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, spinner).center();
}

// One piece of input of the table below, given to the main window as the
// player gives it.
void PostInput(TForm1 *f, const QString &input)
{
    if (input == QLatin1String("Losuj click")) {
        PostClick(f->Button8, f->Button8->rect().center());
    } else if (input == QLatin1String("Losuj space")) {
        PostKey(f->Button8, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    } else if (input == QLatin1String("box 12")) {
        PostClick(f->CheckBox(12), QPoint(6, f->CheckBox(12)->height() / 2));
    } else if (input == QLatin1String("Lucky 10 button")) {
        PostClick(f->Button5, f->Button5->rect().center());
    } else if (input == QLatin1String("Konec")) {
        PostClick(f->Button1, f->Button1->rect().center());
    } else if (input == QLatin1String("stake up arrow")) {
        PostClick(f->CSpinEdit1, StakeUpArrow(f->CSpinEdit1));
    } else if (input == QLatin1String("Alt+L")) {
        QWidget *focus = QApplication::focusWidget();
        PostKey(focus ? focus : f, Qt::Key_L, Qt::AltModifier, QStringLiteral("l"));
    } else {
        QFAIL(qPrintable(QStringLiteral("no such input: ") + input));
    }
}

// Records every move of the keyboard focus in the application while alive,
// as "from -> to" by object name, "none" for no widget.
class FocusMoves
{
public:
    FocusMoves()
    {
        connection_ = QObject::connect(qApp, &QApplication::focusChanged, [this](QWidget *from, QWidget *to) {
            moves << QStringLiteral("%1 -> %2").arg(Name(from), Name(to));
        });
    }
    ~FocusMoves() { QObject::disconnect(connection_); }
    FocusMoves(const FocusMoves &) = delete;
    FocusMoves &operator=(const FocusMoves &) = delete;

    QStringList moves;

private:
    static QString Name(QWidget *widget) { return widget ? widget->objectName() : QStringLiteral("none"); }
    QMetaObject::Connection connection_;
};

} // namespace

class TestSelection : public QObject
{
    Q_OBJECT

private slots:
    // "1 : 10" disables itself, opens the digit panel and its captions, and
    // numbers the grid header while leaving the counts row alone;
    // "Šťastných 10" disables itself, opens the board panel and its captions,
    // and fills the whole grid with "#". Both enable the other game, the
    // stake and Losuj, and show the balance.
    void gameButtonSetsUpItsPanel_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("before");        // game button pressed first, 0 for none
        QTest::addColumn<QString>("count");     // written into the counts row's cell 4 before
        QTest::addColumn<int>("balance");
        QTest::addColumn<QString>("heading");   // Label4
        QTest::addColumn<QString>("strip");     // GroupBox2
        QTest::addColumn<QString>("grid");      // GroupBox3
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QStringList>("counts");
        const QStringList hashes(10, QStringLiteral("#"));
        QTest::newRow("1 : 10") << 4 << 0 << "x" << 555 << "vylosováno:" << "Historie generátoru "
                                << "Četnost vylosovaných čísel"
                                << QStringList{u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s}
                                << QStringList{u"#"_s, u"#"_s, u"#"_s, u"#"_s, u"x"_s, u"#"_s, u"#"_s, u"#"_s, u"#"_s, u"#"_s};
        QTest::newRow("Šťastných 10 after 1 : 10") << 5 << 4 << "3" << 730 << "uhodnuto:" << "Tažená čísla "
                                                   << "# # # # #" << hashes << hashes;
    }
    void gameButtonSetsUpItsPanel()
    {
        QFETCH(int, game);
        QFETCH(int, before);
        QFETCH(QString, count);
        QFETCH(int, balance);
        QFETCH(QString, heading);
        QFETCH(QString, strip);
        QFETCH(QString, grid);
        QFETCH(QStringList, header);
        QFETCH(QStringList, counts);
        Session s;
        TForm1 *f = s.main();
        if (before)
            GameButton(f, before)->click();
        f->StringGrid1->setCell(4, 1, count);
        GameState.konto = balance;
        GameButton(f, game)->click();

        const int other = game == 4 ? 5 : 4;
        QCOMPARE(GameState.hra, game - 3);
        QVERIFY(!GameButton(f, game)->isEnabled());
        QVERIFY(GameButton(f, other)->isEnabled());
        QVERIFY(f->CSpinEdit1->isEnabled());
        QVERIFY(f->Button8->isEnabled());
        QCOMPARE(f->GroupBox1->isHidden(), game != 4);
        QCOMPARE(f->GroupBox5->isHidden(), game != 5);
        QCOMPARE(f->Label4->caption(), heading);
        QCOMPARE(f->GroupBox2->caption(), strip);
        QCOMPARE(f->GroupBox3->caption(), grid);
        QCOMPARE(f->Label3->caption(), QString::number(balance));
        QCOMPARE(GridRow(f, 0), header);
        QCOMPARE(GridRow(f, 1), counts);
    }

    // Pressing either playable game shows the unchanged balance again.
    void gameButtonShowsBalanceAgain_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("1 : 10") << 4;
        QTest::newRow("Šťastných 10") << 5;
    }
    void gameButtonShowsBalanceAgain()
    {
        QFETCH(int, button);
        Session s;
        TForm1 *f = s.main();
        f->Label3->setCaption(QStringLiteral("stale"));
        GameState.konto = 1234;
        GameState.zisk = 1234;
        GameButton(f, button)->click();
        QCOMPARE(GameState.konto, 1234);
        QCOMPARE(f->Label3->caption(), QStringLiteral("1234"));
    }

    // Sportka and Keno only record the choice and say, in a box of the main
    // window, that they are not there yet; nothing on the window changes.
    void unavailableGameOnlyTellsSo_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("before");   // game button pressed first, 0 for none
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("hra");
        QTest::newRow("Sportka at start") << 6 << 0 << "Sportka" << 3;
        QTest::newRow("Keno at start") << 7 << 0 << "Keno" << 4;
        QTest::newRow("Sportka after 1 : 10") << 6 << 4 << "Sportka" << 3;
        QTest::newRow("Keno after Šťastných 10") << 7 << 5 << "Keno" << 4;
    }
    void unavailableGameOnlyTellsSo()
    {
        QFETCH(int, button);
        QFETCH(int, before);
        QFETCH(QString, title);
        QFETCH(int, hra);
        Session s;
        TForm1 *f = s.main();
        if (before)
            GameButton(f, before)->click();
        const QStringList screen = Screen(f);
        const TGameState state = GameState;

        BoxAnswerer watcher;
        GameButton(f, button)->click();

        QCOMPARE(watcher.boxes.size(), 1);
        const BoxAnswerer::Box &box = watcher.boxes.first();
        QCOMPARE(box.title, title);
        QCOMPARE(box.text, kUnavailable);
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.parent, static_cast<QWidget *>(f));
        QCOMPARE(box.modality, Qt::ApplicationModal);
        QCOMPARE(GameState.hra, hra);
        QCOMPARE(Screen(f), screen);
        QCOMPARE(GameState.konto, state.konto);
        QCOMPARE(GameState.pozice, state.pozice);
        if (!before) {
            QVERIFY(!f->Button8->isEnabled());
            QVERIFY(!f->CSpinEdit1->isEnabled());
        }
    }

    // The spinner's value becomes the stake as soon as it changes.
    void spinnerSetsStake()
    {
        Session s;
        s.main()->Button4->click();
        s.main()->CSpinEdit1->setValue(370);
        QCOMPARE(GameState.sazka, 370);
        s.main()->CSpinEdit1->setValue(20);
        QCOMPARE(GameState.sazka, 20);
    }

    // The draw request plays the chosen round first and then pauses 500 ms
    // with the result and the hourglass on screen; afterwards Losuj and the
    // spinner are enabled and the arrow cursor is back.
    void drawShowsResultAndHourglassDuringPause()
    {
        Session s;
        TForm1 *f = s.main();
        f->Button4->click();
        f->RadioGroup1->setItemIndex(2);
        ScriptRandom({46});
        QList<int> pauses;
        QStringList duringPause;
        Qt::CursorShape cursorDuringPause = Qt::ArrowCursor;
        SetPauseSleep([&](int ms) {
            pauses << ms;
            duringPause << f->Label5->caption() << f->Label3->caption() << f->Label28->caption();
            cursorDuringPause = f->Button8->cursor().shape();
        });
        f->CSpinEdit1->setEnabled(false);
        f->Button8->click();

        QCOMPARE(pauses, QList<int>({500}));
        QCOMPARE(duringPause, QStringList({u"6"_s, u"990"_s, u"1"_s}));
        QCOMPARE(cursorDuringPause, Qt::WaitCursor);
        QVERIFY(!f->Label27->isHidden());
        QVERIFY(!f->Label28->isHidden());
        QCOMPARE(GameState.proh, 1);
        QVERIFY(f->Button8->isEnabled());
        QVERIFY(f->CSpinEdit1->isEnabled());
        QCOMPARE(f->Button8->cursor().shape(), Qt::ArrowCursor);
    }

    // Without a game that draws, Losuj draws nothing and costs nothing, but
    // still pauses and hands back the arrow cursor.
    void drawWithoutPlayableGameDrawsNothing()
    {
        Session s;
        TForm1 *f = s.main();
        f->Button4->click();
        BoxAnswerer watcher;
        f->Button6->click();
        QCOMPARE(watcher.boxes.size(), 1);
        const QStringList screen = Screen(f);
        const TGameState before = GameState;
        int pauses = 0;
        SetPauseSleep([&](int) { ++pauses; });
        ScriptRandom({7});

        f->Button8->click();

        QCOMPARE(NextRandom(), 7);   // no value consumed
        QCOMPARE(pauses, 1);
        QCOMPARE(Screen(f), screen);
        QCOMPARE(GameState.konto, before.konto);
        QCOMPARE(GameState.tazene, before.tazene);
        QCOMPARE(GameState.pozice, before.pozice);
        QCOMPARE(GameState.vyh + GameState.proh, 0);
        QVERIFY(f->Label5->caption().isEmpty());
        QVERIFY(!f->Label27->isHidden());
        QVERIFY(!f->Label28->isHidden());
        QVERIFY(f->Button8->isEnabled());
        QVERIFY(!f->Button4->isEnabled());
        QCOMPARE(f->Button8->cursor().shape(), Qt::ArrowCursor);
    }

    // Clicks and keys given during the pause are dropped, whatever they are
    // given to, not played afterwards; the same input outside the pause does
    // what it always does.
    void inputDuringPauseIsDropped_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<QString>("afterPause");   // what the player sees once the pause is over
        QTest::addColumn<QString>("afterInput");   // and once the same input is given again
        // rounds played, numbers ticked, game chosen, stake, farewell boxes
        QTest::newRow("Losuj, double click") << 4 << QStringList{u"Losuj click"_s, u"Losuj click"_s}
            << "rounds 1, ticked 0, game 1, stake 10, farewell 0"
            << "rounds 2, ticked 0, game 1, stake 10, farewell 0";
        QTest::newRow("Losuj, space key") << 4 << QStringList{u"Losuj space"_s}
            << "rounds 1, ticked 0, game 1, stake 10, farewell 0"
            << "rounds 2, ticked 0, game 1, stake 10, farewell 0";
        QTest::newRow("a box of the board") << 5 << QStringList{u"box 12"_s}
            << "rounds 1, ticked 1, game 2, stake 10, farewell 0"
            << "rounds 1, ticked 2, game 2, stake 10, farewell 0";
        QTest::newRow("a game button") << 4 << QStringList{u"Lucky 10 button"_s}
            << "rounds 1, ticked 0, game 1, stake 10, farewell 0"
            << "rounds 1, ticked 0, game 2, stake 10, farewell 0";
        QTest::newRow("Konec") << 4 << QStringList{u"Konec"_s}
            << "rounds 1, ticked 0, game 1, stake 10, farewell 0"
            << "rounds 1, ticked 0, game 1, stake 10, farewell 1";
        QTest::newRow("the stake's up arrow") << 4 << QStringList{u"stake up arrow"_s}
            << "rounds 1, ticked 0, game 1, stake 10, farewell 0"
            << "rounds 1, ticked 0, game 1, stake 20, farewell 0";
        // In "1 : 10", where Losuj stays enabled through the round.
        QTest::newRow("Alt+L") << 4 << QStringList{u"Alt+L"_s}
            << "rounds 1, ticked 0, game 1, stake 10, farewell 0"
            << "rounds 2, ticked 0, game 1, stake 10, farewell 0";
    }
    void inputDuringPauseIsDropped()
    {
        QFETCH(int, game);
        QFETCH(QStringList, input);
        QFETCH(QString, afterPause);
        QFETCH(QString, afterInput);
        Session s;
        TForm1 *f = s.main();
        f->show();
        QVERIFY(QTest::qWaitForWindowActive(f));
        GameButton(f, game)->click();
        if (game == 5)
            ClickBox(f, 3);
        BoxAnswerer watcher;
        const auto seen = [&] {
            int farewells = 0;
            for (const BoxAnswerer::Box &box : watcher.boxes)
                farewells += box.title == QLatin1String("Konec hry");
            return QStringLiteral("rounds %1, ticked %2, game %3, stake %4, farewell %5")
                .arg(GameState.vyh + GameState.proh)
                .arg(GameState.pocet)
                .arg(GameState.hra)
                .arg(f->CSpinEdit1->value())
                .arg(farewells);
        };
        ScriptRandom({1, 2, 3, 4});
        bool posted = false;
        SetPauseSleep([&](int) {
            if (posted)
                return;
            posted = true;
            for (const QString &piece : input)
                PostInput(f, piece);
        });

        QTest::mouseClick(f->Button8, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(posted);
        // Alt+L, let through, shows Losuj pressed and plays when it lets it
        // go, a moment later.
        QTRY_VERIFY(!f->Button8->isDown());
        QCOMPARE(seen(), afterPause);

        // The same input given after the pause is handled; of a double click
        // the first click, since the second would fall into the next pause.
        PostInput(f, input.first());
        QTRY_COMPARE(seen(), afterInput);
    }

    // The real pause holds the draw request for half a second.
    void drawRequestPausesHalfASecond()
    {
        Session s(true);
        TForm1 *f = s.main();
        f->Button4->click();
        ScriptRandom({5});
        QElapsedTimer clock;
        clock.start();
        f->Button8->click();
        const qint64 elapsed = clock.elapsed();
        QCOMPARE(GameState.vyh + GameState.proh, 1);
        QVERIFY2(elapsed >= 500, qPrintable(QString::number(elapsed)));
        QVERIFY2(elapsed < 3000, qPrintable(QString::number(elapsed)));
    }

    // A draw leaves the keyboard focus where it was, also in Lucky 10, whose
    // round disables Losuj and the spinner while it plays.
    void drawLeavesTheFocusWhereItWas_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("focused");
        QTest::newRow("1 : 10, Losuj") << 4 << QStringLiteral("Button8");
        QTest::newRow("1 : 10, stake") << 4 << QStringLiteral("CSpinEdit1");
        QTest::newRow("Lucky 10, Losuj") << 5 << QStringLiteral("Button8");
        QTest::newRow("Lucky 10, stake") << 5 << QStringLiteral("CSpinEdit1");
    }
    void drawLeavesTheFocusWhereItWas()
    {
        QFETCH(int, game);
        QFETCH(QString, focused);
        Session s;
        TForm1 *f = s.main();
        f->show();
        QVERIFY(QTest::qWaitForWindowActive(f));
        GameButton(f, game)->click();
        ClickBox(f, 7);
        QWidget *control = f->findChild<QWidget *>(focused);
        control->setFocus();
        QWidget *before = QApplication::focusWidget();
        QVERIFY(before == control || before->parentWidget() == control);

        for (int round = 1; round <= 2; ++round) {
            // Alt+L, the accelerator of Losuj, draws wherever the focus is; it
            // animates the click, so the round runs a moment later.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
            QTRY_COMPARE(GameState.vyh + GameState.proh, round);
            QCOMPARE(QApplication::focusWidget(), before);
        }
        // Space on the focused control goes on doing what it did: another
        // round on Losuj, a tick on nothing else.
        if (focused == QLatin1String("Button8")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QCOMPARE(GameState.vyh + GameState.proh, 3);
            QCOMPARE(GameState.pocet, 1);
        }
    }

    // Choosing a game from the keyboard takes the focus on to Losuj, not to the
    // next game button, where a second Space would choose another game.
    void choosingAGameFromTheKeyboardFocusesLosuj_data()
    {
        QTest::addColumn<int>("game");
        QTest::newRow("1 : 10") << 4;
        QTest::newRow("Šťastných 10") << 5;
    }
    void choosingAGameFromTheKeyboardFocusesLosuj()
    {
        QFETCH(int, game);
        Session s;
        TForm1 *f = s.main();
        f->show();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QCOMPARE(QApplication::focusWidget(), f->Button3);
        for (int tab = 4; tab <= game; ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), GameButton(f, game));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(GameState.hra, game - 3);
        QCOMPARE(QApplication::focusWidget(), f->Button8);
        // Tab from Losuj goes on as laid out: the board in Lucky 10, else Konec.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), game == 5 ? static_cast<QWidget *>(f->CheckBox(1)) : f->Button1);
        // A game chosen with the focus elsewhere leaves the focus alone.
        f->Button3->setFocus();
        GameButton(f, game == 4 ? 5 : 4)->click();
        QCOMPARE(QApplication::focusWidget(), f->Button3);
    }

    // The game button pressed with Space disables itself, and the focus goes
    // from it straight to Losuj, never resting on another control on the way:
    // also where the other game was chosen before and the pressed button is
    // reached with Tab past the disabled one.
    void choosingAGameMovesTheFocusOnce_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("before");   // game chosen first with the mouse, 0 for none
        QTest::addColumn<int>("tabs");     // from techinfo to the game button
        QTest::newRow("1 : 10 first") << 4 << 0 << 1;
        QTest::newRow("Šťastných 10 first") << 5 << 0 << 2;
        QTest::newRow("1 : 10 after Šťastných 10") << 4 << 5 << 1;
        QTest::newRow("Šťastných 10 after 1 : 10") << 5 << 4 << 1;
    }
    void choosingAGameMovesTheFocusOnce()
    {
        QFETCH(int, game);
        QFETCH(int, before);
        QFETCH(int, tabs);
        Session s;
        TForm1 *f = s.main();
        f->show();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QCOMPARE(QApplication::focusWidget(), f->Button3);
        if (before)
            GameButton(f, before)->click();
        QCOMPARE(QApplication::focusWidget(), f->Button3);
        for (int tab = 0; tab < tabs; ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), GameButton(f, game));

        FocusMoves focus;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCoreApplication::processEvents();

        QCOMPARE(GameState.hra, game - 3);
        QVERIFY(!GameButton(f, game)->isEnabled());
        QCOMPARE(focus.moves, QStringList{QStringLiteral("Button%1 -> Button8").arg(game)});
        QCOMPARE(QApplication::focusWidget(), f->Button8);
    }

    // A Lucky-10 round disables Losuj and the spinner while it plays; Losuj
    // keeps the focus through the whole round, disabled and enabled again.
    void focusedLosujKeepsTheFocusThroughALucky10Round()
    {
        Session s;
        TForm1 *f = s.main();
        f->show();
        QVERIFY(QTest::qWaitForWindowActive(f));
        f->Button5->click();
        for (int n = 1; n <= 10; ++n)
            ClickBox(f, n);
        QCOMPARE(GameState.pocet, 10);
        f->Button8->setFocus();
        QCOMPARE(QApplication::focusWidget(), f->Button8);
        bool disabledDuringRound = false;
        QWidget *focusDuringRound = nullptr;
        SetPauseSleep([&](int) {
            disabledDuringRound = !f->Button8->isEnabled() && !f->CSpinEdit1->isEnabled();
            focusDuringRound = QApplication::focusWidget();
        });

        FocusMoves focus;
        QTest::keyClick(f->Button8, Qt::Key_Space);
        QCoreApplication::processEvents();

        QCOMPARE(GameState.vyh + GameState.proh, 1);
        QVERIFY(disabledDuringRound);
        QCOMPARE(focusDuringRound, f->Button8);
        QCOMPARE(focus.moves, QStringList());
        QVERIFY(f->Button8->isEnabled());
        QCOMPARE(QApplication::focusWidget(), f->Button8);
    }

    // A focused control disabled by something else keeps the focus, but Tab
    // still moves it on, to the next control of the tab order that can take it.
    void tabMovesOnFromADisabledFocusedControl_data()
    {
        QTest::addColumn<int>("game");   // 0 for none chosen
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("next");
        QTest::newRow("techinfo at start") << 0 << "Button3" << "Button4";
        QTest::newRow("Losuj in 1 : 10") << 4 << "Button8" << "Button1";
        QTest::newRow("Losuj in Šťastných 10") << 5 << "Button8" << "CheckBox1";
        // The radio group takes the focus on its selected item, "0" at start.
        QTest::newRow("Konec in 1 : 10") << 4 << "Button1" << "RadioGroup1Item0";
    }
    void tabMovesOnFromADisabledFocusedControl()
    {
        QFETCH(int, game);
        QFETCH(QString, focused);
        QFETCH(QString, next);
        Session s;
        TForm1 *f = s.main();
        f->show();
        QVERIFY(QTest::qWaitForWindowActive(f));
        if (game)
            GameButton(f, game)->click();
        auto *control = f->findChild<QWidget *>(focused);
        QVERIFY(control);
        control->setFocus();
        QCOMPARE(QApplication::focusWidget(), control);

        control->setEnabled(false);
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), control);

        // Through the window, as a key from the keyboard arrives.
        QTest::keyClick(f->windowHandle(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }

    // Below a balance of 10 the draw request says farewell and asks to end,
    // and with Sportka chosen no round is played. Last: the end request
    // stays for the rest of the process.
    void lowBalanceWithoutPlayableGameOnlySaysFarewell()
    {
        Session s;
        TForm1 *f = s.main();
        f->Button4->click();
        BoxAnswerer watcher;
        f->Button6->click();
        GameState.konto = 9;
        GameState.zisk = 9;
        ScriptRandom({3});
        QVERIFY(!TApplication::instance()->endRequested());

        f->Button8->click();

        QCOMPARE(watcher.boxes.size(), 2);
        QCOMPARE(watcher.boxes.at(0).title, QStringLiteral("Sportka"));
        QCOMPARE(watcher.boxes.at(1).title, QStringLiteral("Konec hry"));
        QVERIFY(TApplication::instance()->endRequested());
        QCOMPARE(GameState.vyh + GameState.proh, 0);
        QCOMPARE(GameState.konto, 9);
        QCOMPARE(NextRandom(), 3);
        QVERIFY(f->Button8->isEnabled());
        QCOMPARE(f->Button8->cursor().shape(), Qt::ArrowCursor);
    }
};

KULOMAT_TEST_MAIN(TestSelection)
#include "tst_selection.moc"
