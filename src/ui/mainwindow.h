// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/rules.h"
#include "ui/toolkit/form.h"

#include <array>

class TGroupBox;
class TLabel;
class TImage;
class QCheckBox;
class QPushButton;
class TRadioGroup;
class TSpeedButton;
class TCSpinEdit;
class TStringGrid;

// The main window: the game itself. The handlers read and change GameState and
// update the controls by name; the game functions reach them through Form1.
class TForm1 : public TForm
{
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    // Number board box of number n, 1..80.
    QCheckBox *CheckBox(int n) const { return CheckBoxes[n - 1]; }
    // Strip label of slot 1..20: slot 1 is Label7, slot 20 is Label26.
    TLabel *StripLabel(int slot) const { return StripLabels[slot - 1]; }
    // The colour a number in the strip is written in.
    static QColor StripColor(StripColour colour);

    TGroupBox *GroupBox1;
    QPushButton *Button1;
    TRadioGroup *RadioGroup1;
    TLabel *Label4;
    TLabel *Label5;
    TLabel *Label1;
    TCSpinEdit *CSpinEdit1;
    TGroupBox *GroupBox2;
    std::array<TLabel *, 20> StripLabels{};   // Label7 .. Label26
    TGroupBox *GroupBox3;
    TStringGrid *StringGrid1;
    QPushButton *Button3;
    TGroupBox *GroupBox7;
    TLabel *Label2;
    TLabel *Label3;
    TLabel *Label6;
    TLabel *Label27;
    TLabel *Label28;
    TImage *Image3;
    TImage *Image4;
    TImage *Image1;
    TImage *Image2;
    TImage *Image5;
    TImage *Image6;
    TLabel *Label29;
    TLabel *Label30;
    TLabel *Label31;
    QPushButton *Button4;
    QPushButton *Button5;
    QPushButton *Button6;
    QPushButton *Button7;
    TGroupBox *GroupBox4;
    QPushButton *Button8;
    TGroupBox *GroupBox5;
    std::array<QCheckBox *, 80> CheckBoxes{};   // CheckBox1 .. CheckBox80
    TLabel *Label32;
    TLabel *Label33;
    TLabel *Label34;
    TLabel *Label35;
    TImage *Image7;
    TImage *Image8;
    TSpeedButton *SpeedButton1;
    TSpeedButton *SpeedButton2;
    TSpeedButton *SpeedButton3;
    TSpeedButton *SpeedButton4;

    void Button1Click();
    void FormCreate();
    void Button3Click();
    void Button7Click();
    void Button6Click();
    void Button5Click();
    void Button4Click();
    void Button8Click();
    void CheckBoxClick(int n);   // the handler of every box of the board, for number n
    void CSpinEdit1Change();
    void SpeedButton2Click();
    void SpeedButton1Click();
    void SpeedButton4Click();
    void SpeedButton3Click();

private:
    void createControls();
    void connectHandlers();
    void setTabOrder();
};

// The main window, set as soon as it is allocated.
extern TForm1 *Form1;

// The address the farewell box points the player to.
extern const char kAuthorHomePage[];
