#pragma once

#include "ui/toolkit/form.h"

class GroupBox;
class Label;
class PictureBox;

// The about box "techinfo", shown modally; a click on its bare surface closes
// it, a click on a text, the picture or the rule does nothing.
class TForm4 : public Form
{
    Q_OBJECT
public:
    TForm4();

    Label *Label1;
    Label *Label2;   // declared by the layout, never placed: empty and hidden
    Label *Label3;   // likewise
    PictureBox *Image1;
    Label *Label4;
    Label *Label5;
    Label *Label6;
    Label *Label7;
    Label *Label8;
    GroupBox *GroupBox1;
    Label *Label9;
    Label *Label10;
    Label *Label11;
    Label *Label12;

    void FormCreate();
    void FormClick();
};

extern TForm4 *Form4;
