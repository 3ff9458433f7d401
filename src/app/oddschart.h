// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/odds.h"

#include <QImage>
#include <QString>

#include <array>

// Bars of the return to player, the chance of the stake back and the chance
// of a profit for 1..10 ticked numbers, with the fair "1 : 10" as a line.
// Drawing text needs a QGuiApplication.
QImage DrawOddsChart(const std::array<Lucky10Odds, kMaxTicked + 1> &odds, const OneInTenOdds &oneInTen);

// Saves the chart as a PNG file. Returns an empty string on success, or else
// the reason the file could not be written, in the words of the file or the
// image writer.
QString SaveOddsChart(const QImage &chart, const QString &file);
