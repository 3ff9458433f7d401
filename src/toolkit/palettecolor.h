// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPalette>

class QColor;
class QWidget;

// Sets one colour of a control's palette, in every colour group.
void SetPaletteColor(QWidget *control, QPalette::ColorRole role, const QColor &color);
// Sets one colour of a control's palette in the given colour groups.
void SetPaletteColor(QWidget *control, std::initializer_list<QPalette::ColorGroup> groups, QPalette::ColorRole role,
                     const QColor &color);

// The colour of a control's text and of a button's caption.
void SetTextColor(QWidget *control, const QColor &color);
