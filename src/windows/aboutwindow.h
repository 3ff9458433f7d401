// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/form.h"

class TGroupBox;
class TLabel;
class TImage;

// The about box "techinfo", shown modally; a click on its bare surface closes
// it, a click on a text, the picture or the rule does nothing.
class TForm4 : public TForm
{
    Q_OBJECT
public:
    // The owner is the main window, whose windows this one belongs to.
    explicit TForm4(QWidget *owner = nullptr);

    TLabel *Label1;
    TLabel *Label2;   // declared by the layout, never placed: empty and hidden
    TLabel *Label3;   // likewise
    TImage *Image1;
    TLabel *Label4;
    TLabel *Label5;
    TLabel *Label6;
    TLabel *Label7;
    TLabel *Label8;
    TGroupBox *GroupBox1;
    TLabel *Label9;
    TLabel *Label10;
    TLabel *Label11;
    TLabel *Label12;

    void FormCreate();
    void FormClick();
};

extern TForm4 *Form4;
