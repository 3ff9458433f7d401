// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/prizetablewindow.h"

#include "ui/accessibility.h"
#include "ui/mainwindow.h"
#include "ui/prizetablepicture.h"
#include "ui/toolkit/colors.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/fonts.h"

TForm3 *Form3 = nullptr;

TForm3::TForm3()
    : TForm(QStringLiteral("Form3"), QStringLiteral("tabulka výher"), QPoint(1, 97), QSize(489, 226),
           Border::Single)
{
    InstallAccessibility();
    setBackground(clBtnFace());
    setFont(WindowFont());
    // The picture is a little larger than its box; the box shows its top-left part.
    Image1 = new TImage(QStringLiteral("Image1"), this, {0, 0, 489, 225}, DrawPrizeTablePicture);
    Image1->hide();
    Label1 = new TLabel(QStringLiteral("Label1"), this, {200, 40}, QStringLiteral("1:10 > 9x"), WindowFont(),
                       clWindowText());
    DescribePrizeTableWindow(this);
    connect(Image1, &TImage::clicked, this, &TForm3::Image1Click);
    connect(this, &TForm::clicked, this, &TForm3::FormClick);
}

void TForm3::Image1Click()
{
    close();
}

void TForm3::FormClick()
{
    close();
}

// The line for "1 : 10". The window keeps whatever size it has, also the
// larger one the picture gave it.
void TForm1::SpeedButton2Click()
{
    Form3->Image1->hide();
    Form3->showAndRaise();
    Form3->Label1->show();
}

// The Lucky-10 table as a picture; the window grows to hold it.
void TForm1::SpeedButton1Click()
{
    Form3->Label1->hide();
    Form3->setOuterSize(QSize(496, 253));
    Form3->showAndRaise();
    Form3->Image1->show();
}
