// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/form.h"
#include "toolkit/picturetable.h"

class TLabel;

// The prize table: the line "1:10 > 9x" for "1 : 10" or the picture of the
// Lucky-10 payout table. Modeless; a click into it, beside the line, hides it.
class TForm3 : public TForm
{
    Q_OBJECT
public:
    // The owner is the main window, whose windows this one belongs to.
    explicit TForm3(QWidget *owner = nullptr);

    TPictureTable *Image1;
    TLabel *Label1;

    void Image1Click();
    void FormClick();
};

extern TForm3 *Form3;
