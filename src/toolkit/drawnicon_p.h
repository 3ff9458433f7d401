// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Internal to the toolkit: the engine of DrawnIcon for a Qt version given.
// DrawnIcon gives it the version that runs; the tests give it either of the
// two whose icons differ, on whichever Qt they run.

#include "toolkit/drawnicon.h"

#include <QVersionNumber>

class QIconEngine;

// The engine of an icon drawn by `draw` in `sizes`, for the Qt `runningQt`:
// Qt up to 6.7 hands QIconEngine::scaledPixmap() the size in device pixels,
// Qt 6.8 and later in the window's pixels. The caller owns it.
QIconEngine *NewDrawnIconEngine(IconDrawer draw, QList<int> sizes, const QVersionNumber &runningQt);
