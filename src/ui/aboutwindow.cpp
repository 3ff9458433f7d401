/*
 * Builds the about box, connects a click on the form to closing it, and holds the main window's
 * button handler that shows it modally. Form4 starts out null and must point to a form before that
 * handler runs.
 */
#include "ui/aboutwindow.h"

#include "ui/mainwindow.h"
#include "ui/sourcepicture.h"
#include "ui/toolkit/colors.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/fonts.h"

TForm4 *Form4 = nullptr;

TForm4::TForm4()
    : Form(QStringLiteral("Form4"), QStringLiteral("techinfo"), QPoint(491, 101), QSize(423, 227), Border::None)
{
    setBackground(clBtnFace());
    setFont(WindowFont());
    setCursor(Qt::PointingHandCursor);
    Image1 = new PictureBox(QStringLiteral("Image1"), this, {0, 72, 201, 153}, DrawSourcePicture());
    connect(this, &Form::clicked, this, &TForm4::FormClick);
    FormCreate();
}

void TForm4::FormCreate()
{
    close();
}

void TForm4::FormClick()
{
    close();
}

void TForm1::Button3Click()
{
    Form4->showModal();
}
