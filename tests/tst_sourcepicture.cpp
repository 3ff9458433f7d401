// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QtTest>

#include "windows/sourcepicture.h"
#include "toolkit/colors.h"

namespace {

// The picture's text grid: 8 px cells, 17 px lines, capitals of line 1 from
// y 5. Lines 1-6 start at x -3 (first letter cut), lines 7-12 at x 61.
constexpr int kPitch = 17;
constexpr int kAdvance = 8;

int CapTop(int line) { return 5 + kPitch * (line - 1); }
int CellLeft(int line, int column) { return (line <= 6 ? -3 : 61) + kAdvance * column; }

// Pixels of `colour` in the rectangle, clipped to the picture.
int Count(const QImage &image, QRect rect, const QColor &color)
{
    // Without the clipping, pixel() would be asked for coordinates outside the image. A rectangle
    // wholly outside becomes empty, the loops don't run and the count is 0.
    rect &= image.rect();
    int n = 0;
    // The match is exact, alpha included, so a blended edge pixel counts for neither text colour
    // nor background.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            n += image.pixel(x, y) == color.rgb();
    return n;
}

int CountNotBackground(const QImage &image, const QRect &rect)
{
    // The area has to be clipped as well, or pixels off the picture would pass for text. Cell(1,
    // 0) is 8 by 13, but 5 * 13 = 65 pixels are inside.
    const QRect inside = rect & image.rect();
    return inside.width() * inside.height() - Count(image, inside, kSourceBackground);
}

// A line's rows, from just above the capitals to the bottom of descenders.
QRect LineBand(int line, int left = 0, int right = 196)
{
    // Both corners are inclusive, which makes 13 rows; 196 is the last column of the 197 px wide
    // picture.
    return QRect(QPoint(left, CapTop(line) - 1), QPoint(right, CapTop(line) + 11));
}

QRect Cell(int line, int column)
{
    return QRect(CellLeft(line, column), CapTop(line) - 1, kAdvance, 13);
}

} // namespace

class TestSourcePicture : public QObject
{
    Q_OBJECT

private slots:
    void hasTheSizeAndFormatOfThePicture()
    {
        const QImage image = DrawSourcePicture();
        QCOMPARE(image.size(), QSize(197, 195));
        QCOMPARE(image.format(), QImage::Format_RGB32);
    }

    void gapsBetweenLinesAreBackground()
    {
        const QImage image = DrawSourcePicture();
        for (int line = 1; line <= 11; ++line) {
            const QRect gap(0, CapTop(line) + 12, image.width(), 4);
            QVERIFY2(CountNotBackground(image, gap) == 0, qPrintable(QString::number(line)));
        }
    }

    void everyLineHasBlackText()
    {
        const QImage image = DrawSourcePicture();
        for (int line = 1; line <= 11; ++line) {
            const QRect caps(0, CapTop(line), image.width(), 9);
            QVERIFY2(Count(image, caps, clBlack) > 0, qPrintable(QString::number(line)));
        }
    }

    void twelfthLineShowsOnlyItsTopRows()
    {
        const QImage image = DrawSourcePicture();
        // Ties the literal 192 below to the grid: 5 + 17 * 11. With a height of 195, rows 192 to
        // 194 remain.
        QCOMPARE(CapTop(12), 192);
        QVERIFY(Count(image, QRect(0, 192, image.width(), 3), clBlack) > 0);
    }

    void outerLinesLoseTheirFirstLetterAtTheLeftEdge()
    {
        const QImage image = DrawSourcePicture();
        // Columns 0 to 2 belong to cell 0, as cell 1 starts at x 5, so black here can come from
        // the cut letter alone.
        for (int line = 1; line <= 6; ++line)
            QVERIFY2(Count(image, LineBand(line, 0, 2), clBlack) > 0, qPrintable(QString::number(line)));
    }

    void innerLinesAreIndented()
    {
        const QImage image = DrawSourcePicture();
        // The indented text starts at x 61; stopping at 57 leaves three columns of slack before
        // it.
        for (int line = 7; line <= 11; ++line)
            QVERIFY2(CountNotBackground(image, LineBand(line, 0, 57)) == 0,
                     qPrintable(QString::number(line)));
    }

    void loneNumbersAreNavy_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("navy");
        QTest::newRow("barva=1") << 1 << 6 << true;
        QTest::newRow("barva=0") << 2 << 11 << true;
        QTest::newRow("zisk>=0") << 7 << 10 << true;
        // In the false rows the digit is part of an identifier and has to stay black.
        QTest::newRow("Form1") << 5 << 4 << false;
        QTest::newRow("Image7") << 5 << 12 << false;
        QTest::newRow("Label27") << 10 << 12 << false;
    }

    void loneNumbersAreNavy()
    {
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(bool, navy);
        const QImage image = DrawSourcePicture();
        const QRect cell = Cell(line, column);
        // Shows that the cell holds a glyph at all, so a wrong grid position fails here first.
        QVERIFY(CountNotBackground(image, cell) > 0);
        QCOMPARE(Count(image, cell, clNavy) > 0, navy);
        QCOMPARE(Count(image, cell, clBlack) > 0, !navy);
    }

    void navyAppearsOnlyInLoneNumbers()
    {
        const QImage image = DrawSourcePicture();
        const int inCells = Count(image, Cell(1, 6), clNavy) + Count(image, Cell(2, 11), clNavy)
                            + Count(image, Cell(7, 10), clNavy);
        // The three cells don't overlap, so a navy pixel anywhere else makes the total larger than
        // their sum.
        QCOMPARE(Count(image, image.rect(), clNavy), inCells);
    }

    // The same letter once in a keyword and once in a plain word.
    void keywordsAreBold_data()
    {
        QTest::addColumn<int>("keywordLine");
        QTest::addColumn<int>("keywordColumn");
        QTest::addColumn<int>("plainLine");
        QTest::addColumn<int>("plainColumn");
        QTest::newRow("s of else / s of zisk") << 2 << 2 << 3 << 2;
        QTest::newRow("i of if / i of zisk") << 7 << 0 << 7 << 5;
    }

    void keywordsAreBold()
    {
        QFETCH(int, keywordLine);
        QFETCH(int, keywordColumn);
        QFETCH(int, plainLine);
        QFETCH(int, plainColumn);
        const QImage image = DrawSourcePicture();
        const int bold = Count(image, Cell(keywordLine, keywordColumn), clBlack);
        const int plain = Count(image, Cell(plainLine, plainColumn), clBlack);
        // An empty plain cell would let the comparison below pass for the wrong reason.
        QVERIFY(plain > 0);
        QVERIFY2(bold > plain, qPrintable(QStringLiteral("%1 vs %2").arg(bold).arg(plain)));
    }
};

QTEST_MAIN(TestSourcePicture)
#include "tst_sourcepicture.moc"
