/*
 * Builds a small borderless window of captions and web addresses, which a main window button opens
 * and a click closes. The constructor leaves the group box hidden, so TForm1::SpeedButton4Click
 * has to show the box as well as the form. The click handlers just close the form and do not hide
 * the box again.
 */
#include "ui/gameinfowindow.h"

#include "ui/mainwindow.h"
#include "ui/toolkit/colors.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/fonts.h"

// Must point to a window before SpeedButton4Click runs, which uses it directly.
TForm2 *Form2 = nullptr;

TForm2::TForm2()
    : Form(QStringLiteral("Form2"), QStringLiteral("o hře"), QPoint(248, 96), QSize(428, 109), Border::None)
{
    setBackground(clBtnFace());
    setFont(WindowFont());
    setCursor(Qt::PointingHandCursor);
    GroupBox1 = new GroupBox(QStringLiteral("GroupBox1"), this, {33, 8, 361, 89}, QStringLiteral("Šťastných 10"), WindowFont(), clWindowText());
    // The labels are children of the box, so they stay hidden with it.
    GroupBox1->hide();
    const QFont font = WindowFont();
    // Positions are relative to the box: rows step by 16 (20, 36, 52, 68) and the addresses share
    // x 56.
    Label10 = new Label(QStringLiteral("Label10"), GroupBox1, {32, 20}, QStringLiteral("info:"), font, clWindowText());
    Label12 = new Label(QStringLiteral("Label12"), GroupBox1, {56, 20}, QStringLiteral("http://www.example.org/stastnych10/grafy/"), font, clNavy);
    Label9 = new Label(QStringLiteral("Label9"), GroupBox1, {8, 36}, QStringLiteral("statistika:"), font, clWindowText());
    Label11 = new Label(QStringLiteral("Label11"), GroupBox1, {56, 36}, QStringLiteral("http://www.example.org/stastnych10/"), font, clNavy);
    Label13 = new Label(QStringLiteral("Label13"), GroupBox1, {12, 52}, QStringLiteral("pravidla:"), font, clWindowText());
    Label14 = new Label(QStringLiteral("Label14"), GroupBox1, {56, 52}, QStringLiteral("http://www.example.org/stastnych10/pravidla/"), font, clNavy);
    Label1 = new Label(QStringLiteral("Label1"), GroupBox1, {8, 68}, QStringLiteral("výsledky:"), font, clWindowText());
    Label2 = new Label(QStringLiteral("Label2"), GroupBox1, {56, 68}, QStringLiteral("http://www.example.org/stastnych10/vysledky/"), font, clNavy);
    Label12->setBackground(clActiveBorder);
    connect(this, &Form::clicked, this, &TForm2::FormClick);
    // The box reports its clicks through its own SurfaceClicks object, separate from the form's
    // signal.
    connect(new SurfaceClicks(GroupBox1), &SurfaceClicks::clicked, this, &TForm2::GroupBox1Click);
}

void TForm2::FormClick()
{
    close();
}

void TForm2::GroupBox1Click()
{
    close();
}

void TForm1::SpeedButton4Click()
{
    Form2->showAndRaise();
    Form2->GroupBox1->show();
}
