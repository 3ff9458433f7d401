#include "ui/prizetablepicture.h"

#include "game/payout.h"
#include "ui/toolkit/fonts.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>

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

const QColor kTitleColour{0, 0, 128};
const QColor kTitleShadowColour{192, 192, 192};
const QColor kBackground{255, 255, 255};
const QColor kTextColour{0, 0, 0};

// Multipliers are set in fixed steps so that the digits of every cell line up
// and the thousands blank stays narrower than a digit.
constexpr int kDigitAdvance = 7;
constexpr int kBlankAdvance = 5;
constexpr int kTextRightMargin = 2;

QFont TitleFont() { return Verdana(15, true); }
// The digits of the table are plain Liberation Sans, whatever stands in for
// the windows' own font.
QFont DigitFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont HeaderFont() { return DigitFont(12, true); }
QFont CellFont()
{
    // Antialiased 10 px digits are 7 px wide and would touch at a 7 px step;
    // crisp glyphs are 6 px wide and leave a clean column between digits.
    QFont font = DigitFont(14, false);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Where the ink of `text` lies when drawn with its baseline origin at (0, 0).
// Font metrics only approximate it; rendering tells exactly. The table asks
// for the same few digits again and again, so each answer is kept.
QRect MeasureInk(const QFont &font, const QString &text);

QRect InkRect(const QFont &font, const QString &text)
{
    static QHash<QString, QRect> known;
    const QString key = font.key() + QLatin1Char('\n') + text;
    const auto found = known.constFind(key);
    if (found != known.constEnd())
        return *found;
    const QRect ink = MeasureInk(font, text);
    known.insert(key, ink);
    return ink;
}

QRect MeasureInk(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    const int pad = metrics.height();
    QImage scratch(metrics.horizontalAdvance(text) + 2 * pad, 3 * pad,
                   QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    {
        QPainter painter(&scratch);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(pad, 2 * pad, text);
    }
    QRect ink;
    for (int y = 0; y < scratch.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink.translated(-pad, -2 * pad);
}

// Draws `text` so that its ink starts at `inkTopLeft`.
void DrawTextAtInk(QPainter &painter, const QString &text, const QRect &ink,
                   QPoint inkTopLeft)
{
    painter.drawText(inkTopLeft - ink.topLeft(), text);
}

// A title with its light-grey copy beneath, shifted by `shadow`, on a
// transparent image cropped to the ink of both. `titleInk` receives where the
// navy ink lies in that image.
QImage TitleImage(const QString &text, QPoint shadow, QRect *titleInk)
{
    const QFont font = TitleFont();
    const QRect ink = InkRect(font, text);
    const QRect both = ink | ink.translated(shadow);
    QImage image(both.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    const QPoint inkAt = ink.topLeft() - both.topLeft();
    painter.setPen(kTitleShadowColour);
    DrawTextAtInk(painter, text, ink, inkAt + shadow);
    painter.setPen(kTitleColour);
    DrawTextAtInk(painter, text, ink, inkAt);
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

void DrawTitles(QPainter &painter)
{
    // Across the top, its ink starting at (38, 3); the grey copy one pixel up
    // and to the left.
    QRect ink;
    const QImage top = TitleImage(QStringLiteral("Počet tipovaných čísel"), QPoint(-1, -1), &ink);
    painter.drawImage(QPoint(38, 3) - ink.topLeft(), top);

    // Up the left edge, reading from the bottom: its ink from x 5 and ending at
    // y 221. The top of the turned text faces left, so the grey copy, one
    // pixel to the left, is one pixel up in the unturned text.
    const QImage side = TitleImage(QStringLiteral("Počet uhodnutých čísel"), QPoint(0, -1), &ink);
    const QImage turned = TurnedAnticlockwise(side);
    // Unturned (x, y) lands on (y, width - 1 - x).
    const QPoint turnedInkBottomLeft(ink.top(), side.width() - 1 - ink.left());
    painter.drawImage(QPoint(5, 221) - turnedInkBottomLeft, turned);
}

// Centres the ink of `text` in `box`.
void DrawCentred(QPainter &painter, const QString &text, const QRect &box)
{
    const QRect ink = InkRect(painter.font(), text);
    const QPoint at(box.left() + (box.width() - ink.width()) / 2,
                    box.top() + (box.height() - ink.height()) / 2);
    DrawTextAtInk(painter, text, ink, at);
}

void DrawHeaders(QPainter &painter)
{
    painter.fillRect(QRect(QPoint(kColumnX[kMaxTicked][0], kHeaderRowTop),
                           QPoint(kColumnX[1][1], kHeaderRowBottom)),
                     kPrizePaysColour);
    painter.fillRect(QRect(QPoint(kHeaderColumnLeft, kRowY[kMaxTicked][0]),
                           QPoint(kHeaderColumnRight, kRowY[0][1])),
                     kPrizePaysColour);
    painter.setFont(HeaderFont());
    painter.setPen(kTextColour);
    for (int ticked = 1; ticked <= kMaxTicked; ++ticked) {
        DrawCentred(painter, QString::number(ticked),
                    QRect(QPoint(kColumnX[ticked][0], kHeaderRowTop),
                          QPoint(kColumnX[ticked][1], kHeaderRowBottom)));
    }
    for (int hits = 0; hits <= kMaxTicked; ++hits) {
        DrawCentred(painter, QString::number(hits),
                    QRect(QPoint(kHeaderColumnLeft, kRowY[hits][0]),
                          QPoint(kHeaderColumnRight, kRowY[hits][1])));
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

// Sets `text` from right to left, its last ink pixel at `inkRight`, with the
// ink of the digits starting at `inkTop`. Each digit sits centred in a fixed
// step that ends in a blank column, the thousands blank takes a narrower step,
// and the closing "x" follows the last digit's blank column.
void DrawMultiplier(QPainter &painter, const QString &text, int inkRight, int inkTop)
{
    const QFont &font = painter.font();
    const int digitTop = InkRect(font, QStringLiteral("0")).top();
    int right = inkRight + 1; // first pixel right of what is still to be set
    for (int i = text.size() - 1; i >= 0; --i) {
        const QChar c = text[i];
        if (c == QLatin1Char(' ')) {
            right -= kBlankAdvance;
            continue;
        }
        const QRect ink = InkRect(font, QString(c));
        const int baseline = inkTop - digitTop;
        if (c.isDigit()) {
            const int step = right - kDigitAdvance;
            const int left = step + (kDigitAdvance - 1 - ink.width()) / 2;
            painter.drawText(QPoint(left - ink.left(), baseline), QString(c));
            right = step;
        } else {
            // The blank column at the right of the digit step before it is
            // the gap.
            painter.drawText(QPoint(right - ink.width() - ink.left(), baseline), QString(c));
            right -= ink.width();
        }
    }
}

void DrawCells(QPainter &painter)
{
    painter.setFont(CellFont());
    painter.setPen(kTextColour);
    const int digitHeight = InkRect(painter.font(), QStringLiteral("0")).height();
    for (int hits = 0; hits <= kMaxTicked; ++hits) {
        for (int ticked = 1; ticked <= kMaxTicked; ++ticked) {
            const QRect cell = PrizeTableCellRect(hits, ticked);
            const int multiplier = Lucky10Multiplier(hits, ticked);
            painter.fillRect(cell, multiplier > 0 ? kPrizePaysColour : kPrizeNothingColour);
            if (multiplier > 0) {
                DrawMultiplier(painter, MultiplierText(multiplier),
                               cell.right() - kTextRightMargin,
                               cell.top() + (cell.height() - digitHeight) / 2);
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

QImage DrawPrizeTablePicture()
{
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    picture.fill(kBackground);
    QPainter painter(&picture);
    DrawTitles(painter);
    DrawHeaders(painter);
    DrawCells(painter);
    return picture;
}
