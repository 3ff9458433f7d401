// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The "1 : 10" round: one digit drawn, the history strip, the frequency grid,
// the settlement and the mood pictures.
#include "mainwindow/oneinten.h"

#include "mainwindow/mainwindow.h"
#include "rules/gamestate.h"
#include "rules/rules.h"
#include "toolkit/button.h"
#include "toolkit/colors.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/radiogroup.h"
#include "toolkit/spinedit.h"
#include "toolkit/stringgrid.h"

void PlayOneInTenRound()
{
    Form1->Label27->show();
    Form1->Label28->show();
    if (GameState.konto < 10)
        Form1->Button1->click();
    // Nothing but the farewell box, which keeps the window from taking input,
    // runs between the press of Losuj and here: the stake is the spinner's
    // value at that press.
    const OneInTenRound round = DecideOneInTenRound(GameState, Form1->RadioGroup1->itemIndex(),
                                                    Form1->CSpinEdit1->value(), NextRandom);
    Form1->showOneInTenRound(round);
}

void TForm1::showOneInTenRound(const OneInTenRound &round)
{
    // Said first: a screen reader goes through the changes of the screen
    // in turn, and the result is what the player waits for.
    announceOneInTenRound(round);
    Label5->setCaption(QString::number(round.tazene));
    showStripSlot(round.slot, round.tazene, round.ink, false);
    StringGrid1->setCell(round.tazene, 1, QString::number(round.count));
    Label30->setFontColor(round.won ? clGreen : clRed);
    (round.won ? Label27 : Label28)->setCaption(QString::number(round.rounds));
    showMood(round.won, round.mood);
    Label3->setCaption(QString::number(round.konto));
    Label30->setCaption(QString::number(round.zisk));
}

TImage *TForm1::moodImage(Mood mood) const
{
    switch (mood) {
    case Mood::Smiling: return Image3;
    case Mood::Laughing: return Image1;
    case Mood::Sunglasses: return Image5;
    case Mood::Sad: return Image4;
    case Mood::Sceptical: return Image2;
    case Mood::Crying: return Image6;
    }
    return Image3;
}

// Hides the whole row of the other result, then shows the one picture of the
// result's row, hiding the smaller moods of that row on the way.
void TForm1::showMood(bool won, Mood mood)
{
    constexpr Mood kWinRow[] = {Mood::Smiling, Mood::Laughing, Mood::Sunglasses};
    constexpr Mood kLossRow[] = {Mood::Sad, Mood::Sceptical, Mood::Crying};
    for (Mood other : won ? kLossRow : kWinRow)
        moodImage(other)->hide();
    for (Mood step : won ? kWinRow : kLossRow)
        moodImage(step)->setVisible(step == mood);
}
