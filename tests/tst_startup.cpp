// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole program in this process: start-up, the ways it ends and their exit
// status, and failures during start-up. Each test runs the program's own entry
// and drives it from a timer started while the windows are being built.
#include "app/kulomat.h"
#include "game/gamestate.h"
#include "scriptrandom.h"
#include "ui/toolkit/pause.h"
#include "ui/mainwindow.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/controls.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <vector>
#include <stdexcept>

namespace {

struct SeenBox
{
    QString title;
    QString text;
    QMessageBox::Icon icon;
};

// Runs the program; once the four windows exist and the loop runs, `play` is
// called. Message boxes that come up are recorded and answered with OK.
// `failAt` names a window whose building throws `failure`.
struct Run
{
    std::function<void()> play;
    QString failAt;
    std::function<void()> failure;
    // The command line after the program's name.
    QByteArrayList arguments;

    QList<SeenBox> boxes;
    int status = -1;

    void start()
    {
        QByteArrayList words = QByteArrayList{"kulomat"} + arguments;
        std::vector<char *> argv;
        for (QByteArray &word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        int argc = int(words.size());
        status = RunKulomat(argc, argv.data(), [this](const QString &form) {
            if (form == QLatin1String("Form1"))
                watchBoxes();
            if (form == failAt && failure)
                failure();
            if (form == QLatin1String("Form2") && play)
                QTimer::singleShot(0, qApp, play);
        });
    }

    void watchBoxes()
    {
        auto *timer = new QTimer(qApp);
        auto deadline = std::make_shared<QDeadlineTimer>(20000);
        QObject::connect(timer, &QTimer::timeout, qApp, [this, timer, deadline] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (deadline->hasExpired()) {
                timer->stop();
                QCoreApplication::exit(99);   // something hangs: end the run, the test fails
                return;
            }
            if (!box || box->property("seen").toBool())
                return;
            box->setProperty("seen", true);
            boxes.append({box->windowTitle(), box->text(), box->icon()});
            box->button(QMessageBox::Ok)->click();
        });
        timer->start(5);
    }
};

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void konecSaysGoodbyeOnceAndEndsWithZero();
    void closingTheWindowEndsAtOnceWithoutBox();
    void lowBalanceEndsAfterTheRoundIsSettled();
    void lowBalanceWithoutPlayableGameEndsWithoutRound();
    void startUpFailureShowsErrorBoxAndEndsWithOne_data();
    void startUpFailureShowsErrorBoxAndEndsWithOne();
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
    QVERIFY(secondDrawMs >= kDrawPauseMilliseconds);
}

void StartupTest::lowBalanceWithoutPlayableGameEndsWithoutRound()
{
    // With "Sportka" chosen and a balance below 10 the farewell shows and the
    // program ends without a round.
    Run run;
    int rounds = -1;
    run.play = [&] {
        Form1->Button4->click();
        Form1->Button6->click();   // its box is answered by the watcher
        GameState.konto = 5;
        Form1->Button8->click();
        rounds = GameState.vyh + GameState.proh;
    };
    run.start();
    QCOMPARE(run.status, 0);
    QCOMPARE(rounds, 0);
    QCOMPARE(run.boxes.size(), 2);
    QCOMPARE(run.boxes.at(0).title, QStringLiteral("Sportka"));
    QCOMPARE(run.boxes.at(1).title, QStringLiteral("Konec hry"));
}

void StartupTest::startUpFailureShowsErrorBoxAndEndsWithOne_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("ours");
    QTest::addColumn<QString>("shown");
    QTest::newRow("main window") << QStringLiteral("Form1") << true << QStringLiteral("Okno nelze vytvořit.");
    QTest::newRow("about window") << QStringLiteral("Form4") << true << QStringLiteral("Okno nelze vytvořit.");
    QTest::newRow("not an exception class") << QStringLiteral("Form3") << false << QString();
}

void StartupTest::startUpFailureShowsErrorBoxAndEndsWithOne()
{
    // A window that cannot be built: the error box with the application title,
    // empty for a failure that carries no message, and exit status 1.
    QFETCH(QString, window);
    QFETCH(bool, ours);
    QFETCH(QString, shown);
    Run run;
    run.failAt = window;
    run.failure = [ours] {
        if (ours)
            throw std::runtime_error("Okno nelze vytvořit");
        throw 42;
    };
    run.start();
    QCOMPARE(run.status, 1);
    QCOMPARE(run.boxes.size(), 1);
    QCOMPARE(run.boxes.first().title, QStringLiteral("Kulomat v. 0.7"));
    QCOMPARE(run.boxes.first().icon, QMessageBox::Critical);
    QCOMPARE(run.boxes.first().text, shown);
    QVERIFY(!Form1);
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
