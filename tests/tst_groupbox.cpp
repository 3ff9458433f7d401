// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's framed group box: when only a part of it is repainted, as
// when a control inside it changes, that part shows exactly what a paint of
// the whole box shows there, with the frame's lines and the caption, at 100 %
// and at the other scales a screen may have.
#include "toolkit/application.h"
#include "toolkit/groupbox.h"
#include "toolkit/fonts.h"

#include <QtTest>

namespace {

constexpr QSize kBox(137, 73);   // the status box of the main window
const QColor kBackground(212, 208, 200);

// The box painted into an image of the given ratio: only `part`, over the
// background, or the whole box.
QImage Painted(TGroupBox &box, qreal ratio, const QRect &part)
{
    QImage image((QSizeF(kBox) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(kBackground);
    // The part lands at its own place in the image, as in the window.
    box.render(&image, part.topLeft(), QRegion(part), QWidget::DrawChildren);
    return image;
}

} // namespace

class GroupBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void partShowsWhatTheWholeShows_data();
    void partShowsWhatTheWholeShows();
};

void GroupBoxTest::partShowsWhatTheWholeShows_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("125 %") << 1.25;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("200 %") << 2.0;
    QTest::newRow("300 %") << 3.0;
}

void GroupBoxTest::partShowsWhatTheWholeShows()
{
    QFETCH(qreal, ratio);
    QWidget window;
    TGroupBox box(QStringLiteral("GroupBox7"), &window, QRect(QPoint(0, 0), kBox), QStringLiteral("Stav "),
                  CaptionFont(), Qt::darkGray);
    const QImage whole = Painted(box, ratio, box.rect());
    QImage blank = whole;
    blank.fill(kBackground);
    QVERIFY2(whole != blank, "the whole box shows its frame and caption");

    // Small squares swept from the inside towards every edge of the frame,
    // over the caption and well inside, where a control of the box lies.
    QList<QRect> parts{QRect(20, 30, 40, 20), QRect(4, 0, 30, 12), QRect(50, 2, 20, 12)};
    for (int gap = 0; gap <= 6; ++gap) {
        parts << QRect(gap, 30, 8, 8) << QRect(kBox.width() - 8 - gap, 30, 8, 8)
              << QRect(60, kBox.height() - 8 - gap, 8, 8) << QRect(60, 6 + gap, 8, 8)
              << QRect(12, 8 + gap, 20, 4);   // the lower half of the caption's letters
    }
    for (const QRect &part : parts) {
        const QImage painted = Painted(box, ratio, part);
        // The device pixels wholly inside the part: at a fractional ratio a
        // pixel across its edge belongs to its neighbour's paint as well.
        const QRect devicePart(QPoint(qCeil(part.left() * ratio), qCeil(part.top() * ratio)),
                               QPoint(qFloor((part.right() + 1) * ratio) - 1, qFloor((part.bottom() + 1) * ratio) - 1));
        for (int y = devicePart.top(); y <= devicePart.bottom(); ++y)
            for (int x = devicePart.left(); x <= devicePart.right(); ++x)
                if (painted.pixel(x, y) != whole.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("painting only %1,%2 %3x%4 differs at device pixel %5,%6")
                                         .arg(part.x()).arg(part.y()).arg(part.width()).arg(part.height())
                                         .arg(x).arg(y)));
    }
}

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    GroupBoxTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_groupbox.moc"
