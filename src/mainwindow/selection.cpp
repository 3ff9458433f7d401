// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Choosing a game and the draw request: handlers of the main window.
#include "mainwindow/lucky10.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/oneinten.h"
#include "rules/gamestate.h"
#include "rules/rules.h"
#include "toolkit/button.h"
#include "toolkit/groupbox.h"
#include "toolkit/label.h"
#include "toolkit/messagebox.h"
#include "toolkit/pause.h"
#include "toolkit/spinedit.h"
#include "toolkit/stringgrid.h"

namespace {

// How long the draw request holds the screen still after a round.
constexpr int kDrawPauseMilliseconds = 500;

void ShowUnavailable(const QString &game)
{
    ShowMessageBox(Form1, QStringLiteral("Ještě není naprogramována,\nsnad v příští verzi."), game,
                   MessageIcon::Information);
}

} // namespace

// A game button disables itself when pressed. If it had the keyboard focus,
// the focus goes on to Losuj, the natural next step, in one move.
void TForm1::Button4Click()
{
    const bool focused = focusWidget() == Button4;
    Button4->setEnabled(false);
    Button5->setEnabled(true);
    CSpinEdit1->setEnabled(true);
    Button8->setEnabled(true);
    GameState.hra = kOneInTenGame;
    GroupBox5->hide();
    GroupBox1->show();
    Label4->setCaption(QStringLiteral("vylosováno:"));
    GroupBox2->setCaption(QStringLiteral("Historie generátoru "));
    GroupBox3->setCaption(QStringLiteral("Četnost vylosovaných čísel"));
    Label3->setCaption(QString::number(GameState.konto));
    for (int column = 0; column < 10; ++column)
        StringGrid1->setCell(column, 0, QString::number(column));
    if (focused)
        Button8->setFocus(Qt::OtherFocusReason);
    announceGame();
}

void TForm1::Button5Click()
{
    const bool focused = focusWidget() == Button5;
    Button5->setEnabled(false);
    Button4->setEnabled(true);
    CSpinEdit1->setEnabled(true);
    GameState.hra = kLucky10Game;
    GroupBox1->hide();
    GroupBox5->show();
    Label4->setCaption(QStringLiteral("uhodnuto:"));
    GroupBox2->setCaption(QStringLiteral("Tažená čísla "));
    GroupBox3->setCaption(QStringLiteral("# # # # #"));
    Button8->setEnabled(true);
    Label3->setCaption(QString::number(GameState.konto));
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 10; ++column)
            StringGrid1->setCell(column, row, StringGrid1->blankText());
    if (focused)
        Button8->setFocus(Qt::OtherFocusReason);
    announceGame();
}

void TForm1::Button6Click()
{
    GameState.hra = kSportkaGame;
    ShowUnavailable(QStringLiteral("Sportka"));
}

void TForm1::Button7Click()
{
    GameState.hra = kKenoGame;
    ShowUnavailable(QStringLiteral("Keno"));
}

void TForm1::CSpinEdit1Change()
{
    GameState.sazka = CSpinEdit1->value();
}

void TForm1::Button8Click()
{
    Button8->setCursor(Qt::WaitCursor);
    // Over the whole program to the end of the pause, whatever the round
    // disables under the pointer.
    const BusyCursor busy;
    Label27->show();
    Label28->show();
    // The test is against 10, not against the stake; a round may take the
    // balance lower, and only the next request ends the program.
    if (GameState.konto < 10)
        Button1->click();
    if (GameState.hra == kLucky10Game)
        PlayLucky10Round();
    if (GameState.hra == kOneInTenGame)
        PlayOneInTenRound();
    HoldStill(kDrawPauseMilliseconds);
    Button8->setEnabled(true);
    CSpinEdit1->setEnabled(true);
    Button8->setCursor(Qt::ArrowCursor);
}
