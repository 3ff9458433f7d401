// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/rules.h"
#include "toolkit/form.h"

#include <QLatin1String>

#include <array>

// What a place not filled yet shows: a slot of the strip, a cell of the digit
// grid (its blank text).
inline constexpr QLatin1String kBlankPlace("#");

class QCheckBox;
class TButton;
class TCSpinEdit;
class TGroupBox;
class TImage;
class TLabel;
class TRadioGroup;
class TSpeedButton;
class TStringGrid;
class TAnnouncer;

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

    // What a round decided, put on screen in the order the player sees it change.
    void showOneInTenRound(const OneInTenRound &round);
    void showLucky10Round(const Lucky10Round &round);

    // What a screen reader says of the game away from the keyboard focus:
    // the result of each round, the game chosen, the count of ticked numbers;
    // and, on Alt+K, the balance and the last result again.
    void announceBalance();
    void announceGame();
    void announceTickedCount();
    void announceAgain();
    void announceOneInTenRound(const OneInTenRound &round);
    void announceLucky10Round(const Lucky10Round &round);

    TGroupBox *GroupBox1;
    TButton *Button1;
    TRadioGroup *RadioGroup1;
    TLabel *Label4;
    TLabel *Label5;
    TLabel *Label1;
    TCSpinEdit *CSpinEdit1;
    TGroupBox *GroupBox2;
    std::array<TLabel *, 20> StripLabels{};   // Label7 .. Label26
    TGroupBox *GroupBox3;
    TStringGrid *StringGrid1;
    TButton *Button3;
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
    TButton *Button4;
    TButton *Button5;
    TButton *Button6;
    TButton *Button7;
    TGroupBox *GroupBox4;
    TButton *Button8;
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
    void describeControls();
    void connectHandlers();
    void connectKeys();
    void setTabOrder();
    TImage *moodImage(Mood mood) const;
    void showMood(bool won, Mood mood);
    void showStripSlot(int slot, int number, StripInk ink, bool hit);

    // Whether each slot of the strip shows a hit of the last Lucky-10 round;
    // a screen reader reads it with the slot's number.
    std::array<bool, kStripSlots> stripHits_{};

    TAnnouncer *announcer_ = nullptr;
    // What the last round decided, as said after it, without the balance.
    QString lastResult_;
    // While "vyčistit" unticks the board, the count is said once, at its end.
    bool clearing_ = false;
    // Until the window is first active, when the balance is said.
    QMetaObject::Connection firstActivation_;
};

// The main window, set as soon as it is allocated.
extern TForm1 *Form1;

// The address the farewell box points the player to.
extern const char kAuthorHomePage[];
