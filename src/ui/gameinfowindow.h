#pragma once

#include "ui/toolkit/form.h"

class GroupBox;
class Label;

// Where to read more about "Šťastných 10": four captions with web addresses.
// Borderless and modeless; a click beside the texts hides it.
class TForm2 : public Form
{
    Q_OBJECT
public:
    TForm2();

    GroupBox *GroupBox1;
    Label *Label9;
    Label *Label10;
    Label *Label11;
    Label *Label12;
    Label *Label13;
    Label *Label14;
    Label *Label1;
    Label *Label2;

    void FormClick();
    void GroupBox1Click();
};

extern TForm2 *Form2;
