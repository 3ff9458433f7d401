// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/aboutwindow.h"

#include "toolkit/application.h"
#include "toolkit/colors.h"
#include "toolkit/fonts.h"
#include "toolkit/groupbox.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "windows/sourcepicture.h"

TForm4 *Form4 = nullptr;

TForm4::TForm4(QWidget *owner)
    : TForm(QStringLiteral("Form4"), QStringLiteral("techinfo"), QPoint(491, 101), QSize(423, 227), Border::None,
           owner)
{
    setBackground(clBtnFace());
    setFont(WindowFont());
    setCursor(Qt::PointingHandCursor);

    const QFont window = WindowFont();
    const QFont contact = Verdana(13);
    const QColor text = clWindowText();

    Label1 = new TLabel(QStringLiteral("Label1"), this, {120, 16}, ApplicationTitle(), Courier(20, true), text);
    // Two labels the layout declares but never places or fills.
    Label2 = new TLabel(QStringLiteral("Label2"), this, {0, 0}, QString(), window, text);
    Label2->hide();
    Label3 = new TLabel(QStringLiteral("Label3"), this, {0, 0}, QString(), window, text);
    Label3->hide();
    // The box is 4 px wider than the picture and shows only its top 153 rows.
    Image1 = new TImage(QStringLiteral("Image1"), this, {0, 72, 201, 153}, DrawSourcePicture);
    Label4 = new TLabel(QStringLiteral("Label4"), this, {272, 56}, QStringLiteral("autor: "), contact, text);
    Label5 = new TLabel(QStringLiteral("Label5"), this, {320, 56}, QStringLiteral("Jan Brynzák"), contact, text);
    Label6 = new TLabel(QStringLiteral("Label6"), this, {208, 72}, QStringLiteral("kontakt:"), contact, text);
    Label7 = new TLabel(QStringLiteral("Label7"), this, {272, 72}, QStringLiteral("jan.b@example.com"), contact, text);
    Label8 = new TLabel(QStringLiteral("Label8"), this, {272, 88}, QStringLiteral("ICQ: 123456789"), contact, text);
    // A caption-less group box drawn as a thin rule.
    GroupBox1 = new TGroupBox(QStringLiteral("GroupBox1"), this, {208, 112, 212, 9}, QString(), window, text);
    GroupBox1->setCursor(Qt::ArrowCursor);
    Label9 = new TLabel(QStringLiteral("Label9"), this, {208, 128}, QStringLiteral("Délka zdrojového textu je 2600 řádků,"), window, text);
    Label10 = new TLabel(QStringLiteral("Label10"), this, {208, 144}, QStringLiteral("kdybych uměl lépe programovat délka by"), window, text);
    Label11 = new TLabel(QStringLiteral("Label11"), this, {208, 160}, QStringLiteral("byla poloviční :-)"), window, text);
    Label12 = new TLabel(QStringLiteral("Label12"), this, {352, 32}, QStringLiteral("29.7.05"), window, text);

    Image1->setAccessibleName(QStringLiteral("ukázka zdrojového textu hry"));
    // A screen reader reads the sentences of a window that opens without a
    // focus, not its texts of one or two words: the author, the contacts
    // and the date read with what they are, the captions beside them say
    // nothing of their own, so that reading line by line says each once.
    for (TLabel *caption : {Label4, Label6})
        caption->setAccessibleNameFunction([] { return QString(); });
    Label5->setAccessibleName(QStringLiteral("autor: ") + Label5->caption());
    Label7->setAccessibleName(QStringLiteral("kontakt: e-mail ") + Label7->caption());
    Label8->setAccessibleName(QStringLiteral("kontakt ") + Label8->caption());
    Label12->setAccessibleName(QStringLiteral("verze z ") + Label12->caption());
    connect(this, &TForm::clicked, this, &TForm4::FormClick);
    FormCreate();
}

// Runs once the window is built; closing a window that was never shown leaves it as it is.
void TForm4::FormCreate()
{
    close();
}

// A click on the bare surface; while the window is shown modally this ends the modal loop.
void TForm4::FormClick()
{
    close();
}
