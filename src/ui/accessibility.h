#pragma once

#include <functional>

class Label;
class QString;
class StringGrid;
class TForm1;
class TForm3;
class TForm4;

// What the windows tell assistive technology: the interfaces of the toolkit's
// own controls and the Czech names and descriptions of the game's controls.
// Nothing here changes what a window shows.

// Installs the accessible interfaces of the toolkit's controls: a PictureBox is
// a graphic, a StringGrid a table whose children are its cells, a Label is
// static text that may take its name from a function. Windows call it before
// they build their controls; further calls do nothing.
void InstallAccessibility();

// Makes the label read as name() instead of its caption, worked out each time
// it is asked for, so it follows every later caption. Tells assistive
// technology when the name has changed by this call.
void SetAccessibleNameSource(Label *label, std::function<QString()> name);

// Makes each cell of the grid read as name(column, row) instead of its text.
void SetAccessibleCellNames(StringGrid *grid, std::function<QString(int column, int row)> name);

// Names and descriptions of the controls of the main window, the prize-table
// window and the about window; each window calls its own once its controls exist.
void DescribeMainWindow(TForm1 *form);
void DescribePrizeTableWindow(TForm3 *form);
void DescribeAboutWindow(TForm4 *form);

// Marks strip slot 1..20 of the main window as a hit of the last Lucky-10
// round or as unmarked, so that a hit is read, not only shown in green: the
// slot reads "pozice 3: 45, uhodnuto" while marked.
void MarkStripHit(int slot, bool hit);
