#pragma once

#include "game/rules.h"
#include "ui/toolkit/form.h"

#include <array>

class GroupBox;
class Label;
class PictureBox;
class QCheckBox;
class QPushButton;
class RadioGroup;
class SpeedButton;
class SpinEdit;
class StringGrid;

// The main window: the game itself. The handlers read and change GameState and
// update the controls by name; the game functions reach them through Form1.
class TForm1 : public Form
{
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    // Number board box of number n, 1..80.
    QCheckBox *CheckBox(int n) const { return CheckBoxes[n - 1]; }
    // Strip label of slot 1..20: slot 1 is Label7, slot 20 is Label26.
    Label *StripLabel(int slot) const { return StripLabels[slot - 1]; }
    // The colour a number in the strip is written in.
    static QColor StripColor(StripColour colour);

    GroupBox *GroupBox1;
    QPushButton *Button1;
    RadioGroup *RadioGroup1;
    Label *Label4;
    Label *Label5;
    Label *Label1;
    SpinEdit *CSpinEdit1;
    GroupBox *GroupBox2;
    std::array<Label *, 20> StripLabels{};   // Label7 .. Label26
    GroupBox *GroupBox3;
    StringGrid *StringGrid1;
    QPushButton *Button3;
    GroupBox *GroupBox7;
    Label *Label2;
    Label *Label3;
    Label *Label6;
    Label *Label27;
    Label *Label28;
    PictureBox *Image3;
    PictureBox *Image4;
    PictureBox *Image1;
    PictureBox *Image2;
    PictureBox *Image5;
    PictureBox *Image6;
    Label *Label29;
    Label *Label30;
    Label *Label31;
    QPushButton *Button4;
    QPushButton *Button5;
    QPushButton *Button6;
    QPushButton *Button7;
    GroupBox *GroupBox4;
    QPushButton *Button8;
    GroupBox *GroupBox5;
    std::array<QCheckBox *, 80> CheckBoxes{};   // CheckBox1 .. CheckBox80
    Label *Label32;
    Label *Label33;
    Label *Label34;
    Label *Label35;
    PictureBox *Image7;
    PictureBox *Image8;
    SpeedButton *SpeedButton1;
    SpeedButton *SpeedButton2;
    SpeedButton *SpeedButton3;
    SpeedButton *SpeedButton4;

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
