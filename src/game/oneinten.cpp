// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The "1 : 10" round: one digit drawn, the history strip, the frequency grid,
// the settlement and the mood pictures.
#include "game/oneinten.h"

#include "game/gamestate.h"
#include "game/rules.h"
#include "ui/mainwindow.h"
#include "ui/toolkit/colors.h"
#include "ui/toolkit/controls.h"

#include <QPushButton>

namespace {

TImage *MoodImage(int number)
{
    switch (number) {
    case 1: return Form1->Image1;
    case 2: return Form1->Image2;
    case 3: return Form1->Image3;
    case 4: return Form1->Image4;
    case 5: return Form1->Image5;
    default: return Form1->Image6;
    }
}

// Hides the whole row of the other result.
void HideMoodRow(bool won)
{
    for (int number : {won ? 1 : 2, won ? 3 : 4, won ? 5 : 6})
        MoodImage(number)->hide();
}

// Shows the one picture of the result's row that the count picks, hiding
// the smaller moods of that row on the way.
void ShowMood(bool won, int count)
{
    const int shown = MoodImageNumber(won, count);
    for (int number : {won ? 3 : 4, won ? 1 : 2, won ? 5 : 6})
        MoodImage(number)->setVisible(number == shown);
}

} // namespace

void PlayOneInTenRound()
{
    TGameState &s = GameState;
    Form1->Label27->show();
    Form1->Label28->show();
    if (s.konto < 10)
        Form1->Button1->click();

    s.volba = Form1->RadioGroup1->itemIndex();
    s.tazene = OneInTenDigit(NextRandom());
    Form1->Label5->setCaption(QString::number(s.tazene));

    TLabel *slot = Form1->StripLabel(s.pozice);
    slot->setCaption(QString::number(s.tazene));
    slot->setFontColor(TForm1::StripColor(OneInTenStripColour(s.barva)));
    const StripPosition next = AdvanceStrip({s.pozice, s.barva});
    s.pozice = next.pozice;
    s.barva = next.barva;

    ++s.cetnost[s.tazene];
    Form1->StringGrid1->setCell(s.tazene, 1, QString::number(s.cetnost[s.tazene]));

    s.sazka = Form1->CSpinEdit1->value();
    const bool won = s.volba == s.tazene;
    Form1->Label30->setFontColor(won ? clGreen : clRed);
    s.konto = SettleOneInTen(s.konto, s.sazka, won);
    if (won) {
        ++s.vyh;
        Form1->Label27->setCaption(QString::number(s.vyh));
    } else {
        ++s.proh;
        Form1->Label28->setCaption(QString::number(s.proh));
    }
    HideMoodRow(!won);
    ShowMood(won, won ? s.vyh : s.proh);

    Form1->Label3->setCaption(QString::number(s.konto));
    s.zisk = s.konto - s.zisk;
    Form1->Label30->setCaption(QString::number(s.zisk));
    s.zisk = s.konto;
}
