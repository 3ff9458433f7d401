// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart of kulomat-odds: the return and the chance of a win of Lucky 10
// by ticked count, drawn into an image and saved as PNG. Its texts go
// through the translator, as the report's do.

#include "app/oddschart.h"

#include "toolkit/colors.h"

#include <QCoreApplication>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

namespace {

// The chart's texts are in DejaVu Sans, the game's stand-in for Verdana.
QFont ChartFont(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

// Bars of the RTP, the chance of the stake back and the chance of a profit for
// each ticked count, on one percentage axis with the fair "1 : 10" as a line.
QImage DrawOddsChart(const std::array<Lucky10Odds, kMaxTicked + 1> &odds, const OneInTenOdds &oneInTen)
{
    const QSize size(900, 520);
    const QRect plot(80, 100, 790, 350);
    const double top = 1.1;   // the axis reaches 110 %

    QImage image(size, QImage::Format_RGB32);
    image.fill(clWhite);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const auto yOf = [&](double value) { return plot.bottom() - value / top * plot.height(); };

    p.setPen(clNavy);
    p.setFont(ChartFont(18, true));
    p.drawText(QRect(0, 12, size.width(), 26), Qt::AlignCenter,
               QCoreApplication::translate("OddsText", "Šťastných 10: return and chance of a win by ticked numbers"));

    const std::array<QColor, 3> colors = {clNavy, clGreen, clOlive};
    const std::array<QString, 3> names = {
        QCoreApplication::translate("OddsText", "return to player (paid back per 1 staked)"),
        QCoreApplication::translate("OddsText", "chance of a win (stake back or more)"),
        QCoreApplication::translate("OddsText", "chance of a profit")};
    p.setFont(ChartFont(12));
    int legendX = plot.left();
    for (int k = 0; k < 3; ++k) {
        p.fillRect(legendX, 52, 14, 14, colors[k]);
        p.setPen(clBlack);
        const QRect text(legendX + 20, 50, 400, 18);
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, names[k]);
        legendX += 20 + p.fontMetrics().horizontalAdvance(names[k]) + 24;
    }

    // Grid and the percentage axis.
    p.setFont(ChartFont(11));
    for (int percent = 0; percent <= 110; percent += 10) {
        const double y = yOf(percent / 100.0);
        p.setPen(percent == 0 ? clBlack : QColor(225, 225, 225));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(clBlack);
        p.drawText(QRectF(0, y - 8, plot.left() - 8, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("%1 %").arg(percent));
    }
    p.drawLine(plot.bottomLeft(), QPoint(plot.left(), plot.top()));

    // "1 : 10" pays back exactly what is staked.
    const double fairY = yOf(oneInTen.returnToPlayer);
    p.setPen(QPen(clRed, 2, Qt::DashLine));
    p.drawLine(QPointF(plot.left(), fairY), QPointF(plot.right(), fairY));
    p.setPen(clRed);
    p.drawText(QRectF(plot.right() - 330, fairY - 20, 326, 18), Qt::AlignRight | Qt::AlignVCenter,
               QCoreApplication::translate("OddsText", "\"1 : 10\" return to player %1 %")
                   .arg(100.0 * oneInTen.returnToPlayer, 0, 'f', 0));

    const double group = plot.width() / double(kMaxTicked);
    const double bar = group * 0.26;
    for (int t = 1; t <= kMaxTicked; ++t) {
        const double left = plot.left() + (t - 1) * group + (group - 3 * bar) / 2;
        const std::array<double, 3> values = {odds[t].returnToPlayer, odds[t].stakeBackChance,
                                              odds[t].profitChance};
        for (int k = 0; k < 3; ++k) {
            const QRectF rect(left + k * bar, yOf(values[k]), bar - 2, plot.bottom() - yOf(values[k]));
            p.fillRect(rect, colors[k]);
        }
        p.setPen(clNavy);
        p.setFont(ChartFont(10));
        p.drawText(QRectF(left - 10, yOf(values[0]) - 16, bar + 20, 14), Qt::AlignCenter,
                   QString::number(100.0 * values[0], 'f', 1));
        p.setPen(clBlack);
        p.setFont(ChartFont(12));
        p.drawText(QRectF(plot.left() + (t - 1) * group, plot.bottom() + 6, group, 18), Qt::AlignCenter,
                   QString::number(t));
    }
    p.drawText(QRect(plot.left(), plot.bottom() + 28, plot.width(), 18), Qt::AlignCenter,
               QCoreApplication::translate("OddsText", "ticked numbers"));
    p.setFont(ChartFont(11));
    p.setPen(clGray);
    p.drawText(QRect(plot.left(), size.height() - 28, plot.width(), 18), Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate(
                   "OddsText", "Exact values: 20 of 80 numbers drawn; the stake counts as paid back when it comes back."));
    return image;
}

QString SaveOddsChart(const QImage &chart, const QString &file)
{
    // QSaveFile writes beside the target and renames at the end, so a failed
    // write leaves no half picture behind and an old file stays as it was.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return out.errorString();
    QImageWriter writer(&out, "png");
    if (!writer.write(chart)) {
        const QString reason = writer.errorString();
        out.cancelWriting();
        return reason;
    }
    if (!out.commit())
        return out.errorString();
    return QString();
}
