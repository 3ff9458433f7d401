// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A long simulation of kulomat-odds, 100 000 000 rounds of each part: the
// counts of seven to nine digits in its report, grouped by single spaces.
// It plays 1.1 billion rounds, the longest run of the odds tool in the
// tests, and is kept apart from the quick tests of tst_odds.

#include "processrun.h"

#include <QRegularExpression>
#include <QtTest>

class TestOddsLong : public QObject
{
    Q_OBJECT

private slots:
    void nineDigitCountsAreGroupedBySingleSpaces()
    {
        const ProcessRun run = RunProcess(
            QStringLiteral(KULOMAT_ODDS_BIN),
            {QStringLiteral("--simulate"), QStringLiteral("100000000"), QStringLiteral("--seed"), QStringLiteral("1")},
            EnvironmentWith({QStringLiteral("LC_ALL=C.UTF-8")},
                            {QStringLiteral("LANG"), QStringLiteral("LANGUAGE"), QStringLiteral("LC_MESSAGES")}),
            580000);
        QVERIFY2(run.ok(), run.err.constData());
        const QStringList lines = QString::fromUtf8(run.out).split(u'\n');
        QVERIFY2(lines.contains(QStringLiteral(
                     "Simulation: seed 1, 100 000 000 rounds for each ticked count and of \"1 : 10\",")),
                 run.out.left(600).constData());
        // About one round in ten is a hit: a count of seven or eight digits.
        const QRegularExpression oneInTen(
            QStringLiteral("^  observed hit \\d\\.\\d{9} \\([1-9]\\d? \\d{3} \\d{3} of 100 000 000 rounds\\)   RTP \\d\\.\\d{6}$"));
        QVERIFY2(std::any_of(lines.cbegin(), lines.cend(), [&](const QString &line) { return line.contains(oneInTen); }),
                 run.out.right(300).constData());
        // The rounds by hits: no hits of one ticked number, about three in
        // four, a count of eight digits.
        const QRegularExpression noHitOfOne(QStringLiteral("^ +0 +0\\.750000000 .* [1-9]\\d \\d{3} \\d{3}$"));
        QVERIFY(std::any_of(lines.cbegin(), lines.cend(), [&](const QString &line) { return line.contains(noHitOfOne); }));
    }
};

QTEST_GUILESS_MAIN(TestOddsLong)
#include "tst_oddslong.moc"
