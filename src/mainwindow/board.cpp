// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The number board of "Šťastných 10": handlers of the main window.
#include "mainwindow/mainwindow.h"
#include "rules/gamestate.h"
#include "rules/rules.h"
#include "toolkit/colors.h"
#include "toolkit/label.h"

#include <QCheckBox>

void TForm1::CheckBoxClick(int n)
{
    TGameState &s = GameState;
    if (CheckBox(n)->isChecked()) {
        ++s.pocet;
        s.tipy[n - 1] = n;
    } else {
        --s.pocet;
        s.tipy[n - 1] = 99;
    }
    // Red exactly when a draw would be refused.
    Label33->setFontColor(IsPlayableTickCount(s.pocet) ? clActiveBorder : clRed);
    Label33->setCaption(QString::number(s.pocet));
    announceTickedCount();
}

void TForm1::SpeedButton3Click()
{
    // Each box that really changes runs its own handler, which keeps the
    // count; the count is said once, after the last.
    const int before = GameState.pocet;
    clearing_ = true;
    for (QCheckBox *box : CheckBoxes)
        box->setChecked(false);
    clearing_ = false;
    if (GameState.pocet != before)
        announceTickedCount();
}
