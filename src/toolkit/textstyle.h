// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QColor;
class QWidget;

// The colour of a control's text and of a button's caption.
void SetTextColour(QWidget *control, const QColor &colour);
