// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/prizetablepicture.h"

#include <QtTest>

#include <array>

namespace {

// The table as the picture lays it out, written out here rather than asked of
// the code that draws it.
struct Span
{
    int from;
    int to;
};

// Cell columns by the number of ticked numbers (index 0 unused).
constexpr std::array<Span, 11> kColumnOfTicked = {{
    {0, -1},
    {462, 487}, {436, 461}, {404, 435}, {372, 403}, {332, 371},
    {293, 331}, {243, 292}, {185, 242}, {128, 184}, {64, 127},
}};

// Rows by the number of hits.
constexpr std::array<Span, 11> kRowOfHits = {{
    {208, 225}, {191, 207}, {174, 190}, {157, 173}, {141, 156}, {124, 140},
    {107, 123}, {90, 106}, {73, 89}, {56, 72}, {39, 55},
}};

// The cell texts as the table reads: rows from 10 hits down to 0, columns
// from 10 ticked numbers down to 1. An empty text is a red cell.
constexpr const char *kCellTexts[11][10] = {
    /* 10 */ {"200 000x", "", "", "", "", "", "", "", "", ""},
    /*  9 */ {"10 000x", "50 000x", "", "", "", "", "", "", "", ""},
    /*  8 */ {"500x", "2 000x", "20 000x", "", "", "", "", "", "", ""},
    /*  7 */ {"20x", "200x", "400x", "4 000x", "", "", "", "", "", ""},
    /*  6 */ {"10x", "20x", "40x", "100x", "600x", "", "", "", "", ""},
    /*  5 */ {"3x", "3x", "4x", "10x", "20x", "200x", "", "", "", ""},
    /*  4 */ {"", "", "1x", "2x", "2x", "16x", "50x", "", "", ""},
    /*  3 */ {"", "", "", "", "1x", "2x", "8x", "16x", "", ""},
    /*  2 */ {"", "", "", "", "", "", "", "2x", "8x", ""},
    /*  1 */ {"", "", "", "", "", "", "", "", "", "2x"},
    /*  0 */ {"1x", "1x", "1x", "1x", "1x", "", "", "", "", ""},
};

QString CellText(int hits, int ticked)
{
    return QString::fromUtf8(kCellTexts[10 - hits][10 - ticked]);
}

QRect CellRect(int hits, int ticked)
{
    return QRect(QPoint(kColumnOfTicked[ticked].from, kRowOfHits[hits].from),
                 QPoint(kColumnOfTicked[ticked].to, kRowOfHits[hits].to));
}

const QRgb kPaysGreen = qRgb(0, 174, 0);
const QRgb kNothingRed = qRgb(255, 51, 51);
const QRgb kWhite = qRgb(255, 255, 255);

// Digits advance 7 pixels, the thousands blank 5 more.
constexpr int kDigitAdvance = 7;
constexpr int kBlankAdvance = 5;
// The text ends two pixels short of the cell's right edge.
constexpr int kRightMargin = 2;

// The cells that each character's shape is read from: the "x" and the "1" of
// "1x", then the other digits left of the "x" in cells where no two digits
// touch.
struct Cell
{
    int hits;
    int ticked;
};
constexpr Cell kGlyphSources[] = {{0, 10}, {1, 1}, {5, 10}, {5, 8}, {3, 4}, {4, 4}, {6, 6}};

// Digits are 10 pixels high in the cells, 9 in the headers.
constexpr int kCellDigitHeight = 10;
constexpr int kHeaderDigitHeight = 9;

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

// The dark pixels of a rectangle, one string of '#' and '.' per row.
QStringList InkShape(const QImage &image, const QRect &area)
{
    QStringList shape;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QString row;
        for (int x = area.left(); x <= area.right(); ++x)
            row += IsDark(image.pixel(x, y)) ? u'#' : u'.';
        shape << row;
    }
    return shape;
}

QRect InkBox(const QImage &image, const QRect &area)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (IsDark(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Splits the ink of an area into runs of columns with ink, parted by columns
// without; the bounding box of each.
QList<QRect> InkRuns(const QImage &image, const QRect &area)
{
    QList<QRect> runs;
    int runStart = -1;
    for (int x = area.left(); x <= area.right() + 1; ++x) {
        const bool ink = x <= area.right() && InkBox(image, QRect(x, area.top(), 1, area.height())).isValid();
        if (ink && runStart < 0)
            runStart = x;
        if (!ink && runStart >= 0) {
            runs << InkBox(image, QRect(QPoint(runStart, area.top()), QPoint(x - 1, area.bottom())));
            runStart = -1;
        }
    }
    return runs;
}

// A character as drawn, cropped to its ink; all characters of a cell stand on
// one baseline, the ink's bottom row.
struct Glyph
{
    QStringList shape;
    int width() const { return int(shape.first().size()); }
    int height() const { return int(shape.size()); }
};

// Whether the columns from `left` on of `cell` hold exactly the glyph standing
// on `baseline`, and nothing else in those columns.
bool GlyphAt(const QImage &image, const QRect &cell, int left, int baseline, const Glyph &glyph)
{
    const QRect columns(QPoint(left, cell.top()), QPoint(left + glyph.width() - 1, cell.bottom()));
    if (!cell.contains(columns))
        return false;
    const QStringList shape = InkShape(image, columns);
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        const int row = y - (baseline - glyph.height() + 1);
        const QString expected = row >= 0 && row < glyph.height() ? glyph.shape[row]
                                                                   : QString(glyph.width(), u'.');
        if (shape[y - cell.top()] != expected)
            return false;
    }
    return true;
}

// The characters of a cell text that leave ink: all but the blanks.
QString InkedCharacters(const QString &text)
{
    QString inked = text;
    inked.remove(u' ');
    return inked;
}

} // namespace

class TestPrizeTablePicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hasTheLayoutSize();
    void everyCharacterHasADistinctShape();
    void cellHasItsColorAndText_data();
    void cellHasItsColorAndText();
    void cellsOutsideTheTableAreEmpty();
    void headersAreGreenWithCentredNumbers_data();
    void headersAreGreenWithCentredNumbers();
    void cornerAndMarginsAreWhite_data();
    void cornerAndMarginsAreWhite();
    void titlesStayInTheirBands();

private:
    QImage picture;
    QHash<QChar, Glyph> glyphs;
};

void TestPrizeTablePicture::initTestCase()
{
    picture = DrawPrizeTablePicture();
    QVERIFY(!picture.isNull());
    // A source that shows something else leaves its characters unknown, and
    // everyCharacterHasADistinctShape fails.
    const QRect oneX = CellRect(0, 10);
    const QList<QRect> oneXRuns = InkRuns(picture, oneX);
    if (oneXRuns.size() != 2)
        return;
    const Glyph x{InkShape(picture, oneXRuns.last())};
    glyphs.insert(u'x', x);
    for (const Cell &source : kGlyphSources) {
        const QRect cell = CellRect(source.hits, source.ticked);
        const QString digits = InkedCharacters(CellText(source.hits, source.ticked)).chopped(1);
        // The digits left of the "x", which ends two pixels short of the edge.
        const int xLeft = cell.right() - kRightMargin - x.width() + 1;
        const QList<QRect> runs = InkRuns(picture, QRect(QPoint(cell.left(), cell.top()), QPoint(xLeft - 1, cell.bottom())));
        if (runs.size() != digits.size())
            continue;
        for (int i = 0; i < digits.size(); ++i) {
            if (!glyphs.contains(digits[i]))
                glyphs.insert(digits[i], Glyph{InkShape(picture, runs[i])});
        }
    }
}

void TestPrizeTablePicture::hasTheLayoutSize()
{
    QCOMPARE(picture.size(), QSize(491, 229));
    QCOMPARE(picture.format(), QImage::Format_RGB32);
}

// The shape of each character of the texts is read from a cell that shows
// it; no two characters look alike.
void TestPrizeTablePicture::everyCharacterHasADistinctShape()
{
    const QString characters = QStringLiteral("0123456 8x").remove(u' ');
    for (const QChar c : characters)
        QVERIFY2(glyphs.contains(c), qPrintable(QStringLiteral("no cell of the sources shows \"%1\" where expected").arg(c)));
    for (int i = 0; i < characters.size(); ++i) {
        for (int j = i + 1; j < characters.size(); ++j) {
            QVERIFY2(glyphs[characters[i]].shape != glyphs[characters[j]].shape,
                     qPrintable(QStringLiteral("\"%1\" and \"%2\" look the same").arg(characters[i], characters[j])));
        }
    }
}

void TestPrizeTablePicture::cellHasItsColorAndText_data()
{
    QTest::addColumn<QRect>("cell");
    QTest::addColumn<QString>("text");
    for (int hits = 10; hits >= 0; --hits) {
        for (int ticked = 10; ticked >= 1; --ticked) {
            QTest::addRow("%d of %d", hits, ticked) << CellRect(hits, ticked) << CellText(hits, ticked);
        }
    }
}

// A cell that pays nothing is plain red. A paying cell is green with the
// multiplier and "x" in black digits 10 pixels high, ending two pixels short
// of its right edge, each digit 7 pixels after the one before and the
// thousands blank 5 more.
void TestPrizeTablePicture::cellHasItsColorAndText()
{
    QFETCH(QRect, cell);
    QFETCH(QString, text);

    const QRgb color = text.isEmpty() ? kNothingRed : kPaysGreen;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (pixel != color && (text.isEmpty() || !IsDark(pixel))) {
                QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3, not the cell's %4 or black ink")
                                     .arg(x)
                                     .arg(y)
                                     .arg(QColor(pixel).name(), QColor(color).name())));
            }
        }
    }
    if (text.isEmpty())
        return;

    const QRect ink = InkBox(picture, cell);
    QVERIFY(ink.isValid());
    QCOMPARE(ink.right(), cell.right() - kRightMargin);
    QCOMPARE(ink.height(), kCellDigitHeight);
    QVERIFY(ink.left() > cell.left());
    QVERIFY(ink.top() > cell.top());
    QVERIFY(ink.bottom() < cell.bottom());
    const int baseline = ink.bottom();
    const QString drawn = InkShape(picture, cell).join(u'\n');

    // From the right: the "x", then the digits one by one.
    QVERIFY(glyphs.contains(u'x'));
    const Glyph &x = glyphs[u'x'];
    const int xLeft = ink.right() - x.width() + 1;
    QVERIFY2(GlyphAt(picture, cell, xLeft, baseline, x), qPrintable(QStringLiteral("no \"x\" at the end:\n") + drawn));
    int inkPixels = x.shape.join(QString()).count(u'#');
    int centre2 = -1; // the doubled centre of the digit to the right
    bool blankBetween = false;
    for (qsizetype i = text.size() - 2; i >= 0; --i) {
        if (text[i] == u' ') {
            blankBetween = true;
            continue;
        }
        QVERIFY2(glyphs.contains(text[i]), qPrintable(QStringLiteral("no shape known for \"%1\"").arg(text[i])));
        const Glyph &glyph = glyphs[text[i]];
        // The last digit stands just left of the "x"; every other one 7
        // pixels, centre to centre, left of the digit after it, or 12 across
        // the thousands blank. A narrow digit sits in the middle of its step,
        // so a centre may be off by half a pixel: in doubled pixels, by one.
        QList<int> lefts;
        if (centre2 < 0) {
            for (int gap = 0; gap <= 3; ++gap)
                lefts << xLeft - 1 - gap - glyph.width() + 1;
        } else {
            const int expected2 = centre2 - 2 * (kDigitAdvance + (blankBetween ? kBlankAdvance : 0));
            for (int left = (expected2 - glyph.width()) / 2 - 1; left <= (expected2 - glyph.width()) / 2 + 2; ++left) {
                if (qAbs(2 * left + glyph.width() - 1 - expected2) <= 1)
                    lefts << left;
            }
        }
        int found = -1;
        for (int left : std::as_const(lefts)) {
            if (GlyphAt(picture, cell, left, baseline, glyph)) {
                found = left;
                break;
            }
        }
        QVERIFY2(found >= 0, qPrintable(QStringLiteral("\"%1\" of \"%2\" is not where it belongs:\n%3")
                                            .arg(text[i])
                                            .arg(text, drawn)));
        centre2 = 2 * found + glyph.width() - 1;
        blankBetween = false;
        inkPixels += glyph.shape.join(QString()).count(u'#');
    }
    // Nothing else is drawn.
    QCOMPARE(drawn.count(u'#'), inkPixels);
}

void TestPrizeTablePicture::cellsOutsideTheTableAreEmpty()
{
    QVERIFY(PrizeTableCellRect(0, 0).isEmpty());
    QVERIFY(PrizeTableCellRect(11, 10).isEmpty());
    QVERIFY(PrizeTableCellRect(-1, 5).isEmpty());
    QVERIFY(PrizeTableCellRect(3, 11).isEmpty());
}

void TestPrizeTablePicture::headersAreGreenWithCentredNumbers_data()
{
    QTest::addColumn<QRect>("header");
    // The header row over the cell columns, y 22 to 38.
    for (int ticked = 10; ticked >= 1; --ticked) {
        QTest::addRow("%d ticked", ticked)
            << QRect(QPoint(kColumnOfTicked[ticked].from, 22), QPoint(kColumnOfTicked[ticked].to, 38));
    }
    // The header column beside the rows, x 34 to 63.
    for (int hits = 10; hits >= 0; --hits)
        QTest::addRow("%d hits", hits) << QRect(QPoint(34, kRowOfHits[hits].from), QPoint(63, kRowOfHits[hits].to));
}

// Headers are green with their number in bold black digits 9 pixels high,
// centred.
void TestPrizeTablePicture::headersAreGreenWithCentredNumbers()
{
    QFETCH(QRect, header);
    for (int y = header.top(); y <= header.bottom(); ++y) {
        for (int x = header.left(); x <= header.right(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // The header digits are smoothed: their edges blend green and black.
            if (qRed(pixel) != 0 || qBlue(pixel) != 0 || qGreen(pixel) > qGreen(kPaysGreen))
                QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3, not between green and black").arg(x).arg(y).arg(QColor(pixel).name())));
        }
    }
    const QRect ink = InkBox(picture, header);
    QVERIFY(ink.isValid());
    QCOMPARE(ink.height(), kHeaderDigitHeight);
    const int offCentreX = (ink.left() + ink.right()) - (header.left() + header.right());
    const int offCentreY = (ink.top() + ink.bottom()) - (header.top() + header.bottom());
    QVERIFY2(qAbs(offCentreX) <= 2, qPrintable(QStringLiteral("%1 half pixels off centre").arg(offCentreX)));
    QVERIFY2(qAbs(offCentreY) <= 2, qPrintable(QStringLiteral("%1 half pixels off centre").arg(offCentreY)));
}
void TestPrizeTablePicture::cornerAndMarginsAreWhite_data()
{
    QTest::addColumn<QRect>("area");
    QTest::newRow("corner") << QRect(QPoint(34, 22), QPoint(63, 38));
    QTest::newRow("right margin") << QRect(QPoint(488, 0), QPoint(490, 228));
    QTest::newRow("bottom margin") << QRect(QPoint(0, 226), QPoint(490, 228));
    QTest::newRow("between side title and headers") << QRect(QPoint(23, 22), QPoint(33, 225));
    QTest::newRow("between top title and headers") << QRect(QPoint(64, 21), QPoint(490, 21));
    QTest::newRow("right of top title") << QRect(QPoint(226, 0), QPoint(490, 20));
}

void TestPrizeTablePicture::cornerAndMarginsAreWhite()
{
    QFETCH(QRect, area);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (picture.pixel(x, y) != kWhite)
                QFAIL(qPrintable(QStringLiteral("(%1, %2) is not white").arg(x).arg(y)));
        }
    }
}

void TestPrizeTablePicture::titlesStayInTheirBands()
{
    const QRect top(QPoint(37, 2), QPoint(225, 20));
    const QRect side(QPoint(4, 27), QPoint(22, 222));
    QVERIFY(CountPixels(picture, top, IsTitleBlue) > 300);
    QVERIFY(CountPixels(picture, side, IsTitleBlue) > 300);
    const int everywhere = CountPixels(picture, picture.rect(), IsTitleBlue);
    QCOMPARE(CountPixels(picture, top, IsTitleBlue) + CountPixels(picture, side, IsTitleBlue),
             everywhere);
}

QTEST_MAIN(TestPrizeTablePicture)
#include "tst_prizetablepicture.moc"
