// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawn icon's engine under both Qt versions whose icon engines are asked
// differently, whichever Qt runs the test: Qt 6.4 hands scaledPixmap() the
// size in device pixels, Qt 6.8 in the window's pixels. Either way the icon
// comes drawn for the device pixels the caller asked for.

#include "toolkit/drawnicon.h"
#include "toolkit/drawnicon_p.h"

#include <QIconEngine>
#include <QImage>
#include <QLibraryInfo>
#include <QPixmap>
#include <QVersionNumber>
#include <QtTest>

#include <memory>

namespace {

struct Request
{
    int side = 0;
    qreal ratio = 0;
};

// Draws a plain square of `side` window pixels at `ratio`, and notes what it
// was asked for.
IconDrawer NotingDrawer(QList<Request> &requests)
{
    return [&requests](int side, qreal ratio) {
        requests.append({side, ratio});
        QImage image(qRound(side * ratio), qRound(side * ratio), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::darkBlue);
        image.setDevicePixelRatio(ratio);
        return image;
    };
}

} // namespace

class TestDrawnIcon : public QObject
{
    Q_OBJECT
private slots:
    void scaledPixmapUnderEitherQt_data()
    {
        QTest::addColumn<QVersionNumber>("qt");
        QTest::addColumn<int>("handed");    // the size QIcon hands the engine
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("device");    // device pixels of the icon's side
        QTest::addColumn<int>("side");      // window pixels of its side

        // Qt 6.4 hands the device pixels: side x scale.
        QTest::newRow("Qt 6.4, 100 %") << QVersionNumber(6, 4, 2) << 32 << 1.0 << 32 << 32;
        QTest::newRow("Qt 6.4, 200 %") << QVersionNumber(6, 4, 2) << 64 << 2.0 << 64 << 32;
        QTest::newRow("Qt 6.4, 150 %") << QVersionNumber(6, 4, 2) << 48 << 1.5 << 48 << 32;
        QTest::newRow("Qt 6.4, 24 at 125 %") << QVersionNumber(6, 4, 2) << 30 << 1.25 << 30 << 24;
        QTest::newRow("Qt 6.7 as 6.4") << QVersionNumber(6, 7, 3) << 64 << 2.0 << 64 << 32;
        // Qt 6.8 hands the size in the window's pixels.
        QTest::newRow("Qt 6.8, 100 %") << QVersionNumber(6, 8, 2) << 32 << 1.0 << 32 << 32;
        QTest::newRow("Qt 6.8, 200 %") << QVersionNumber(6, 8, 2) << 32 << 2.0 << 64 << 32;
        QTest::newRow("Qt 6.8, 150 %") << QVersionNumber(6, 8, 2) << 32 << 1.5 << 48 << 32;
        QTest::newRow("Qt 6.8, 24 at 125 %") << QVersionNumber(6, 8, 2) << 24 << 1.25 << 30 << 24;
        QTest::newRow("Qt 6.8, below 100 %") << QVersionNumber(6, 8, 2) << 32 << 0.5 << 32 << 32;
        QTest::newRow("Qt 6.9 as 6.8") << QVersionNumber(6, 9, 0) << 32 << 2.0 << 64 << 32;
    }

    void scaledPixmapUnderEitherQt()
    {
        QFETCH(QVersionNumber, qt);
        QFETCH(int, handed);
        QFETCH(qreal, scale);
        QFETCH(int, device);
        QFETCH(int, side);
        QList<Request> requests;
        const std::unique_ptr<QIconEngine> engine(NewDrawnIconEngine(NotingDrawer(requests), {16, 32, 48}, qt));
        const QPixmap pixmap = engine->scaledPixmap(QSize(handed, handed), QIcon::Normal, QIcon::Off, scale);
        QCOMPARE(pixmap.size(), QSize(device, device));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.front().side, side);
        QCOMPARE(requests.front().ratio, qreal(device) / side);
        QCOMPARE(pixmap.devicePixelRatio(), qreal(device) / side);
        // A copy of the engine is asked the same way.
        const std::unique_ptr<QIconEngine> copy(engine->clone());
        QCOMPARE(copy->scaledPixmap(QSize(handed, handed), QIcon::Normal, QIcon::Off, scale).size(),
                 QSize(device, device));
    }

    // Through QIcon on the Qt that runs: the version DrawnIcon reads is the
    // one whose way of asking it meets.
    void iconOfTheRunningQt_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("device");
        QTest::newRow("100 %") << 1.0 << 32;
        QTest::newRow("150 %") << 1.5 << 48;
        QTest::newRow("200 %") << 2.0 << 64;
        QTest::newRow("300 %") << 3.0 << 96;
    }

    void iconOfTheRunningQt()
    {
        QFETCH(qreal, scale);
        QFETCH(int, device);
        QList<Request> requests;
        const QIcon icon = DrawnIcon(NotingDrawer(requests), {16, 32, 48});
        const QPixmap pixmap = icon.pixmap(QSize(32, 32), scale);
        QVERIFY2(pixmap.size() == QSize(device, device),
                 qPrintable(QStringLiteral("Qt %1 gave %2 x %3 device pixels")
                                .arg(QLibraryInfo::version().toString())
                                .arg(pixmap.width())
                                .arg(pixmap.height())));
        QCOMPARE(pixmap.devicePixelRatio(), scale);
        QVERIFY(!requests.isEmpty());
        QCOMPARE(requests.back().side, 32);
    }
};

QTEST_MAIN(TestDrawnIcon)
#include "tst_drawnicon.moc"
