// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/pictures.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Checks the program's drawn pictures and icons pixel by pixel, without reference image files.
// Each test asks the drawing functions for fresh images and samples points whose colour or
// transparency follows from the intended layout, so no state passes from one test to another. The
// small face pictures must be opaque on navy and clearly distinct from one another. The icon has
// two layouts, with the ball in the upper right at 16 and 32 pixels and centred from 48 up, and
// the icon object must hand out the same images as the drawing function.
const QRgb kNavy = qRgb(0, 0, 128);

// The bounds are loose enough for shading, yet keep out the icon's other colours: white fails on
// blue (255), silver on red (192) and olive on red (128).
bool IsYellow(QRgb c)
{
    return qAlpha(c) == 255 && qRed(c) > 200 && qGreen(c) > 160 && qBlue(c) < 100;
}

// The order matters for reading failures: picturesDifferClearly reports positions in this list, so
// "pictures 0 and 6" are Laughing and ThumbsUp.
const QList<Picture> kAllPictures{Picture::Laughing, Picture::Sceptical, Picture::Smiling, Picture::Sad,
                                  Picture::Sunglasses, Picture::Crying, Picture::ThumbsUp};

} // namespace

// Qt Test runs the private slots in turn and calls a slot once for each row of its _data partner,
// which is found by name.
class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void pictureIsOpaqueOnNavyWithYellowCentre_data();
    void pictureIsOpaqueOnNavyWithYellowCentre();
    void picturesDifferClearly();
    void iconHasBallInUpperRightOnly_data();
    void iconHasBallInUpperRightOnly();
    void windowIconIsSixteenColorsWithHardEdges();
    void themeIconsCentreTheBall_data();
    void themeIconsCentreTheBall();
    void iconDefaultsTo32AndOffersAllSizes();
};

void TestPictures::pictureIsOpaqueOnNavyWithYellowCentre_data()
{
    QTest::addColumn<Picture>("which");
    QTest::newRow("laughing") << Picture::Laughing;
    QTest::newRow("sceptical") << Picture::Sceptical;
    QTest::newRow("smiling") << Picture::Smiling;
    QTest::newRow("sad") << Picture::Sad;
    QTest::newRow("sunglasses") << Picture::Sunglasses;
    QTest::newRow("crying") << Picture::Crying;
    QTest::newRow("thumbs up") << Picture::ThumbsUp;
}

void TestPictures::pictureIsOpaqueOnNavyWithYellowCentre()
{
    QFETCH(Picture, which);
    const QImage image = DrawPicture(which);
    QCOMPARE(image.size(), QSize(25, 25));
    QCOMPARE(image.format(), QImage::Format_RGB32);
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 25; ++x)
            QCOMPARE(qAlpha(image.pixel(x, y)), 255);
    // qRgb gives kNavy an alpha of 255, so this compares opacity along with colour.
    for (QPoint corner : {QPoint(0, 0), QPoint(24, 0), QPoint(0, 24), QPoint(24, 24)})
        QCOMPARE(image.pixel(corner), kNavy);
    QVERIFY2(IsYellow(image.pixel(12, 12)), qPrintable(QColor(image.pixel(12, 12)).name()));
}

void TestPictures::picturesDifferClearly()
{
    QList<QImage> images;
    for (Picture which : kAllPictures)
        images << DrawPicture(which);
    for (int i = 0; i < images.size(); ++i) {
        for (int j = i + 1; j < images.size(); ++j) {
            int differing = 0;
            for (int y = 0; y < 25; ++y)
                for (int x = 0; x < 25; ++x)
                    differing += images[i].pixel(x, y) != images[j].pixel(x, y);
            // More than a stray pixel or two: a different feature.
            QVERIFY2(differing >= 25, qPrintable(u"pictures %1 and %2 differ in %3 pixels"_s
                                                     .arg(i).arg(j).arg(differing)));
        }
    }
}

void TestPictures::iconHasBallInUpperRightOnly_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 32})
        QTest::addRow("%d px", size) << size;
}

void TestPictures::iconHasBallInUpperRightOnly()
{
    QFETCH(int, size);
    const QImage icon = DrawKulomatIcon(size);
    QCOMPARE(icon.size(), QSize(size, size));
    QCOMPARE(icon.format(), QImage::Format_ARGB32_Premultiplied);
    // The ball takes x 8..31, y 0..23 of 32; everything else is see-through.
    const int left = size / 4, bottom = size * 3 / 4;
    // At 16 pixels left is 4 and bottom is 12, at 32 they are 8 and 24; both sizes divide without
    // a remainder.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (x < left || y >= bottom)
                QCOMPARE(qAlpha(icon.pixel(x, y)), 0);
    // The middle of the ball, scaled from 20,12 of 32: at 16 pixels this is 10,6.
    const QRgb centre = icon.pixel(size * 20 / 32, size * 12 / 32);
    QVERIFY2(IsYellow(centre), qPrintable(QColor::fromRgba(centre).name(QColor::HexArgb)));
    // Corners of the ball's square lie outside the round ball.
    QCOMPARE(qAlpha(icon.pixel(size - 1, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(left, 0)), 0);
}

void TestPictures::windowIconIsSixteenColorsWithHardEdges()
{
    // The 32 x 32 window icon: every pixel either opaque or fully transparent,
    // at most 16 colours, among them the yellow ball, its white and silver
    // highlight, olive shading and the red rim.
    const QImage icon = DrawKulomatIcon(32);
    QSet<QRgb> colors;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb pixel = icon.pixel(x, y);
            QVERIFY2(qAlpha(pixel) == 0 || qAlpha(pixel) == 255, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            // Transparent pixels are left out, so transparency does not use up one of the 16
            // colours.
            if (qAlpha(pixel) == 255)
                colors.insert(pixel);
        }
    }
    QVERIFY2(colors.size() <= 16, qPrintable(QString::number(colors.size())));
    for (QRgb expected : {qRgb(255, 255, 0), qRgb(255, 255, 255), qRgb(192, 192, 192), qRgb(128, 128, 0), qRgb(255, 0, 0)})
        QVERIFY2(colors.contains(expected), qPrintable(QColor(expected).name()));
}

void TestPictures::themeIconsCentreTheBall_data()
{
    QTest::addColumn<int>("size");
    for (int size : {48, 64, 128, 256})
        QTest::addRow("%d px", size) << size;
}

void TestPictures::themeIconsCentreTheBall()
{
    // Shown alone in a launcher, the ball sits in the middle of its square
    // and fills about three quarters of it.
    QFETCH(int, size);
    const QImage icon = DrawKulomatIcon(size);
    // Starts null, and uniting a null rectangle with a pixel gives that pixel, so this grows into
    // the ball's bounding box. The threshold of 128 leaves out faint edge pixels.
    QRect ball;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (qAlpha(icon.pixel(x, y)) >= 128)
                ball |= QRect(x, y, 1, 1);
    // QRectF keeps half pixels, where QRect::center() would round down: a ball over 6..41 of 48
    // has its centre at exactly 24.
    const QPointF offCentre = QRectF(ball).center() - QPointF(size / 2.0, size / 2.0);
    QVERIFY2(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1,
             qPrintable(QStringLiteral("ball at %1,%2 %3x%4").arg(ball.x()).arg(ball.y()).arg(ball.width()).arg(ball.height())));
    QVERIFY(qAbs(ball.width() - size * 3 / 4) <= 1 && qAbs(ball.height() - size * 3 / 4) <= 1);
    QVERIFY(IsYellow(icon.pixel(size / 2, size / 2)));
}

void TestPictures::iconDefaultsTo32AndOffersAllSizes()
{
    QCOMPARE(DrawKulomatIcon(), DrawKulomatIcon(32));
    const QIcon icon = KulomatIcon();
    const QList<QSize> sizes = icon.availableSizes();
    // The size has to be listed as well, because QIcon would otherwise scale down a larger image.
    for (int size : {16, 32, 48}) {
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
        // Comparing QImages also compares their formats, and a pixmap may convert to another one,
        // so both sides are brought to the same format first.
        QCOMPARE(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 DrawKulomatIcon(size));
    }
}

// QPixmap and QIcon need a GUI application object, which this macro creates.
QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
