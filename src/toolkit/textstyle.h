// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QColor;
class QFont;
class QWidget;

// The font and text colour of a control, shared by the toolkit's controls.

// A control inherits its parent's font; setting the same font again would
// only cost the font change and its propagation.
void SetFontUnlessInherited(QWidget *control, const QFont &font);

// The colour of the control's text and of a button's caption.
void SetTextColour(QWidget *control, const QColor &colour);

// The same, only where the inherited colour differs.
void SetTextColourUnlessInherited(QWidget *control, const QColor &colour);
