// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// When the game joins the accessibility bus from its start, so that a screen
// reader started after it finds it: by the Qt that runs and the player's
// environment, for each Qt whose behaviour differs, on whichever Qt the test
// runs.
#include "toolkit/latescreenreader.h"
#include "toolkit/latescreenreader_p.h"

#include <QLibraryInfo>
#include <QtTest>

class TestLateScreenReader : public QObject
{
    Q_OBJECT

private slots:
    void decidedByTheRunningQt_data()
    {
        QTest::addColumn<QVersionNumber>("runningQt");
        QTest::addColumn<bool>("alwaysOnSet");
        QTest::addColumn<bool>("joins");

        // Qt 6.4 (Debian 12) reads IsEnabled once at start; 6.8 (Debian 13)
        // and 6.11 (unstable) follow it as it changes.
        QTest::newRow("6.4.2") << QVersionNumber(6, 4, 2) << false << true;
        QTest::newRow("6.7.3") << QVersionNumber(6, 7, 3) << false << true;
        QTest::newRow("6.8.0") << QVersionNumber(6, 8, 0) << false << false;
        QTest::newRow("6.8.2") << QVersionNumber(6, 8, 2) << false << false;
        QTest::newRow("6.11.0") << QVersionNumber(6, 11, 0) << false << false;
        // Whatever the player set stays as it is.
        QTest::newRow("6.4.2, set by the player") << QVersionNumber(6, 4, 2) << true << false;
        QTest::newRow("6.8.2, set by the player") << QVersionNumber(6, 8, 2) << true << false;
    }
    void decidedByTheRunningQt()
    {
        QFETCH(QVersionNumber, runningQt);
        QFETCH(bool, alwaysOnSet);
        QFETCH(bool, joins);
        QCOMPARE(JoinsAccessibilityFromStart(runningQt, alwaysOnSet), joins);
    }

    void runningQtDecidesInTheProgram()
    {
        // On this machine's Qt: set before Qt 6.8, left unset from 6.8 on.
        qunsetenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
        FollowLateScreenReader();
        const bool before68 = QLibraryInfo::version() < QVersionNumber(6, 8);
        QCOMPARE(qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), before68);
        if (before68)
            QCOMPARE(qgetenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QByteArray("1"));

        // A value of the player's, even "0", which Qt reads as on too, is kept.
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", QByteArray("0"));
        FollowLateScreenReader();
        QCOMPARE(qgetenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QByteArray("0"));
        qunsetenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
    }
};

QTEST_GUILESS_MAIN(TestLateScreenReader)
#include "tst_latescreenreader.moc"
