// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a window's outer rectangle goes so that it lies whole on the screen:
// moved the least distance that makes it whole, not at all where it fits. The
// game's windows on a small screen: tst_windowsonscreen.

#include "toolkit/placement.h"

#include <QtTest>

class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    void fitIntoArea_data()
    {
        QTest::addColumn<QRect>("outer");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("expected");
        const QRect screen(0, 0, 1280, 1024);
        // The main window under a frame of 1, 20, 1, 1 pixels.
        QTest::newRow("fits: stays") << QRect(491, 95, 526, 387) << screen << QPoint(491, 95);
        QTest::newRow("touches the right and bottom edges: stays")
            << QRect(754, 637, 526, 387) << screen << QPoint(754, 637);
        QTest::newRow("one pixel past the right edge") << QRect(755, 95, 526, 387) << screen << QPoint(754, 95);
        QTest::newRow("past the bottom edge") << QRect(491, 900, 526, 387) << screen << QPoint(491, 637);
        QTest::newRow("past the left and top edges") << QRect(-30, -5, 526, 387) << screen << QPoint(0, 0);
        // The main window at 200 % on a 1920 x 1080 screen: 960 x 540 logical.
        QTest::newRow("200 %: past the right edge")
            << QRect(491, 95, 525, 377) << QRect(0, 0, 960, 540) << QPoint(435, 95);
        QTest::newRow("wider than the area: left edge") << QRect(491, 95, 526, 387) << QRect(0, 0, 500, 600)
                                                        << QPoint(0, 95);
        QTest::newRow("larger than the area: top-left corner")
            << QRect(491, 95, 526, 387) << QRect(0, 0, 400, 300) << QPoint(0, 0);
        QTest::newRow("area below a panel, on a second screen")
            << QRect(1, 97, 496, 253) << QRect(1280, 30, 1024, 738) << QPoint(1280, 97);
        QTest::newRow("second screen: past its right edge")
            << QRect(2000, 500, 496, 253) << QRect(1280, 30, 1024, 738) << QPoint(1808, 500);
    }
    void fitIntoArea()
    {
        QFETCH(QRect, outer);
        QFETCH(QRect, area);
        QFETCH(QPoint, expected);
        QCOMPARE(FitIntoArea(outer, area), expected);
    }

};

QTEST_GUILESS_MAIN(TestPlacement)
#include "tst_placement.moc"
