#include "game/payout.h"
#include "ui/prizetablepicture.h"

#include <QtTest>

namespace {

bool IsDark(QRgb pixel) { return qGray(pixel) < 80; }

// Navy title ink or its antialiased edge: clearly more blue than red or green.
bool IsTitleBlue(QRgb pixel)
{
    return qBlue(pixel) > qRed(pixel) + 40 && qBlue(pixel) > qGreen(pixel) + 40;
}

int CountPixels(const QImage &image, const QRect &area, bool (*test)(QRgb))
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

} // namespace

class TestPrizeTablePicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { picture = DrawPrizeTablePicture(); }

    void hasTheLayoutSize()
    {
        QCOMPARE(picture.size(), QSize(491, 229));
        QCOMPARE(picture.format(), QImage::Format_RGB32);
    }

    void cellsFollowThePayoutTable_data()
    {
        QTest::addColumn<int>("hits");
        QTest::addColumn<int>("ticked");
        for (int hits = 0; hits <= kMaxTicked; ++hits) {
            for (int ticked = 1; ticked <= kMaxTicked; ++ticked) {
                QTest::addRow("%d of %d", hits, ticked) << hits << ticked;
            }
        }
    }

    void cellsFollowThePayoutTable()
    {
        QFETCH(int, hits);
        QFETCH(int, ticked);
        const QRect cell = PrizeTableCellRect(hits, ticked);
        QVERIFY(picture.rect().contains(cell));
        const bool pays = Lucky10PayoutTable[hits][ticked] > 0;

        QCOMPARE(QColor(picture.pixel(cell.topLeft() + QPoint(2, 2))),
                 pays ? kPrizePaysColour : kPrizeNothingColour);

        if (!pays) {
            QCOMPARE(CountPixels(picture, cell, IsDark), 0);
            return;
        }
        // The multiplier ends two pixels short of the right edge...
        const auto column = [&](int x) {
            return QRect(QPoint(x, cell.top()), QPoint(x, cell.bottom()));
        };
        QVERIFY(CountPixels(picture, column(cell.right() - 2), IsDark) > 0);
        QCOMPARE(CountPixels(picture, column(cell.right() - 1), IsDark), 0);
        QCOMPARE(CountPixels(picture, column(cell.right()), IsDark), 0);
        // ...and is not cut off at the other edges.
        QCOMPARE(CountPixels(picture, column(cell.left()), IsDark), 0);
        QCOMPARE(CountPixels(picture, QRect(cell.left(), cell.top(), cell.width(), 1), IsDark), 0);
        QCOMPARE(CountPixels(picture, QRect(cell.left(), cell.bottom(), cell.width(), 1), IsDark), 0);
    }

    void cellsOutsideTheTableAreEmpty()
    {
        QVERIFY(PrizeTableCellRect(0, 0).isEmpty());
        QVERIFY(PrizeTableCellRect(11, 10).isEmpty());
        QVERIFY(PrizeTableCellRect(-1, 5).isEmpty());
        QVERIFY(PrizeTableCellRect(3, 11).isEmpty());
    }

    void headersAreGreenWithNumbers()
    {
        for (int ticked = 1; ticked <= kMaxTicked; ++ticked) {
            const QRect cell = PrizeTableCellRect(10, ticked);
            const QRect header(QPoint(cell.left(), 22), QPoint(cell.right(), 38));
            QCOMPARE(QColor(picture.pixel(header.topLeft() + QPoint(1, 1))), kPrizePaysColour);
            QVERIFY2(CountPixels(picture, header, IsDark) > 0, qPrintable(QString::number(ticked)));
        }
        for (int hits = 0; hits <= kMaxTicked; ++hits) {
            const QRect cell = PrizeTableCellRect(hits, 10);
            const QRect header(QPoint(34, cell.top()), QPoint(63, cell.bottom()));
            QCOMPARE(QColor(picture.pixel(header.topLeft() + QPoint(1, 1))), kPrizePaysColour);
            QVERIFY2(CountPixels(picture, header, IsDark) > 0, qPrintable(QString::number(hits)));
        }
    }

    void cornerAndMarginsAreWhite_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::newRow("corner") << QRect(QPoint(34, 22), QPoint(63, 38));
        QTest::newRow("right margin") << QRect(QPoint(488, 0), QPoint(490, 228));
        QTest::newRow("bottom margin") << QRect(QPoint(0, 226), QPoint(490, 228));
        QTest::newRow("between side title and headers") << QRect(QPoint(23, 22), QPoint(33, 225));
        QTest::newRow("between top title and headers") << QRect(QPoint(64, 21), QPoint(490, 21));
        QTest::newRow("right of top title") << QRect(QPoint(226, 0), QPoint(490, 20));
    }

    void cornerAndMarginsAreWhite()
    {
        QFETCH(QRect, area);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (picture.pixel(x, y) != qRgb(255, 255, 255))
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) is not white").arg(x).arg(y)));
            }
        }
    }

    void titlesStayInTheirBands()
    {
        const QRect top(QPoint(37, 2), QPoint(225, 20));
        const QRect side(QPoint(4, 27), QPoint(22, 222));
        QVERIFY(CountPixels(picture, top, IsTitleBlue) > 300);
        QVERIFY(CountPixels(picture, side, IsTitleBlue) > 300);
        const int everywhere = CountPixels(picture, picture.rect(), IsTitleBlue);
        QCOMPARE(CountPixels(picture, top, IsTitleBlue) + CountPixels(picture, side, IsTitleBlue),
                 everywhere);
    }

private:
    QImage picture;
};

QTEST_MAIN(TestPrizeTablePicture)
#include "tst_prizetablepicture.moc"
