#pragma once

#include "ui/toolkit/form.h"

class Label;
class PictureBox;

// The prize table: the line "1:10 > 9x" for "1 : 10" or the picture of the
// Lucky-10 payout table. Modeless; a click into it, beside the line, hides it.
class TForm3 : public Form
{
    Q_OBJECT
public:
    TForm3();

    PictureBox *Image1;
    Label *Label1;

    void Image1Click();
    void FormClick();
};

extern TForm3 *Form3;
