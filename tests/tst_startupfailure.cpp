// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window that cannot be built at start: the program shows the error box with
// the application title, empty for a failure that carries no message, and ends
// with exit status 1.
//
// This test program brings its own GameWindows, linked in place of the
// program's: it builds the real windows in the real order, and the window
// named in `failAt` throws instead of being built. The rest of start-up is
// the program's own RunKulomat.
#include "app/kulomat.h"
#include "app/windows.h"
#include "boxwatch.h"
#include "mainwindow/mainwindow.h"
#include "windows/aboutwindow.h"
#include "windows/gameinfowindow.h"
#include "windows/prizetablewindow.h"

#include <QtTest>

#include <functional>
#include <stdexcept>

namespace {

QString failAt;
std::function<void()> failure;

QList<SeenBox> boxes;

template <class Window>
void Build(std::unique_ptr<Window> &owner, Window *&reference, const QString &name)
{
    if (name == failAt)
        failure();
    owner = std::make_unique<Window>();
    reference = owner.get();
}

// Every message box the program shows, answered with OK.
void WatchAllBoxes()
{
    WatchBoxes(boxes);
}
Q_COREAPP_STARTUP_FUNCTION(WatchAllBoxes)

} // namespace

GameWindows::GameWindows()
{
    try {
        Build(form1_, Form1, QStringLiteral("Form1"));
        Build(form3_, Form3, QStringLiteral("Form3"));
        Build(form4_, Form4, QStringLiteral("Form4"));
        Build(form2_, Form2, QStringLiteral("Form2"));
    } catch (...) {
        Form1 = nullptr;
        Form2 = nullptr;
        Form3 = nullptr;
        Form4 = nullptr;
        throw;
    }
}

GameWindows::~GameWindows()
{
    form2_.reset();
    form4_.reset();
    form3_.reset();
    form1_.reset();
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
}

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
        failAt = window;
        failure = [ours] {
            if (ours)
                throw std::runtime_error("Okno nelze vytvořit");
            throw 42;
        };
        boxes.clear();
        char name[] = "kulomat";
        char *argv[] = {name, nullptr};
        int argc = 1;
        const int status = RunKulomat(argc, argv);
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
