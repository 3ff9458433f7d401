// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole program in this process: start-up, the ways it ends and their exit
// status. Each test runs the program's own entry and drives it from a timer
// started when the program builds its application object, which runs once the
// windows are built and the event loop runs.
#include "app/kulomat.h"
#include "boxanswerer.h"
#include "mainwindow/mainwindow.h"
#include "rules/gamestate.h"
#include "scriptrandom.h"
#include "toolkit/application.h"
#include "toolkit/button.h"
#include "toolkit/label.h"
#include "toolkit/pause.h"
#include "toolkit/spinedit.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <vector>

namespace {

struct Run;

// The run whose program is being started, and what it asks of the
// application object once the program has built one.
Run *starting = nullptr;
void StartWatching();
Q_COREAPP_STARTUP_FUNCTION(StartWatching)

// Runs the program; once the four windows exist and the loop runs, `play` is
// called. Message boxes that come up are recorded and answered with OK.
struct Run
{
    std::function<void()> play;
    // The command line after the program's name.
    QByteArrayList arguments;

    QList<BoxAnswerer::Box> boxes;
    int status = -1;

    void start()
    {
        QByteArrayList words = QByteArrayList{"kulomat"} + arguments;
        std::vector<char *> argv;
        for (QByteArray &word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        int argc = int(words.size());
        starting = this;
        // Each run is a new session of the program, as a new process is.
        GameState = TGameState::Start();
        status = RunKulomat(argc, argv.data());
        starting = nullptr;
    }

    void started()
    {
        AnswerBoxesUntilTheEnd(boxes);
        if (play)
            QTimer::singleShot(0, qApp, play);
    }
};

void StartWatching()
{
    if (starting)
        starting->started();
}

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void konecSaysGoodbyeOnceAndEndsWithZero();
    void closingTheWindowEndsAtOnceWithoutBox();
    void lowBalanceEndsAfterTheRoundIsSettled();
    void lowBalanceEndsTheGameWhateverIsChosen_data();
    void lowBalanceEndsTheGameWhateverIsChosen();
    void everySessionStartsAfresh();
    void commandLineChangesNothing();
};

void StartupTest::konecSaysGoodbyeOnceAndEndsWithZero()
{
    // "Konec": one farewell box, then the program ends with status 0.
    Run run;
    run.play = [] {
        QVERIFY(Form1->isVisible());
        Form1->Button1->click();
    };
    run.start();
    QCOMPARE(run.status, 0);
    QCOMPARE(run.boxes.size(), 1);
    QCOMPARE(run.boxes.first().title, QStringLiteral("Konec hry"));
    QCOMPARE(run.boxes.first().icon, QMessageBox::Information);
    QVERIFY(run.boxes.first().text.startsWith(QStringLiteral("Děkuji za vyzkoušení.\nNavštivte prosím ")));
    QVERIFY(!Form1);
}

void StartupTest::closingTheWindowEndsAtOnceWithoutBox()
{
    // Closing the main window by its frame ends the program without a question.
    Run run;
    run.play = [] { Form1->close(); };
    run.start();
    QCOMPARE(run.status, 0);
    QVERIFY(run.boxes.isEmpty());
}

void StartupTest::lowBalanceEndsAfterTheRoundIsSettled()
{
    // Balance 10, stake 1000: the round is played and leaves -990; the next
    // draw shows the farewell once, still settles its round, and the program
    // ends with 0 after the real pause.
    Run run;
    int balanceAfterFirst = 0;
    int lostAfterSecond = 0;
    qint64 secondDrawMs = 0;
    run.play = [&] {
        Form1->Button4->click();
        GameState.konto = 10;
        GameState.zisk = 10;
        Form1->CSpinEdit1->setValue(1000);
        ScriptRandom({5, 5});   // digit 5, the bet stays on 0
        Form1->Button8->click();
        balanceAfterFirst = GameState.konto;
        QElapsedTimer clock;
        clock.start();
        Form1->Button8->click();
        secondDrawMs = clock.elapsed();
        lostAfterSecond = GameState.proh;
        QCOMPARE(Form1->Label3->caption(), QStringLiteral("-1990"));
    };
    run.start();
    QCOMPARE(run.status, 0);
    QCOMPARE(balanceAfterFirst, -990);
    QCOMPARE(lostAfterSecond, 2);
    QCOMPARE(run.boxes.size(), 1);
    QCOMPARE(run.boxes.first().title, QStringLiteral("Konec hry"));
    QVERIFY(secondDrawMs >= 500);   // the pause after a round
}

void StartupTest::lowBalanceEndsTheGameWhateverIsChosen_data()
{
    QTest::addColumn<int>("game");          // the game button pressed last
    QTest::addColumn<int>("ticked");        // numbers ticked, 1 to n
    QTest::addColumn<QStringList>("boxes"); // the titles of the boxes the player sees
    QTest::addColumn<int>("rounds");
    QTest::addColumn<QString>("balance");   // shown when the program ends

    const QString farewell = QStringLiteral("Konec hry");
    // With "Sportka" chosen the farewell shows and no round is played.
    QTest::newRow("Sportka") << 6 << 0 << QStringList{QStringLiteral("Sportka"), farewell} << 0 << "5";
    // In "Šťastných 10" the round is still played and settled: the stake of
    // 10 is taken and nothing is paid.
    QTest::newRow("Šťastných 10, 3 ticked") << 5 << 3 << QStringList{farewell} << 1 << "-5";
    // Ten ticked and no hit: the stake comes back.
    QTest::newRow("Šťastných 10, 10 ticked") << 5 << 10 << QStringList{farewell} << 1 << "5";
    // A tick count the round refuses: the farewell alone, no warning after it.
    QTest::newRow("Šťastných 10, nothing ticked") << 5 << 0 << QStringList{farewell} << 0 << "5";
    QTest::newRow("Šťastných 10, 11 ticked") << 5 << 11 << QStringList{farewell} << 0 << "5";
}

void StartupTest::lowBalanceEndsTheGameWhateverIsChosen()
{
    // A draw requested with a balance below 10 shows the farewell and the
    // program ends with status 0, whatever game is chosen and ticked.
    QFETCH(int, game);
    QFETCH(int, ticked);
    QFETCH(QStringList, boxes);
    QFETCH(int, rounds);
    QFETCH(QString, balance);
    Run run;
    int played = -1;
    QString shown;
    run.play = [&] {
        GameState.konto = 5;
        GameState.zisk = 5;
        Form1->Button4->click();   // shows the balance
        if (game == 5) {
            Form1->Button5->click();
            for (int n = 1; n <= ticked; ++n)
                Form1->CheckBox(n)->setChecked(true);
        } else {
            Form1->findChild<QPushButton *>(QStringLiteral("Button%1").arg(game))->click();
        }
        // A draw of 41 to 60, none of them ticked.
        std::vector<int> draw;
        for (int n = 41; n <= 60; ++n)
            draw.push_back(n - 1);
        ScriptRandom(draw);
        Form1->Button8->click();
        played = GameState.vyh + GameState.proh;
        shown = Form1->Label3->caption();
    };
    run.start();
    QCOMPARE(run.status, 0);
    QCOMPARE(played, rounds);
    QCOMPARE(shown, balance);
    QStringList titles;
    for (const BoxAnswerer::Box &box : run.boxes)
        titles << box.title;
    QCOMPARE(titles, boxes);
}

void StartupTest::everySessionStartsAfresh()
{
    // Nothing of a finished session survives: the next start shows 1000 again.
    Run first;
    first.play = [] {
        Form1->Button4->click();
        ScriptRandom({1});
        Form1->Button8->click();
        QCOMPARE(GameState.konto, 990);
        Form1->close();
    };
    first.start();
    QCOMPARE(first.status, 0);

    Run second;
    QString balance;
    second.play = [&] {
        balance = Form1->Label3->caption();
        QVERIFY(!Form1->Label27->isVisible());
        Form1->close();
    };
    second.start();
    QCOMPARE(second.status, 0);
    QCOMPARE(balance, QStringLiteral("1000"));
}

void StartupTest::commandLineChangesNothing()
{
    // The program reads no command line, also none of the toolkit's own
    // options: no mirrored window, no style sheet, no other platform.
    Run run;
    run.arguments = {"-reverse", "-stylesheet", "/nonexistent/kulomat.qss", "-platform", "minimal",
                     "--simulate", "5"};
    QStringList seenArguments;
    Qt::LayoutDirection direction = Qt::RightToLeft;
    QString platform;
    run.play = [&] {
        seenArguments = QCoreApplication::arguments();
        direction = QGuiApplication::layoutDirection();
        platform = QGuiApplication::platformName();
        QVERIFY(qApp->styleSheet().isEmpty());
        QCOMPARE(Form1->Button4->mapTo(Form1, QPoint(0, 0)), QPoint(456, 16));
        Form1->close();
    };
    run.start();
    QCOMPARE(run.status, 0);
    QCOMPARE(seenArguments, QStringList{QStringLiteral("kulomat")});
    QCOMPARE(direction, Qt::LeftToRight);
    QCOMPARE(platform, QStringLiteral("offscreen"));   // from QT_QPA_PLATFORM, which still applies
}

// The program builds its own application object, so this test has none.
int main(int argc, char **argv)
{
    StartupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
