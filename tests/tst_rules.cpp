// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The small rules of both games as plain functions: the payout, when a round
// counts as won, which tick counts can be played, the colour phase and the
// digit of "1 : 10"; and the rules library itself kept free of Qt.

#include "game/rules.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

class TestRules : public QObject
{
    Q_OBJECT

private slots:
    // The payout adds stake x multiplier to the balance the stake was taken
    // from; multiplier 0 pays nothing, 1 returns the stake. The largest, 1000
    // x 200000, fits.
    void payLucky10_data()
    {
        QTest::addColumn<int>("konto");
        QTest::addColumn<int>("sazka");
        QTest::addColumn<int>("multiplier");
        QTest::addColumn<int>("after");
        QTest::newRow("m 0") << 0 << 1000 << 0 << 0;
        QTest::newRow("m 1") << 0 << 1000 << 1 << 1000;
        QTest::newRow("m 2") << 0 << 1000 << 2 << 2000;
        QTest::newRow("m 200000") << 0 << 1000 << 200000 << 200000000;
        QTest::newRow("m 200000 from 9000") << 9000 << 1000 << 200000 << 200009000;
        QTest::newRow("m 0 below zero") << -500 << 1000 << 0 << -500;
        QTest::newRow("m 8 below zero") << -500 << 1000 << 8 << 7500;
        QTest::newRow("m 50, stake 10") << 990 << 10 << 50 << 1490;
    }
    void payLucky10()
    {
        QFETCH(int, konto);
        QFETCH(int, sazka);
        QFETCH(int, multiplier);
        QFETCH(int, after);
        QCOMPARE(PayLucky10(konto, sazka, multiplier), after);
    }

    // A round whose profit is not negative is won, one that only returns the
    // stake too.
    void lucky10RoundWonByProfit_data()
    {
        QTest::addColumn<int>("profit");
        QTest::addColumn<bool>("won");
        QTest::newRow("-1000") << -1000 << false;
        QTest::newRow("-10") << -10 << false;
        QTest::newRow("-1") << -1 << false;
        QTest::newRow("0, stake returned") << 0 << true;
        QTest::newRow("90") << 90 << true;
        QTest::newRow("199999000") << 199999000 << true;
    }
    void lucky10RoundWonByProfit()
    {
        QFETCH(int, profit);
        QFETCH(bool, won);
        QCOMPARE(IsLucky10RoundWon(profit), won);
    }

    // One to ten ticked numbers can be played; none or more than ten cannot.
    void playableTickCounts_data()
    {
        QTest::addColumn<int>("pocet");
        QTest::addColumn<bool>("playable");
        QTest::newRow("-1") << -1 << false;
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("5") << 5 << true;
        QTest::newRow("10") << 10 << true;
        QTest::newRow("11") << 11 << false;
        QTest::newRow("80") << 80 << false;
    }
    void playableTickCounts()
    {
        QFETCH(int, pocet);
        QFETCH(bool, playable);
        QCOMPARE(IsPlayableTickCount(pocet), playable);
    }

    // The colour phase goes 0 to 1 and 1 to 0.
    void phaseFlips_data()
    {
        QTest::addColumn<int>("barva");
        QTest::addColumn<int>("flipped");
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("1") << 1 << 0;
    }
    void phaseFlips()
    {
        QFETCH(int, barva);
        QFETCH(int, flipped);
        QCOMPARE(FlippedPhase(barva), flipped);
        QCOMPARE(FlippedPhase(flipped), barva);
    }

    // The digit of "1 : 10" is the random value mod 10, over the whole range
    // 0 .. 2^31 - 1 of the source.
    void oneInTenDigit_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("digit");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("7") << 7 << 7;
        QTest::newRow("9") << 9 << 9;
        QTest::newRow("10") << 10 << 0;
        QTest::newRow("46") << 46 << 6;
        QTest::newRow("123456789") << 123456789 << 9;
        QTest::newRow("2^31 - 1") << 2147483647 << 7;
    }
    void oneInTenDigit()
    {
        QFETCH(int, value);
        QFETCH(int, digit);
        QCOMPARE(OneInTenDigit(value), digit);
    }

    // The rules library is plain C++: none of its files includes a Qt header
    // or a file of the program outside the library, such as a window's.
    void rulesLibraryIncludesNoQtAndNoWindow()
    {
        const QDir src(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../src"));
        QFile lists(src.filePath(QStringLiteral("CMakeLists.txt")));
        QVERIFY2(lists.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(lists.fileName()));
        const QString text = QString::fromUtf8(lists.readAll());
        const QRegularExpression target(QStringLiteral("add_library\\(kulomat_rules\\s+STATIC([^)]*)\\)"));
        const QRegularExpressionMatch found = target.match(text);
        QVERIFY2(found.hasMatch(), "no kulomat_rules library in src/CMakeLists.txt");
        const QStringList files = found.captured(1).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        QVERIFY2(files.contains(QStringLiteral("game/rules.cpp")), qPrintable(files.join(QLatin1Char(' '))));
        QVERIFY(files.contains(QStringLiteral("game/rules.h")));

        // Quoted includes may name the library's own files and the generated
        // version header; angle-bracket ones anything but Qt.
        const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*([<\"])([^>\"]+)[>\"]"),
                                         QRegularExpression::MultilineOption);
        const QRegularExpression qtHeader(QStringLiteral("^Q|^Qt|/Q"));
        QStringList wrong;
        int includes = 0;
        for (const QString &file : files) {
            QFile source(src.filePath(file));
            QVERIFY2(source.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(source.fileName()));
            const QString code = QString::fromUtf8(source.readAll());
            for (auto it = include.globalMatch(code); it.hasNext();) {
                const QRegularExpressionMatch line = it.next();
                ++includes;
                const QString name = line.captured(2);
                const bool quoted = line.captured(1) == QLatin1String("\"");
                if (qtHeader.match(name).hasMatch() || name.startsWith(QLatin1String("ui/"))
                    || (quoted && !files.contains(name) && name != QLatin1String("version.h")))
                    wrong << file + QStringLiteral(": ") + name;
            }
        }
        QVERIFY(includes > 0);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestRules)
#include "tst_rules.moc"
