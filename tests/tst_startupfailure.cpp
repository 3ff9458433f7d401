// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window that cannot be built at start: the program shows the error box with
// the application title, empty for a failure that carries no message, and ends
// with exit status 1.
//
// The window of the row throws instead of being built; the rest of start-up
// is the program's own.
#include "app/kulomat.h"
#include "boxanswerer.h"
#include "mainwindow/gamewindows_p.h"
#include "mainwindow/mainwindow.h"
#include "windows/prizetablewindow.h"

#include <QtTest>

#include <stdexcept>

namespace {

QList<BoxAnswerer::Box> boxes;

// Every message box the program shows, answered with OK.
void WatchAllBoxes()
{
    AnswerBoxesUntilTheEnd(boxes);
}
Q_COREAPP_STARTUP_FUNCTION(WatchAllBoxes)

} // namespace

class StartupFailureTest : public QObject
{
    Q_OBJECT

private slots:
    void startUpFailureShowsErrorBoxAndEndsWithOne_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("ours");
        QTest::addColumn<QString>("shown");
        QTest::newRow("main window") << QStringLiteral("Form1") << true << QStringLiteral("Okno nelze vytvořit.");
        QTest::newRow("about window") << QStringLiteral("Form4") << true << QStringLiteral("Okno nelze vytvořit.");
        QTest::newRow("not an exception class") << QStringLiteral("Form3") << false << QString();
    }
    void startUpFailureShowsErrorBoxAndEndsWithOne()
    {
        QFETCH(QString, window);
        QFETCH(bool, ours);
        QFETCH(QString, shown);
        SetBeforeBuildingWindow([window, ours](const char *name) {
            if (window != QLatin1String(name))
                return;
            if (ours)
                throw std::runtime_error("Okno nelze vytvořit");
            throw 42;
        });
        boxes.clear();
        char name[] = "kulomat";
        char *argv[] = {name, nullptr};
        int argc = 1;
        const int status = RunKulomat(argc, argv);
        SetBeforeBuildingWindow({});
        QCOMPARE(status, 1);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().title, QStringLiteral("Kulomat v. 0.7"));
        QCOMPARE(boxes.first().icon, QMessageBox::Critical);
        QCOMPARE(boxes.first().text, shown);
        QVERIFY(!Form1);
        QVERIFY(!Form3);
    }
};

// The program builds its own application object, so this test has none.
int main(int argc, char **argv)
{
    StartupFailureTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startupfailure.moc"
