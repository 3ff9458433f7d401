// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's handlers that open the three small windows.
#include "mainwindow/mainwindow.h"
#include "toolkit/groupbox.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "windows/aboutwindow.h"
#include "windows/gameinfowindow.h"
#include "windows/prizetablewindow.h"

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

// The group box stays visible once shown; hiding the window hides it with the window.
void TForm1::SpeedButton4Click()
{
    Form2->showAndRaise();
    Form2->GroupBox1->show();
}

// Returns once the about window is closed; until then no other window takes input.
void TForm1::Button3Click()
{
    Form4->showModal();
}
