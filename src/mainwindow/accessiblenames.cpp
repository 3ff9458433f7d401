// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the main window's controls tell assistive technology: their Czech
// names and descriptions, the values read together with what they are.
#include "mainwindow/mainwindow.h"
#include "rules/gamestate.h"
#include "rules/payout.h"
#include "rules/rules.h"
#include "toolkit/application.h"
#include "toolkit/button.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/radiogroup.h"
#include "toolkit/speedbutton.h"
#include "toolkit/spinedit.h"
#include "toolkit/stringgrid.h"

namespace {

// A "#" stands for a place not filled yet.
bool IsBlank(const QString &text)
{
    return text == kBlankPlace;
}

// "caption: value unit", or the caption alone while nothing is shown.
QString Captioned(const QString &caption, const QString &value, const QString &unit = QString())
{
    if (value.isEmpty())
        return caption;
    QString text = caption + QStringLiteral(": ") + value;
    if (!unit.isEmpty())
        text += QLatin1Char(' ') + unit;
    return text;
}

QString StripSlotName(int slot, const QString &caption, bool hit)
{
    QString name = QStringLiteral("pozice %1: %2").arg(slot).arg(IsBlank(caption) ? QStringLiteral("prázdná") : caption);
    if (hit)
        name += QStringLiteral(", uhodnuto");
    return name;
}

// The digit grid: column n heads digit n in "1 : 10", and the row below
// counts how often it came up. Each cell reads what it shows: choosing
// "Šťastných 10" blanks the grid, and the counts come back one by one as the
// digits come up again, while the session record keeps counting.
QString DigitCellName(const TStringGrid *grid, int column, int row)
{
    const QString text = grid->cell(column, row);
    const bool blank = text == grid->blankText();
    if (grid->cell(column, 0) == grid->blankText())
        return blank ? QStringLiteral("prázdné") : text;
    const QString header = QStringLiteral("číslice %1").arg(column);
    if (row == 0)
        return header;
    return header + QStringLiteral(": ") + (blank ? QStringLiteral("prázdné") : text + QStringLiteral("krát"));
}

// The count of ticked numbers, empty until the first tick, turns red where a
// draw would be refused; the name says so too.
QString TickedCountName(bool shown)
{
    if (!shown)
        return QStringLiteral("vybraných čísel");
    const int count = GameState.pocet;
    QString name = QStringLiteral("vybraných čísel: %1").arg(count);
    if (!IsPlayableTickCount(count))
        name += QStringLiteral(", mimo rozsah 1 až %1").arg(kMaxTicked);
    return name;
}

QString WithoutColon(const QString &caption)
{
    QString text = caption.trimmed();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.toLower();
}

} // namespace

void TForm1::describeControls()
{
    setAccessibleName(ApplicationTitle());

    // The mood pictures by what they show.
    Image3->setAccessibleName(QStringLiteral("usměvavý obličej"));
    Image1->setAccessibleName(QStringLiteral("smějící se obličej"));
    Image5->setAccessibleName(QStringLiteral("obličej se slunečními brýlemi"));
    Image4->setAccessibleName(QStringLiteral("smutný obličej"));
    Image7->setAccessibleName(QStringLiteral("smutný obličej"));
    Image2->setAccessibleName(QStringLiteral("skeptický obličej"));
    Image6->setAccessibleName(QStringLiteral("plačící obličej"));
    Image8->setAccessibleName(QStringLiteral("palec nahoru"));

    // Push buttons read their captions; these say what they do.
    Button3->setAccessibleDescription(QStringLiteral("o programu"));
    Button4->setAccessibleDescription(QStringLiteral("zvolí hru 1 : 10"));
    Button5->setAccessibleDescription(QStringLiteral("zvolí hru Šťastných 10"));
    Button6->setAccessibleDescription(QStringLiteral("zvolí hru Sportka"));
    Button7->setAccessibleDescription(QStringLiteral("zvolí hru Keno"));
    Button8->setAccessibleDescription(QStringLiteral("vylosuje čísla"));
    Button1->setAccessibleDescription(QStringLiteral("ukončí program"));
    SpeedButton1->setAccessibleDescription(QStringLiteral("tabulka výher hry Šťastných 10"));
    SpeedButton2->setAccessibleDescription(QStringLiteral("tabulka výher hry 1 : 10"));
    SpeedButton3->setAccessibleDescription(QStringLiteral("zruší výběr všech čísel"));
    SpeedButton4->setAccessibleDescription(QStringLiteral("odkazy na stránky hry Šťastných 10"));

    // Without a name of its own a widget in a group box reads as the box's caption.
    RadioGroup1->setAccessibleName(RadioGroup1->caption());

    CSpinEdit1->setAccessibleName(QStringLiteral("sázka"));
    CSpinEdit1->setAccessibleDescription(QStringLiteral("v dolarech, šipkou nahoru a dolů po 10"));

    // The values read together with what they are.
    TLabel *balance = Label3;
    balance->setAccessibleNameFunction([balance] { return Captioned(QStringLiteral("konto"), balance->caption(), QStringLiteral("$")); });
    balance->setAccessibleDescription(QStringLiteral("zůstatek na kontě"));
    TLabel *generator = Label5;
    TLabel *generatorCaption = Label4;
    generator->setAccessibleNameFunction([generator, generatorCaption] {
        return Captioned(WithoutColon(generatorCaption->caption()), generator->caption());
    });
    TLabel *profit = Label30;
    profit->setAccessibleNameFunction([profit] { return Captioned(QStringLiteral("zisk"), profit->caption(), QStringLiteral("$")); });
    TLabel *prize = Label35;
    prize->setAccessibleNameFunction([prize] { return Captioned(QStringLiteral("výhra"), prize->caption(), QStringLiteral("$")); });
    TLabel *won = Label27;
    won->setAccessibleNameFunction([won] { return Captioned(QStringLiteral("vyhraná kola"), won->caption()); });
    TLabel *lost = Label28;
    lost->setAccessibleNameFunction([lost] { return Captioned(QStringLiteral("prohraná kola"), lost->caption()); });
    TLabel *ticked = Label33;
    ticked->setAccessibleNameFunction([ticked] { return TickedCountName(!ticked->caption().isEmpty()); });

    // A slot reads "pozice 3: 45", and ", uhodnuto" while it shows a hit of
    // the last Lucky-10 round.
    for (int slot = 1; slot <= kStripSlots; ++slot) {
        TLabel *label = StripLabel(slot);
        label->setAccessibleNameFunction([this, label, slot] {
            return StripSlotName(slot, label->caption(), stripHits_[slot - 1]);
        });
    }

    TStringGrid *grid = StringGrid1;
    grid->setAccessibleName(QStringLiteral("četnost číslic"));
    grid->setAccessibleDescription(QStringLiteral("kolikrát padla která číslice ve hře 1 : 10"));
    grid->setCellNameFunction([grid](int column, int row) { return DigitCellName(grid, column, row); });
}
