// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/textink.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTransform>

#include <cmath>

namespace {

// Places and measures text in device pixels. Measuring renders the text through DrawTextAt into a
// transparent scratch image and unites all pixels with ink, so the result matches what the same
// call draws later. TextInk keeps the answers, as this scan is costly.
QRect MeasureInk(const QFont &font, const QString &text, qreal devicePixelRatio)
{
    const QFontMetrics metrics(font);
    // Leaves one line height left, right and below the baseline and two above it, for ink outside
    // the advance width. A height of 15 at ratio 1.5 gives pad 23, 69 rows and the baseline at row
    // 46.
    const int pad = int(std::ceil(metrics.height() * devicePixelRatio));
    QImage scratch(int(std::ceil(metrics.horizontalAdvance(text) * devicePixelRatio)) + 2 * pad, 3 * pad,
                   QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    {
        QPainter painter(&scratch);
        painter.setFont(font);
        painter.setPen(Qt::black);
        DrawTextAt(painter, QPoint(pad, 2 * pad), text, devicePixelRatio);
    }
    QRect ink;
    for (int y = 0; y < scratch.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                ink |= QRect(x, y, 1, 1);
        }
    }
    // Counted from the baseline origin, ink above it has a negative top; blank text gives an empty
    // rectangle.
    return ink.translated(-pad, -2 * pad);
}

} // namespace

void DrawTextAt(QPainter &painter, QPoint origin, const QString &text, qreal devicePixelRatio)
{
    // The origin goes into the transformation, not through the scale, so
    // that it stays on its device pixel at any ratio.
    painter.setTransform(QTransform(devicePixelRatio, 0, 0, devicePixelRatio, origin.x(), origin.y()));
    painter.drawText(QPoint(0, 0), text);
    painter.resetTransform();
}

QRect TextInk(const QFont &font, const QString &text, qreal devicePixelRatio)
{
    static QHash<QString, QRect> known;
    // Font, ratio and text each change the ink, so the key needs all three.
    const QString key = font.key() + QLatin1Char('\n') + QString::number(devicePixelRatio) + QLatin1Char('\n') + text;
    const auto found = known.constFind(key);
    if (found != known.constEnd())
        return *found;
    const QRect ink = MeasureInk(font, text, devicePixelRatio);
    known.insert(key, ink);
    return ink;
}

QFont PictureFont(QFont font)
{
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}
