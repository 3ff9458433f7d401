// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/prizetablewindow.h"

#include "rules/payout.h"
#include "toolkit/colors.h"
#include "toolkit/fonts.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/picturetable.h"
#include "windows/prizetablepicture.h"

// Sets up a form with two views of the payouts, a picture from DrawPrizeTablePicture and a
// one-line label, and closes it on a click on the picture or the form itself. The constructor also
// gives both views accessible texts. The picture's description is built in words from
// Lucky10Multiplier, column by column, so no second table has to be kept in step.
TForm3 *Form3 = nullptr;

namespace {

// The payout table as a screen reader walks it, in the picture's order:
// columns by ticked numbers and rows by hits, both from 10 down. A cell says
// what it is and what it pays in stakes, "uhodnuto 3 z 4: 8krát" or
// "uhodnuto 3 z 9: bez výhry", as a round's result says its hits: Orca 43
// and 48 read a whole row on Up and Down, cell by cell without the headers.
// Its headers say "vybráno 4" and "uhodnuto 3".
PictureTableCells PrizeTableCells()
{
    PictureTableCells table;
    for (int ticked = kMaxTicked; ticked >= 1; --ticked)
        table.columnHeaders << PictureCell{QStringLiteral("vybráno %1").arg(ticked), PrizeTableColumnHeaderRect(ticked)};
    for (int hits = kMaxTicked; hits >= 0; --hits) {
        table.rowHeaders << PictureCell{QStringLiteral("uhodnuto %1").arg(hits), PrizeTableRowHeaderRect(hits)};
        for (int ticked = kMaxTicked; ticked >= 1; --ticked) {
            const int multiplier = Lucky10Multiplier(hits, ticked);
            const QString pays =
                multiplier > 0 ? QStringLiteral("%1krát").arg(multiplier) : QStringLiteral("bez výhry");
            table.cells << PictureCell{QStringLiteral("uhodnuto %1 z %2: %3").arg(hits).arg(ticked).arg(pays),
                                       PrizeTableCellRect(hits, ticked)};
        }
    }
    return table;
}

} // namespace

TForm3::TForm3(QWidget *owner)
    : TForm(QStringLiteral("Form3"), QStringLiteral("tabulka výher"), QPoint(1, 97), QSize(489, 226),
           Border::Single, owner)
{
    setBackground(clBtnFace());
    setFont(WindowFont());
    // The picture is a little larger than its box; the box shows its top-left part.
    Image1 = new TPictureTable(QStringLiteral("Image1"), this, {0, 0, 489, 225}, DrawPrizeTablePicture,
                               PrizeTableCells());
    Image1->hide();
    // The picture's box stays whole under any frame: where the title bar
    // takes more of the outer size than the picture can spare, the window
    // is that much larger.
    setMinimumClientSize(Image1->size());
    Label1 = new TLabel(QStringLiteral("Label1"), this, {200, 40}, QStringLiteral("1:10 > 9x"), WindowFont(),
                       clWindowText());
    // The picture reads as the table it shows, walked by the arrow keys.
    Image1->setAccessibleName(QStringLiteral("tabulka výher Šťastných 10"));
    Image1->setAccessibleDescription(
        QStringLiteral("násobek sázky podle počtu vybraných čísel ve sloupcích a uhodnutých v řádcích"));
    Label1->setAccessibleName(QStringLiteral("1 : 10 vyplácí 9krát sázku"));
    connect(Image1, &TImage::clicked, this, &TForm3::Image1Click);
    connect(this, &TForm::clicked, this, &TForm3::FormClick);
}

void TForm3::Image1Click()
{
    close();
}

void TForm3::FormClick()
{
    close();
}
