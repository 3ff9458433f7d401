// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>

// The progress line of a long simulation of kulomat-odds, written over itself
// on a terminal: "Simulating: 42 % done, about 1 min 05 s left", in the
// language of the translator installed, English without one. `done` of
// `total` rounds were played in `seconds`; the time left assumes the rounds
// still to play go as fast as those played so far. The percentage is rounded
// down, so 100 % appears only when all rounds are done.
inline QString SimulationProgressLine(std::uint64_t done, std::uint64_t total, double seconds)
{
    if (done > total)
        done = total;
    // Rounds stay below 2^64 / 100 (kulomat-odds plays at most 11 x 10^12).
    const QString percent = QString::number(total == 0 ? 100 : done * 100 / total);
    if (done == 0 || seconds <= 0)
        return QCoreApplication::translate("OddsText", "Simulating: %1 % done").arg(percent);
    const double leftExact = seconds * static_cast<double>(total - done) / static_cast<double>(done);
    // Never "0 s" while rounds are still to play.
    const auto left = std::max<std::uint64_t>(done < total ? 1 : 0, std::llround(leftExact));
    const auto twoDigits = [](std::uint64_t value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    if (left < 60)
        return QCoreApplication::translate("OddsText", "Simulating: %1 % done, about %2 s left")
            .arg(percent, QString::number(left));
    if (left < 3600)
        return QCoreApplication::translate("OddsText", "Simulating: %1 % done, about %2 min %3 s left")
            .arg(percent, QString::number(left / 60), twoDigits(left % 60));
    return QCoreApplication::translate("OddsText", "Simulating: %1 % done, about %2 h %3 min left")
        .arg(percent, QString::number(left / 3600), twoDigits(left % 3600 / 60));
}
