// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class TForm1;
class TForm3;
class TForm4;

// What the windows tell assistive technology: the interfaces of the toolkit's
// own controls and the Czech names and descriptions of the game's controls.
// Nothing here changes what a window shows.

// Installs the accessible interfaces of the toolkit's controls: a TImage is
// a graphic, a TStringGrid a table whose children are its cells, a TLabel is
// static text that may take its name from a function, a TGroupBox without a
// caption a separator. Windows call it before
// they build their controls; further calls do nothing.
void InstallAccessibility();

// Names and descriptions of the controls of the main window, the prize-table
// window and the about window; each window calls its own once its controls exist.
void DescribeMainWindow(TForm1 *form);
void DescribePrizeTableWindow(TForm3 *form);
void DescribeAboutWindow(TForm4 *form);
