// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/prizetablewindow.h"

#include "rules/payout.h"
#include "toolkit/colors.h"
#include "toolkit/fonts.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "windows/prizetablepicture.h"

// Sets up a form with two views of the payouts, a picture from DrawPrizeTablePicture and a
// one-line label, and closes it on a click on the picture or the form itself. The constructor also
// gives both views accessible texts. The picture's description is built in words from
// Lucky10Multiplier, column by column, so no second table has to be kept in step.
TForm3 *Form3 = nullptr;

namespace {

// "vybráno 3: uhodnuto 3 – 16krát, uhodnuto 2 – 2krát. vybráno 4: ..."
QString PrizeTableText()
{
    QStringList columns;
    for (int ticked = 1; ticked <= kMaxTicked; ++ticked) {
        QStringList pays;
        // Nobody can hit more numbers than were ticked, so the countdown starts at ticked and
        // names the highest hit count first. Counts with multiplier 0 are left out of the text.
        for (int hits = ticked; hits >= 0; --hits) {
            const int multiplier = Lucky10Multiplier(hits, ticked);
            if (multiplier > 0)
                pays << QStringLiteral("uhodnuto %1 – %2krát").arg(hits).arg(multiplier);
        }
        columns << QStringLiteral("vybráno %1: %2").arg(ticked).arg(pays.join(QStringLiteral(", ")));
    }
    return QStringLiteral("Násobek sázky podle počtu vybraných a uhodnutých čísel. ")
           + columns.join(QStringLiteral(". ")) + QLatin1Char('.');
}

} // namespace

TForm3::TForm3()
    : TForm(QStringLiteral("Form3"), QStringLiteral("tabulka výher"), QPoint(1, 97), QSize(489, 226),
           Border::Single)
{
    setBackground(clBtnFace());
    setFont(WindowFont());
    // The picture is a little larger than its box; the box shows its top-left part.
    Image1 = new TImage(QStringLiteral("Image1"), this, {0, 0, 489, 225}, DrawPrizeTablePicture);
    // Only the picture starts hidden; code that wants it on view has to show it.
    Image1->hide();
    Label1 = new TLabel(QStringLiteral("Label1"), this, {200, 40}, QStringLiteral("1:10 > 9x"), WindowFont(),
                       clWindowText());
    // The picture reads as the table it shows.
    Image1->setAccessibleName(QStringLiteral("tabulka výher Šťastných 10"));
    Image1->setAccessibleDescription(PrizeTableText());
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
