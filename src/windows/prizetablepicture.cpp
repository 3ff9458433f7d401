// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/prizetablepicture.h"

#include "rules/payout.h"
#include "toolkit/fonts.h"
#include "windows/textink.h"

#include <QPainter>
#include <QtMath>

#include <array>

namespace {

constexpr int kWidth = 491;
constexpr int kHeight = 229;

// Left and right edge of each cell column, indexed by ticked numbers (index 0
// unused). The widths follow the widths of the texts the columns hold.
constexpr std::array<std::array<int, 2>, 11> kColumnX = {{
    {{0, -1}},
    {{462, 487}}, {{436, 461}}, {{404, 435}}, {{372, 403}}, {{332, 371}},
    {{293, 331}}, {{243, 292}}, {{185, 242}}, {{128, 184}}, {{64, 127}},
}};

// Top and bottom edge of each row, indexed by hits.
constexpr std::array<std::array<int, 2>, 11> kRowY = {{
    {{208, 225}}, {{191, 207}}, {{174, 190}}, {{157, 173}}, {{141, 156}},
    {{124, 140}}, {{107, 123}}, {{90, 106}}, {{73, 89}}, {{56, 72}}, {{39, 55}},
}};

constexpr int kHeaderRowTop = 22;
constexpr int kHeaderRowBottom = 38;
constexpr int kHeaderColumnLeft = 34;
constexpr int kHeaderColumnRight = 63;

const QColor kTitleColor{0, 0, 128};
const QColor kTitleShadowColor{192, 192, 192};
const QColor kBackground{255, 255, 255};
const QColor kTextColor{0, 0, 0};

// Multipliers are set in fixed steps so that the digits of every cell line up
// and the thousands blank stays narrower than a digit.
constexpr int kDigitAdvance = 7;
constexpr int kBlankAdvance = 5;
constexpr int kTextRightMargin = 2;

QFont TitleFont() { return PictureFont(Verdana(15, true)); }
// The digits of the table are plain Liberation Sans, whatever stands in for
// the windows' own font.
QFont DigitFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return PictureFont(font);
}

QFont HeaderFont() { return DigitFont(12, true); }
QFont CellFont(qreal devicePixelRatio)
{
    QFont font = DigitFont(14, false);
    if (devicePixelRatio <= 1) {
        // Antialiased 10 px digits are 7 px wide and would touch at a 7 px
        // step; crisp glyphs are 6 px wide and leave a clean column between
        // digits.
        font.setStyleStrategy(QFont::NoAntialias);
        return font;
    }
    // Finer device pixels take smooth digits, a little narrowed where needed
    // to leave at least one clean device column in their step.
    const int room = qRound(kDigitAdvance * devicePixelRatio) - 1;
    for (int stretch = 100; stretch > 70; stretch -= 4) {
        font.setStretch(stretch);
        if (TextInk(font, QStringLiteral("0"), devicePixelRatio).width() <= room)
            break;
    }
    return font;
}

// The picture's pixels on the device pixels of the image drawn for a ratio.
// Places are worked out in the picture's own pixels and set on whole device
// pixels: the picture's pixel x covers the device pixels from Device(x) up to
// Device(x + 1) - 1. At a ratio of 1 the two are the same.
struct Canvas
{
    QPainter &painter;
    qreal ratio;

    int Device(int x) const { return qRound(x * ratio); }
    QRect Device(const QRect &r) const
    {
        return QRect(QPoint(Device(r.left()), Device(r.top())),
                     QPoint(Device(r.right() + 1) - 1, Device(r.bottom() + 1) - 1));
    }
    QRect Ink(const QString &text) const { return TextInk(painter.font(), text, ratio); }
    // Draws `text` so that its ink, `ink`, starts at device pixel `inkTopLeft`.
    void TextAtInk(const QString &text, const QRect &ink, QPoint inkTopLeft) const
    {
        DrawTextAt(painter, inkTopLeft - ink.topLeft(), text, ratio);
    }
    void Fill(const QRect &r, const QColor &color) const { painter.fillRect(Device(r), color); }
};

// A title with its light-grey copy beneath, shifted by `shadow` pixels of the
// picture, on a transparent image cropped to the ink of both, in device
// pixels. `titleInk` receives where the navy ink lies in that image.
QImage TitleImage(const QString &text, QPoint shadow, qreal ratio, QRect *titleInk)
{
    const QFont font = TitleFont();
    const QRect ink = TextInk(font, text, ratio);
    const int pixel = qRound(ratio);
    const QPoint shift(shadow.x() * pixel, shadow.y() * pixel);
    const QRect both = ink | ink.translated(shift);
    QImage image(both.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    const Canvas canvas{painter, ratio};
    const QPoint inkAt = ink.topLeft() - both.topLeft();
    painter.setPen(kTitleShadowColor);
    canvas.TextAtInk(text, ink, inkAt + shift);
    painter.setPen(kTitleColor);
    canvas.TextAtInk(text, ink, inkAt);
    *titleInk = QRect(inkAt, ink.size());
    return image;
}

// A quarter turn anticlockwise, pixel for pixel.
QImage TurnedAnticlockwise(const QImage &image)
{
    QImage turned(image.height(), image.width(), image.format());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            turned.setPixel(y, image.width() - 1 - x, image.pixel(x, y));
    }
    return turned;
}

void DrawTitles(const Canvas &canvas)
{
    // Across the top, its ink starting at (38, 3); the grey copy one pixel up
    // and to the left.
    QRect ink;
    const QImage top = TitleImage(QStringLiteral("Počet tipovaných čísel"), QPoint(-1, -1), canvas.ratio, &ink);
    canvas.painter.drawImage(QPoint(canvas.Device(38), canvas.Device(3)) - ink.topLeft(), top);

    // Up the left edge, reading from the bottom: its ink from x 5 and ending at
    // y 221. The top of the turned text faces left, so the grey copy, one
    // pixel to the left, is one pixel up in the unturned text.
    const QImage side = TitleImage(QStringLiteral("Počet uhodnutých čísel"), QPoint(0, -1), canvas.ratio, &ink);
    const QImage turned = TurnedAnticlockwise(side);
    // Unturned (x, y) lands on (y, width - 1 - x).
    const QPoint turnedInkBottomLeft(ink.top(), side.width() - 1 - ink.left());
    canvas.painter.drawImage(QPoint(canvas.Device(5), canvas.Device(222) - 1) - turnedInkBottomLeft, turned);
}

// Centres the ink of `text` in `box`.
void DrawCentred(const Canvas &canvas, const QString &text, const QRect &box)
{
    const QRect ink = canvas.Ink(text);
    const QRect device = canvas.Device(box);
    const QPoint at(device.left() + (device.width() - ink.width()) / 2,
                    device.top() + (device.height() - ink.height()) / 2);
    canvas.TextAtInk(text, ink, at);
}

void DrawHeaders(const Canvas &canvas)
{
    canvas.Fill(QRect(QPoint(kColumnX[kMaxTicked][0], kHeaderRowTop), QPoint(kColumnX[1][1], kHeaderRowBottom)),
                kPrizePaysColor);
    canvas.Fill(QRect(QPoint(kHeaderColumnLeft, kRowY[kMaxTicked][0]), QPoint(kHeaderColumnRight, kRowY[0][1])),
                kPrizePaysColor);
    canvas.painter.setFont(HeaderFont());
    canvas.painter.setPen(kTextColor);
    for (int ticked = 1; ticked <= kMaxTicked; ++ticked) {
        DrawCentred(canvas, QString::number(ticked),
                    QRect(QPoint(kColumnX[ticked][0], kHeaderRowTop), QPoint(kColumnX[ticked][1], kHeaderRowBottom)));
    }
    for (int hits = 0; hits <= kMaxTicked; ++hits) {
        DrawCentred(canvas, QString::number(hits),
                    QRect(QPoint(kHeaderColumnLeft, kRowY[hits][0]), QPoint(kHeaderColumnRight, kRowY[hits][1])));
    }
}

// "200 000x": the multiplier with its thousands set apart, then "x".
QString MultiplierText(int multiplier)
{
    const QString digits = QString::number(multiplier);
    QString text;
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0 && digits.size() >= 4 && (digits.size() - i) % 3 == 0)
            text += QLatin1Char(' ');
        text += digits[i];
    }
    return text + QLatin1Char('x');
}

// Sets `text` from right to left, its last ink pixel on device pixel
// `inkRight`, with the ink of the digits starting at device row `inkTop`. Each
// digit sits centred in a fixed step that ends in a blank column, the
// thousands blank takes a narrower step, and the closing "x" follows the last
// digit's blank column.
void DrawMultiplier(const Canvas &canvas, const QString &text, int inkRight, int inkTop)
{
    const int digitTop = canvas.Ink(QStringLiteral("0")).top();
    const int digitStep = canvas.Device(kDigitAdvance);
    const int blankColumn = canvas.Device(1);
    const int blankStep = canvas.Device(kBlankAdvance);
    int right = inkRight + 1; // first device pixel right of what is still to be set
    for (int i = text.size() - 1; i >= 0; --i) {
        const QChar c = text[i];
        if (c == QLatin1Char(' ')) {
            right -= blankStep;
            continue;
        }
        const QRect ink = canvas.Ink(QString(c));
        const int baseline = inkTop - digitTop;
        if (c.isDigit()) {
            const int step = right - digitStep;
            const int left = step + (digitStep - blankColumn - ink.width()) / 2;
            DrawTextAt(canvas.painter, QPoint(left - ink.left(), baseline), QString(c), canvas.ratio);
            right = step;
        } else {
            // The blank column at the right of the digit step before it is
            // the gap.
            DrawTextAt(canvas.painter, QPoint(right - ink.width() - ink.left(), baseline), QString(c), canvas.ratio);
            right -= ink.width();
        }
    }
}

void DrawCells(const Canvas &canvas)
{
    canvas.painter.setFont(CellFont(canvas.ratio));
    canvas.painter.setPen(kTextColor);
    const int digitHeight = canvas.Ink(QStringLiteral("0")).height();
    for (int hits = 0; hits <= kMaxTicked; ++hits) {
        for (int ticked = 1; ticked <= kMaxTicked; ++ticked) {
            const QRect cell = PrizeTableCellRect(hits, ticked);
            const QRect device = canvas.Device(cell);
            const int multiplier = Lucky10Multiplier(hits, ticked);
            canvas.painter.fillRect(device, multiplier > 0 ? kPrizePaysColor : kPrizeNothingColor);
            if (multiplier > 0) {
                // The ink ends in the last device pixel of the picture's
                // column kTextRightMargin left of the edge.
                const int inkRight = canvas.Device(cell.right() - kTextRightMargin + 1) - 1;
                DrawMultiplier(canvas, MultiplierText(multiplier), inkRight,
                               device.top() + (device.height() - digitHeight) / 2);
            }
        }
    }
}

} // namespace

QRect PrizeTableCellRect(int hits, int ticked)
{
    if (hits < 0 || hits > kMaxTicked || ticked < 1 || ticked > kMaxTicked)
        return {};
    return QRect(QPoint(kColumnX[ticked][0], kRowY[hits][0]),
                 QPoint(kColumnX[ticked][1], kRowY[hits][1]));
}

QRect PrizeTableColumnHeaderRect(int ticked)
{
    if (ticked < 1 || ticked > kMaxTicked)
        return {};
    return QRect(QPoint(kColumnX[ticked][0], kHeaderRowTop), QPoint(kColumnX[ticked][1], kHeaderRowBottom));
}

QRect PrizeTableRowHeaderRect(int hits)
{
    if (hits < 0 || hits > kMaxTicked)
        return {};
    return QRect(QPoint(kHeaderColumnLeft, kRowY[hits][0]), QPoint(kHeaderColumnRight, kRowY[hits][1]));
}

QImage DrawPrizeTablePicture(qreal devicePixelRatio)
{
    // Drawn in device pixels, so that every place lands on a whole one; the
    // ratio is set once the picture is done.
    const auto device = [devicePixelRatio](int pixels) { return qCeil(pixels * devicePixelRatio - 1e-6); };
    QImage picture(device(kWidth), device(kHeight), QImage::Format_RGB32);
    picture.fill(kBackground);
    {
        QPainter painter(&picture);
        const Canvas canvas{painter, devicePixelRatio};
        DrawTitles(canvas);
        DrawHeaders(canvas);
        DrawCells(canvas);
    }
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}
