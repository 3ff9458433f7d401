// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Lucky-10 round: the stake taken, twenty numbers drawn, the hits paid by
// the payout table, the strip coloured by hit and phase, and the settlement.
#include "mainwindow/lucky10.h"

#include "mainwindow/mainwindow.h"
#include "rules/gamestate.h"
#include "rules/rules.h"
#include "toolkit/button.h"
#include "toolkit/colors.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/messagebox.h"
#include "toolkit/spinedit.h"

void PlayLucky10Round()
{
    if (!IsPlayableTickCount(GameState.pocet)) {
        ShowMessageBox(Form1, QStringLiteral("Vybrat můžeš minimálně 1 a maximálně 10 čísel."),
                       QStringLiteral("Štastných 10"), MessageIcon::Warning);
        return;
    }
    TakeLucky10Stake(GameState, Form1->CSpinEdit1->value());
    Form1->Button8->setEnabled(false);
    Form1->CSpinEdit1->setEnabled(false);
    const Lucky10Round round = DecideLucky10Round(GameState, NextRandom);
    // Said before the screen shows it: a screen reader goes through the
    // changes in turn, and the result is what the player waits for.
    Form1->announceLucky10Round(round);
    Form1->showLucky10Round(round);
}

void TForm1::showLucky10Round(const Lucky10Round &round)
{
    Label5->setCaption(QString::number(round.uhodnuto));
    for (int p = 1; p <= kDrawnNumbers; ++p)
        showStripSlot(p, round.tazena[p - 1], round.inks[p - 1], round.shoda[p - 1] == 1);
    Image7->hide();
    Label3->setCaption(QString::number(round.konto));
    if (round.won) {
        Label27->setCaption(QString::number(round.rounds));
        // Without a hit the thumbs-up keeps showing or not, as it was.
        if (round.uhodnuto > 0)
            Image8->show();
        Label30->setFontColor(clGreen);
        Label35->show();
        Label35->setCaption(QString::number(static_cast<unsigned>(round.vyhra)));
        Label30->setCaption(QString::number(round.zisk));
    } else {
        Label35->hide();
        Label28->setCaption(QString::number(round.rounds));
        Label30->setFontColor(clRed);
        Label30->setCaption(QString::number(round.zisk));
        Image8->hide();
        Image7->show();
    }
}
