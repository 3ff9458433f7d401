#pragma once

#include "ui/toolkit/form.h"

class GroupBox;
class Label;

// Where to read more about "Šťastných 10": four captions with web addresses.
// Borderless and modeless; a click anywhere but on a text hides it.
class TForm2 : public Form
{
    Q_OBJECT
public:
    TForm2();

    GroupBox *GroupBox1;
    Label *Label9;    // "statistika:"
    Label *Label10;   // "info:"
    Label *Label11;   // the game's main page
    Label *Label12;   // the charts of past results
    Label *Label13;   // "pravidla:"
    Label *Label14;   // the rules
    Label *Label1;    // "výsledky:"
    Label *Label2;    // the results

    void FormClick();
    void GroupBox1Click();
};

extern TForm2 *Form2;
