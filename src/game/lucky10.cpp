// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Lucky-10 round: the stake taken, twenty numbers drawn, the hits paid by
// the payout table, the strip coloured by hit and phase, and the settlement.
#include "game/lucky10.h"

#include "game/gamestate.h"
#include "game/payout.h"
#include "game/rules.h"
#include "ui/mainwindow.h"
#include "ui/toolkit/colors.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/messagebox.h"

#include <QPushButton>

// Between rounds zisk holds the balance the next round starts from; during settlement it becomes
// the profit, and at the end it is a balance again. From 100 with a stake of 10 and a multiplier
// of 2, konto goes to 90 and then 110, zisk becomes 10 and vyhra 20.
void PlayLucky10Round()
{
    TGameState &s = GameState;
    Lucky10Hits shoda{};

    // Refusing here, before the stake is taken or a random value is used, leaves the game state as
    // it was.
    if (!IsPlayableTickCount(s.pocet)) {
        ShowMessageBox(Form1, QStringLiteral("Vybrat můžeš minimálně 1 a maximálně 10 čísel."),
                       QStringLiteral("Štastných 10"), MessageIcon::Warning);
        return;
    }

    s.sazka = Form1->CSpinEdit1->value();
    s.konto -= s.sazka;
    Form1->Button8->setEnabled(false);
    Form1->CSpinEdit1->setEnabled(false);

    const Lucky10Draw tazena = DrawLucky10Numbers(NextRandom);
    s.tazene = tazena.back();
    const int uhodnuto = CountLucky10Hits(tazena, s.tipy, shoda);
    Form1->Label5->setCaption(QString::number(uhodnuto));

    s.konto = PayLucky10(s.konto, s.sazka, Lucky10Multiplier(uhodnuto, s.pocet));

    // Slot p shows the p-th number drawn, and shoda runs in the same order. The whole strip needs
    // one phase, so barva is flipped only after the loop.
    for (int p = 1; p <= kDrawnNumbers; ++p) {
        TLabel *label = Form1->StripLabel(p);
        label->setCaption(QString::number(tazena[p - 1]));
        label->setFontColor(TForm1::StripColor(Lucky10StripColour(p, shoda[p - 1] == 1, s.barva)));
    }
    s.barva = FlippedPhase(s.barva);

    s.zisk = s.konto - s.zisk;
    // Profit plus stake is the gross payout: a lost stake of 10 gives -10 + 10 = 0.
    s.vyhra = s.zisk + s.sazka;
    Form1->Image7->hide();
    Form1->Label3->setCaption(QString::number(s.konto));
    if (IsLucky10RoundWon(s.zisk)) {
        ++s.vyh;
        Form1->Label27->setCaption(QString::number(s.vyh));
        if (uhodnuto > 0)
            Form1->Image8->show();
        Form1->Label30->setFontColor(clGreen);
        Form1->Label35->show();
        Form1->Label35->setCaption(QString::number(static_cast<unsigned>(s.vyhra)));
        Form1->Label30->setCaption(QString::number(s.zisk));
    } else {
        ++s.proh;
        Form1->Label35->hide();
        Form1->Label28->setCaption(QString::number(s.proh));
        Form1->Label30->setFontColor(clRed);
        Form1->Label30->setCaption(QString::number(s.zisk));
        Form1->Image8->hide();
        Form1->Image7->show();
    }
    // The next round of either game subtracts this from its new balance to get its profit.
    s.zisk = s.konto;
}
