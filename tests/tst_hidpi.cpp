// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures on screens of more than one device pixel per pixel of the
// window: each is drawn for the ratio, as large in the window's pixels as at
// 100 % but with its curves and texts in the screen's own pixels, and at 100 %
// exactly as before. Picture boxes draw for the screen they are on.
//
// The widgets here run on the offscreen platform with two screens, the left
// one at ratio 1, the right one at ratio 2.

#include "prizetable.h"
#include "rasteriser.h"
#include "windows/pictures.h"
#include "windows/prizetablepicture.h"
#include "windows/sourcepicture.h"
#include "toolkit/application.h"
#include "toolkit/image.h"

#include <QAccessible>
#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <functional>

using Drawer = std::function<QImage(qreal)>;
Q_DECLARE_METATYPE(Drawer)

namespace {

QImage WindowIcon(int size, qreal ratio)
{
    return KulomatIcon().pixmap(QSize(size, size), ratio).toImage();
}

// A picture of the game: how to draw it, its size in the window's pixels and
// the file under tests/data/pictures that holds it as drawn at 100 % before
// it could be drawn for other ratios. The pictures with text (the prize
// table's 10 px digits, the source text) have their pixels from the font
// rasteriser, and one reference for each rasteriser (tests/support/rasteriser.h).
struct PictureRow
{
    const char *name;
    Drawer draw;
    QSize size;
    const char *reference;
    bool text = false;
};

QList<PictureRow> Pictures()
{
    const auto face = [](Picture which) { return [which](qreal r) { return DrawPicture(which, r); }; };
    const auto icon = [](int size) { return [size](qreal r) { return DrawKulomatIcon(size, r); }; };
    const auto windowIcon = [](int size) { return [size](qreal r) { return WindowIcon(size, r); }; };
    return {
        // Image4 and Image7 both show the sad face.
        {"laughing face", face(Picture::Laughing), {25, 25}, "face-laughing.png"},
        {"sceptical face", face(Picture::Sceptical), {25, 25}, "face-sceptical.png"},
        {"smiling face", face(Picture::Smiling), {25, 25}, "face-smiling.png"},
        {"sad face", face(Picture::Sad), {25, 25}, "face-sad.png"},
        {"face with sunglasses", face(Picture::Sunglasses), {25, 25}, "face-sunglasses.png"},
        {"crying face", face(Picture::Crying), {25, 25}, "face-crying.png"},
        {"thumbs-up", face(Picture::ThumbsUp), {25, 25}, "face-thumbsup.png"},
        {"prize table", DrawPrizeTablePicture, {491, 229}, "prizetable.png", true},
        {"source picture", DrawSourcePicture, {197, 195}, "source.png", true},
        {"icon 16", icon(16), {16, 16}, "icon-16.png"},
        {"icon 32", icon(32), {32, 32}, "icon-32.png"},
        {"icon 48", icon(48), {48, 48}, "icon-48.png"},
        {"window icon 16", windowIcon(16), {16, 16}, "icon-16.png"},
        {"window icon 32", windowIcon(32), {32, 32}, "icon-32.png"},
        {"window icon 48", windowIcon(48), {48, 48}, "icon-48.png"},
    };
}

// Pixels that differ, both images taken as 32-bit ARGB; -1 if the sizes differ.
int DifferingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column)
            differing += p[column] != q[column];
    }
    return differing;
}

// Blocks of 2 x 2 device pixels that are not of one colour: none in a
// picture whose pixels were only doubled.
int MixedBlocks(const QImage &image)
{
    int mixed = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            mixed += image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p || image.pixel(x + 1, y + 1) != p;
        }
    }
    return mixed;
}

const QRgb kGreen = PrizeTable::kPaysFill;
const QRgb kRed = PrizeTable::kNothingFill;
const QRgb kWhite = qRgb(255, 255, 255);

// The device pixels of a rectangle of the window's pixels at ratio 2.
QRect Doubled(const QRect &r)
{
    return QRect(2 * r.left(), 2 * r.top(), 2 * r.width(), 2 * r.height());
}

bool IsDark(QRgb pixel) { return qGray(pixel) < 80; }

// Navy title ink or its antialiased edge: clearly more blue than red or green.
bool IsTitleBlue(QRgb pixel) { return qBlue(pixel) > qRed(pixel) + 40 && qBlue(pixel) > qGreen(pixel) + 40; }

// The bounding rectangle of the pixels in `area` that pass `test`.
QRect InkOf(const QImage &image, const QRect &area, bool (*test)(QRgb))
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixel(x, y)))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// Pixels of `area` that are not `colour`, listed for a failure message.
QString Strays(const QImage &image, const QRect &area, QRgb color)
{
    QStringList strays;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != color && strays.size() < 5)
                strays << QStringLiteral("(%1, %2) %3").arg(x).arg(y).arg(QColor(image.pixel(x, y)).name());
    return strays.join(QStringLiteral(", "));
}

// The outermost ring of device pixels of a rectangle.
QList<QRect> Ring(const QRect &r)
{
    return {QRect(r.left(), r.top(), r.width(), 1), QRect(r.left(), r.bottom(), r.width(), 1),
            QRect(r.left(), r.top(), 1, r.height()), QRect(r.right(), r.top(), 1, r.height())};
}

} // namespace

class HiDpiTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void atRatioOneAsBefore_data() { pictureRows(); }
    void atRatioOneAsBefore();
    void atRatioTwoSameSize_data() { pictureRows(); }
    void atRatioTwoSameSize();
    void atRatioTwoDrawnFiner_data() { pictureRows(); }
    void atRatioTwoDrawnFiner();

    void prizeTableCellsDoubledInPlace_data();
    void prizeTableCellsDoubledInPlace();
    void prizeTableMarginsDoubled_data();
    void prizeTableMarginsDoubled();
    void prizeTableTitlesPlacedByTheirInk();
    void sourcePictureCapitalsOnTheGrid_data();
    void sourcePictureCapitalsOnTheGrid();

    void windowIconDrawnForTheAskedPixels_data();
    void windowIconDrawnForTheAskedPixels();

    void pictureBoxDrawsForItsScreen_data();
    void pictureBoxDrawsForItsScreen();
    void pictureBoxNotShownNotDrawn();
    void pictureBoxDrawsAgainOnAnotherScreen();

private:
    void pictureRows();
    QScreen *screenOfRatio(qreal ratio) const;
};

void HiDpiTest::initTestCase()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QVERIFY(screenOfRatio(1));
    QVERIFY(screenOfRatio(2));
}

QScreen *HiDpiTest::screenOfRatio(qreal ratio) const
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio)
            return screen;
    return nullptr;
}

void HiDpiTest::pictureRows()
{
    QTest::addColumn<Drawer>("draw");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<bool>("text");
    for (const PictureRow &row : Pictures())
        QTest::newRow(row.name) << row.draw << row.size << QString::fromLatin1(row.reference) << row.text;
}

void HiDpiTest::atRatioOneAsBefore()
{
    QFETCH(Drawer, draw);
    QFETCH(QString, reference);
    QFETCH(bool, text);
    const QString base = QFINDTESTDATA(QStringLiteral("data/pictures"));
    QVERIFY(!base.isEmpty());
    QString directory = base;
    if (text) {
        const QString name = rasteriser::Name();
        directory = rasteriser::ReferenceDirectory(base, name);
        // `make references` writes the pictures with text for this rasteriser.
        const QString write = qEnvironmentVariable("KULOMAT_WRITE_REFERENCES");
        if (!write.isEmpty()) {
            QDir().mkpath(write);
            QVERIFY(draw(1.0).save(QDir(write).filePath(reference)));
            QSKIP(qPrintable(QStringLiteral("written into ") + write));
        }
        if (directory.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no reference pictures for the font rasteriser %1 (make references)").arg(name)));
    }
    const QString file = QDir(directory).filePath(reference);
    QVERIFY2(QFileInfo(file).isFile(), qPrintable(file));
    const QImage before(file);
    QVERIFY(!before.isNull());
    const QImage now = draw(1.0);
    QCOMPARE(now.devicePixelRatio(), 1.0);
    QCOMPARE(now.size(), before.size());
    // Opaque pictures stay opaque, the icon keeps its alpha.
    QCOMPARE(now.hasAlphaChannel(), before.hasAlphaChannel());
    QCOMPARE(DifferingPixels(now, before), 0);
}

void HiDpiTest::atRatioTwoSameSize()
{
    QFETCH(Drawer, draw);
    QFETCH(QSize, size);
    const QImage image = draw(2.0);
    QCOMPARE(image.devicePixelRatio(), 2.0);
    QCOMPARE(image.deviceIndependentSize(), QSizeF(size));
    QCOMPARE(image.size(), size * 2);
    QCOMPARE(image.hasAlphaChannel(), draw(1.0).hasAlphaChannel());
}

void HiDpiTest::atRatioTwoDrawnFiner()
{
    QFETCH(Drawer, draw);
    QFETCH(QSize, size);
    const QImage once = draw(1.0);
    const QImage twice = draw(2.0);
    const QImage doubled = once.scaled(size * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const int differing = DifferingPixels(twice, doubled);
    // More than a stray pixel: every edge of ink is drawn anew.
    QVERIFY2(differing > size.width() * size.height() / 50,
             qPrintable(QStringLiteral("%1 device pixels differ from the doubled picture").arg(differing)));
    const int mixed = MixedBlocks(twice);
    QVERIFY2(mixed > size.width() * size.height() / 100,
             qPrintable(QStringLiteral("%1 blocks of 2 x 2 device pixels are not of one colour").arg(mixed)));
}

void HiDpiTest::prizeTableCellsDoubledInPlace_data()
{
    QTest::addColumn<int>("hits");
    QTest::addColumn<int>("ticked");
    for (int hits = 0; hits <= 10; ++hits)
        for (int ticked = 1; ticked <= 10; ++ticked)
            QTest::addRow("%d of %d", hits, ticked) << hits << ticked;
}

void HiDpiTest::prizeTableCellsDoubledInPlace()
{
    QFETCH(int, hits);
    QFETCH(int, ticked);
    static const QImage picture = DrawPrizeTablePicture(2.0);
    const QRect cell(QPoint(PrizeTable::kColumns[ticked][0], PrizeTable::kRows[hits][0]),
                     QPoint(PrizeTable::kColumns[ticked][1], PrizeTable::kRows[hits][1]));
    const QRect device = Doubled(cell);
    const bool pays = PrizeTable::Multiplier(hits, ticked) > 0;
    // The cell's colour reaches exactly to the device pixels of its edges;
    // the text keeps clear of them.
    const QRgb color = pays ? kGreen : kRed;
    for (const QRect &edge : Ring(device))
        QVERIFY2(Strays(picture, edge, color).isEmpty(), qPrintable(Strays(picture, edge, color)));
    if (!pays) {
        QVERIFY2(Strays(picture, device, kRed).isEmpty(), qPrintable(Strays(picture, device, kRed)));
        return;
    }
    // The multiplier ends in the column two pixels short of the right edge,
    // that is in its two device columns.
    const QRect ink = InkOf(picture, device, IsDark);
    QVERIFY(!ink.isEmpty());
    QVERIFY2(ink.right() == 2 * (cell.right() - 2) || ink.right() == 2 * (cell.right() - 2) + 1,
             qPrintable(QString::number(ink.right())));
    // Digits 10 px high: 20 device pixels, within a pixel for their smooth edges.
    QVERIFY2(qAbs(ink.height() - 20) <= 2, qPrintable(QString::number(ink.height())));
}

void HiDpiTest::prizeTableMarginsDoubled_data()
{
    // White areas in the window's pixels, as at 100 %, and the green header
    // row and column.
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRgb>("color");
    QTest::newRow("corner") << QRect(QPoint(34, 22), QPoint(63, 38)) << kWhite;
    QTest::newRow("right margin") << QRect(QPoint(488, 0), QPoint(490, 228)) << kWhite;
    QTest::newRow("bottom margin") << QRect(QPoint(0, 226), QPoint(490, 228)) << kWhite;
    QTest::newRow("between side title and headers") << QRect(QPoint(23, 22), QPoint(33, 225)) << kWhite;
    QTest::newRow("between top title and headers") << QRect(QPoint(64, 21), QPoint(490, 21)) << kWhite;
    QTest::newRow("right of top title") << QRect(QPoint(226, 0), QPoint(490, 20)) << kWhite;
    QTest::newRow("header row, top edge") << QRect(QPoint(64, 22), QPoint(487, 22)) << kGreen;
    QTest::newRow("header row, bottom edge") << QRect(QPoint(64, 38), QPoint(487, 38)) << kGreen;
    QTest::newRow("header column, left edge") << QRect(QPoint(34, 39), QPoint(34, 225)) << kGreen;
    QTest::newRow("header column, right edge") << QRect(QPoint(63, 39), QPoint(63, 225)) << kGreen;
}

void HiDpiTest::prizeTableMarginsDoubled()
{
    QFETCH(QRect, area);
    QFETCH(QRgb, color);
    static const QImage picture = DrawPrizeTablePicture(2.0);
    const QString strays = Strays(picture, Doubled(area), color);
    QVERIFY2(strays.isEmpty(), qPrintable(strays));
}

void HiDpiTest::prizeTableTitlesPlacedByTheirInk()
{
    const QImage picture = DrawPrizeTablePicture(2.0);
    // Across the top: navy ink from (38, 3) of the window's pixels, the
    // first of that pixel's device pixels or, for a faint edge, the second.
    const QRect top = InkOf(picture, QRect(0, 0, picture.width(), 44), IsTitleBlue);
    QVERIFY2(top.left() == 76 || top.left() == 77, qPrintable(QString::number(top.left())));
    QVERIFY2(top.top() == 6 || top.top() == 7, qPrintable(QString::number(top.top())));
    QVERIFY2(top.bottom() <= 2 * 19 + 1, qPrintable(QString::number(top.bottom())));
    // Up the left edge, read from the bottom: ink from x 5, ending at y 221,
    // taller than wide.
    const QRect side = InkOf(picture, QRect(0, 44, 68, picture.height() - 44), IsTitleBlue);
    QVERIFY2(side.left() == 10 || side.left() == 11, qPrintable(QString::number(side.left())));
    QVERIFY2(side.bottom() == 2 * 221 + 1 || side.bottom() == 2 * 221, qPrintable(QString::number(side.bottom())));
    QVERIFY2(side.right() <= 2 * 21 + 1, qPrintable(QString::number(side.right())));
    QVERIFY(side.height() > 5 * side.width());
    // The light-grey copy lies one pixel of the window to the left of the
    // turned title and one above the top one: grey shows just outside the
    // navy ink there, nowhere right of or below it.
    const QRgb grey = qRgb(192, 192, 192);
    const auto greyIn = [&](const QRect &area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += picture.pixel(x, y) == grey;
        return n;
    };
    QVERIFY(greyIn(QRect(QPoint(top.left() - 2, top.top() - 2), QPoint(top.right(), top.top() - 1))) > 0);
    QCOMPARE(greyIn(QRect(QPoint(top.left(), top.bottom() + 1), QPoint(top.right() + 2, top.bottom() + 2))), 0);
    QVERIFY(greyIn(QRect(QPoint(side.left() - 2, side.top()), QPoint(side.left() - 1, side.bottom()))) > 0);
    QCOMPARE(greyIn(QRect(QPoint(side.right() + 1, side.top()), QPoint(side.right() + 2, side.bottom()))), 0);
}

void HiDpiTest::sourcePictureCapitalsOnTheGrid_data()
{
    // Lines that start with "Form1": the capital F of their first cell has
    // its top on the line's grid row, 5 + 17 (line - 1).
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("cellLeft");
    QTest::newRow("line 5, cut") << 5 << -3;
    QTest::newRow("line 6, cut") << 6 << -3;
    QTest::newRow("line 10") << 10 << 61;
    QTest::newRow("line 11") << 11 << 61;
}

void HiDpiTest::sourcePictureCapitalsOnTheGrid()
{
    QFETCH(int, line);
    QFETCH(int, cellLeft);
    static const QImage picture = DrawSourcePicture(2.0);
    const QRgb background = qRgb(160, 160, 164);
    const int capTop = 5 + 17 * (line - 1);
    // The cell of the F, 8 pixels wide, from a pixel above the capitals.
    const QRect cell = Doubled(QRect(cellLeft, capTop - 2, 8, 6)) & picture.rect();
    int inkTop = -1;
    for (int y = cell.top(); y <= cell.bottom() && inkTop < 0; ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (picture.pixel(x, y) != background) {
                inkTop = y;
                break;
            }
    QCOMPARE(inkTop, 2 * capTop);
}

void HiDpiTest::windowIconDrawnForTheAskedPixels_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("pixels");
    QTest::newRow("16 at 200 %") << 16 << 2.0 << 32;
    QTest::newRow("32 at 200 %") << 32 << 2.0 << 64;
    QTest::newRow("16 at 300 %") << 16 << 3.0 << 48;
    QTest::newRow("24 at 150 %") << 24 << 1.5 << 36;
    QTest::newRow("32 at 125 %") << 32 << 1.25 << 40;
    QTest::newRow("22 at 300 %") << 22 << 3.0 << 66;
}

void HiDpiTest::windowIconDrawnForTheAskedPixels()
{
    QFETCH(int, size);
    QFETCH(qreal, ratio);
    QFETCH(int, pixels);
    const QPixmap pixmap = KulomatIcon().pixmap(QSize(size, size), ratio);
    QCOMPARE(pixmap.size(), QSize(pixels, pixels));
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    const QImage icon = pixmap.toImage();
    // The window icon's layout in the device pixels: the ball in the upper
    // right three quarters, nothing left of it or below it (a device pixel
    // the quarter's line crosses may take some of the ball's edge).
    int ball = 0;
    int edge = 0;
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            const int alpha = qAlpha(icon.pixel(x, y));
            if ((x + 1) * 4 <= pixels || y * 4 >= pixels * 3)
                QCOMPARE(alpha, 0);
            ball += alpha == 255;
            edge += alpha > 0 && alpha < 255;
        }
    }
    QVERIFY(ball > pixels * pixels / 3);
    const QRgb centre = icon.pixel(pixels * 20 / 32, pixels * 12 / 32);
    QVERIFY2(qRed(centre) > 200 && qGreen(centre) > 160 && qBlue(centre) < 100, qPrintable(QColor(centre).name()));
    // In up to 32 device pixels the edges are hard, in more smooth.
    if (pixels <= 32)
        QCOMPARE(edge, 0);
    else
        QVERIFY(edge > 0);
}

void HiDpiTest::pictureBoxDrawsForItsScreen_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("200 %") << 2.0;
}

void HiDpiTest::pictureBoxDrawsForItsScreen()
{
    QFETCH(qreal, ratio);
    QScreen *screen = screenOfRatio(ratio);
    QList<qreal> drawn;
    QWidget window;
    window.setGeometry(QRect(screen->geometry().topLeft() + QPoint(40, 40), QSize(100, 100)));
    auto *box = new TImage(QStringLiteral("box"), &window, QRect(10, 10, 30, 30), [&drawn](qreal r) {
        drawn << r;
        return DrawPicture(Picture::Smiling, r);
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.screen(), screen);
    QTRY_COMPARE(drawn, QList<qreal>{ratio});
    // The box shows the picture's device pixels one for one at its top left.
    const QImage shown = box->grab().toImage();
    QCOMPARE(shown.devicePixelRatio(), ratio);
    const QImage picture = DrawPicture(Picture::Smiling, ratio);
    QCOMPARE(DifferingPixels(shown.copy(QRect(QPoint(0, 0), picture.size())), picture), 0);
    QCOMPARE(box->picture().deviceIndependentSize(), QSizeF(25, 25));
    // Assistive technology is told the size in the window's pixels.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
    QVERIFY(accessible && accessible->imageInterface());
    QCOMPARE(accessible->imageInterface()->imageSize(), QSize(25, 25));
    QCOMPARE(drawn, QList<qreal>{ratio});
}

void HiDpiTest::pictureBoxNotShownNotDrawn()
{
    int drawn = 0;
    QWidget window;
    window.setGeometry(QRect(screenOfRatio(2)->geometry().topLeft() + QPoint(40, 40), QSize(100, 100)));
    auto *hidden = new TImage(QStringLiteral("hidden"), &window, QRect(10, 10, 30, 30), [&drawn](qreal r) {
        ++drawn;
        return DrawPicture(Picture::Sad, r);
    });
    hidden->hide();
    // A shown box beside it, drawn on the first paint of the window.
    int shownDrawn = 0;
    new TImage(QStringLiteral("shown"), &window, QRect(50, 10, 30, 30), [&shownDrawn](qreal r) {
        ++shownDrawn;
        return DrawPicture(Picture::Smiling, r);
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(shownDrawn, 1);
    QCOMPARE(drawn, 0);
    hidden->show();
    QTRY_COMPARE(drawn, 1);
}

void HiDpiTest::pictureBoxDrawsAgainOnAnotherScreen()
{
    QScreen *left = screenOfRatio(1);
    QScreen *right = screenOfRatio(2);
    QList<qreal> drawn;
    QWidget window;
    window.setGeometry(QRect(left->geometry().topLeft() + QPoint(40, 40), QSize(100, 100)));
    auto *box = new TImage(QStringLiteral("box"), &window, QRect(10, 10, 30, 30), [&drawn](qreal r) {
        drawn << r;
        return DrawPicture(Picture::Crying, r);
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(drawn, QList<qreal>{1.0});

    window.move(right->geometry().topLeft() + QPoint(40, 40));
    QTRY_COMPARE(window.screen(), right);
    QTRY_COMPARE(drawn, (QList<qreal>{1.0, 2.0}));
    QCOMPARE(box->picture().devicePixelRatio(), 2.0);
    QCOMPARE(DifferingPixels(box->grab().toImage().copy(0, 0, 50, 50), DrawPicture(Picture::Crying, 2.0)), 0);

    window.move(left->geometry().topLeft() + QPoint(60, 60));
    QTRY_COMPARE(window.screen(), left);
    QTRY_COMPARE(drawn, (QList<qreal>{1.0, 2.0, 1.0}));
    QCOMPARE(DifferingPixels(box->grab().toImage().copy(0, 0, 25, 25), DrawPicture(Picture::Crying, 1.0)), 0);
}

// Two offscreen screens side by side, the right one of ratio 2, set up before
// the application starts. The ratio comes from Qt's own scaling of that
// screen, as on an X11 desktop at 200 %: the offscreen platform's own "dpr"
// of a screen reaches its windows under Qt 6.4 but no longer under Qt 6.8.
int main(int argc, char **argv)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [
        {"name": "left", "x": 0, "y": 0, "width": 1000, "height": 800,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "right", "x": 1000, "y": 0, "width": 2000, "height": 1600,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen:configfile=") + QFile::encodeName(config));
    qputenv("QT_SCREEN_SCALE_FACTORS", "left=1;right=2");
    TApplication app(argc, argv);
    HiDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
