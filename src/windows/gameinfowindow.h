// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/form.h"

class TGroupBox;
class TLabel;

// Where to read more about "Šťastných 10": four captions with web addresses.
// Borderless and modeless; a click anywhere but on a text hides it.
class TForm2 : public TForm
{
    Q_OBJECT
public:
    // The owner is the main window, whose windows this one belongs to.
    explicit TForm2(QWidget *owner = nullptr);

    TGroupBox *GroupBox1;
    TLabel *Label9;    // "statistika:"
    TLabel *Label10;   // "info:"
    TLabel *Label11;   // the game's main page
    TLabel *Label12;   // the charts of past results
    TLabel *Label13;   // "pravidla:"
    TLabel *Label14;   // the rules
    TLabel *Label1;    // "výsledky:"
    TLabel *Label2;    // the results

    void FormClick();
    void GroupBox1Click();
};

extern TForm2 *Form2;
