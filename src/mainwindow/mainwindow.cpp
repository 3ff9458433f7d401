// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow/mainwindow.h"

#include "rules/gamestate.h"
#include "toolkit/application.h"
#include "toolkit/button.h"
#include "toolkit/checkbox.h"
#include "toolkit/colors.h"
#include "toolkit/fonts.h"
#include "toolkit/groupbox.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/messagebox.h"
#include "toolkit/palettecolor.h"
#include "toolkit/radiogroup.h"
#include "toolkit/speedbutton.h"
#include "toolkit/spinedit.h"
#include "toolkit/stringgrid.h"
#include "windows/pictures.h"

#include <ctime>

TForm1 *Form1 = nullptr;

const char kAuthorHomePage[] = "http://www.example.com/brynzak/";

namespace {

// One blank, the name and version, 103 blanks and the author's tag: the blanks
// push the tag towards the right end of the title bar.
QString MainCaption()
{
    return QLatin1Char(' ') + ApplicationTitle() + QString(103, QLatin1Char(' '))
           + QStringLiteral("#Brynzak#");
}

// The push buttons show the hand and have black captions.
TButton *MakeButton(const QString &name, QWidget *parent, const QRect &place, const QString &caption,
                    const QFont &font)
{
    auto *button = new TButton(name, parent, place, caption, font, clBlack);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Every mood picture starts hidden; each is drawn when its box first paints.
TImage *MakePicture(const QString &name, QWidget *parent, QPoint place, Picture picture)
{
    auto *box = new TImage(name, parent, QRect(place, QSize(25, 25)),
                               [picture](qreal ratio) { return DrawPicture(picture, ratio); });
    box->hide();
    return box;
}

// The colour a number in the strip is written in.
QColor InkColor(StripInk ink)
{
    switch (ink) {
    case StripInk::Red: return clRed;
    case StripInk::ActiveBorder: return clActiveBorder;
    case StripInk::Green: return clGreen;
    }
    return clRed;
}

} // namespace

TForm1::TForm1()
    : TForm(QStringLiteral("Form1"), MainCaption(), QPoint(491, 95), QSize(524, 366), Border::Single)
{
    // The creation handler and the game functions reach the controls through
    // Form1, so it is set before anything else is built.
    Form1 = this;
    setMainForm(true);
    setBackground(clNavy);
    setFont(WindowFont());
    setWindowIcon(KulomatIcon());
    createControls();
    describeControls();
    setTabOrder();
    connectHandlers();
    connectKeys();
    FormCreate();
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::createControls()
{
    // The controls are built in the order of the layout: where two overlap,
    // the later one lies on top (the rule GroupBox4 under the lower edge of
    // Losuj, each game button over the last pixel row of the one above).
    const QFont caption = CaptionFont();

    // The "1 : 10" panel, hidden until that game is chosen; its flat button
    // comes at the end, with the others.
    GroupBox1 = new TGroupBox(QStringLiteral("GroupBox1"), this, {8, 0, 113, 225}, QStringLiteral("1 : 10 "), caption, clSilver);
    GroupBox1->hide();
    Button1 = MakeButton(QStringLiteral("Button1"), this, {480, 352, 49, 17}, QStringLiteral("Konec"), Verdana(11));
    QStringList digits;
    for (int d = 0; d <= 9; ++d)
        digits << QString::number(d);
    RadioGroup1 = new TRadioGroup(QStringLiteral("RadioGroup1"), GroupBox1, {10, 24, 89, 169}, QStringLiteral("Volba čísla"), digits, 2);
    Label4 = new TLabel(QStringLiteral("Label4"), this, {416, 240}, QStringLiteral("GENERÁTOR:"), caption, clSilver);
    Label5 = new TLabel(QStringLiteral("Label5"), this, {440, 256}, QString(), Verdana(35, true), clRed);
    Label1 = new TLabel(QStringLiteral("Label1"), this, {352, 240}, QStringLiteral("sázka:"), caption, clSilver);
    CSpinEdit1 = new TCSpinEdit(QStringLiteral("CSpinEdit1"), this, {352, 256, 49, 22}, 10, 1000, 10, 10);
    CSpinEdit1->setEnabled(false);

    // The strip of the last twenty numbers.
    GroupBox2 = new TGroupBox(QStringLiteral("GroupBox2"), this, {8, 240, 335, 41}, QStringLiteral("Historie generátoru "), caption, clSilver);
    for (int slot = 1; slot <= 20; ++slot) {
        const int n = slot + 6;
        StripLabels[slot - 1] = new TLabel(QStringLiteral("Label%1").arg(n), GroupBox2, {8 + 16 * (n - 7), 16},
                                          kBlankPlace, caption, clSilver);
    }

    // The grid whose second row counts the digits of "1 : 10".
    GroupBox3 = new TGroupBox(QStringLiteral("GroupBox3"), this, {8, 288, 225, 73}, QStringLiteral("Četnost vylosovaných čísel "), caption, clSilver);
    StringGrid1 = new TStringGrid(QStringLiteral("StringGrid1"), GroupBox3, {7, 18, 210, 42}, 10, 2, 20, 20);
    StringGrid1->setBlankText(kBlankPlace);
    StringGrid1->setFont(Verdana(13));
    SetPaletteColor(StringGrid1, QPalette::WindowText, clBlack);
    Button3 = MakeButton(QStringLiteral("Button3"), this, {432, 352, 49, 17}, QStringLiteral("techinfo"), Verdana(11));
    setDefaultButton(Button3);

    // The status box: balance, counters and the mood pictures, the three of a
    // row stacked on one place.
    GroupBox7 = new TGroupBox(QStringLiteral("GroupBox7"), this, {240, 288, 137, 73}, QStringLiteral("Stav "), caption, clSilver);
    Label2 = new TLabel(QStringLiteral("Label2"), GroupBox7, {8, 16}, QStringLiteral("konto:"), caption, clSilver);
    Label3 = new TLabel(QStringLiteral("Label3"), GroupBox7, {8, 40}, QString(), Verdana(16, true), clGray);
    Label6 = new TLabel(QStringLiteral("Label6"), GroupBox7, {64, 36}, QStringLiteral("$"), Verdana(19), clGray);
    Label27 = new TLabel(QStringLiteral("Label27"), GroupBox7, {112, 20}, QStringLiteral("0"), caption, clSilver);
    Label27->hide();
    Label28 = new TLabel(QStringLiteral("Label28"), GroupBox7, {112, 45}, QStringLiteral("0"), caption, clSilver);
    Label28->hide();
    Image3 = MakePicture(QStringLiteral("Image3"), GroupBox7, {80, 16}, Picture::Smiling);
    Image4 = MakePicture(QStringLiteral("Image4"), GroupBox7, {80, 40}, Picture::Sad);
    Image1 = MakePicture(QStringLiteral("Image1"), GroupBox7, {80, 16}, Picture::Laughing);
    Image2 = MakePicture(QStringLiteral("Image2"), GroupBox7, {80, 40}, Picture::Sceptical);
    Image5 = MakePicture(QStringLiteral("Image5"), GroupBox7, {80, 16}, Picture::Sunglasses);
    Image6 = MakePicture(QStringLiteral("Image6"), GroupBox7, {80, 40}, Picture::Crying);

    Label29 = new TLabel(QStringLiteral("Label29"), this, {384, 304}, QStringLiteral("zisk: "), caption, clSilver);
    Label30 = new TLabel(QStringLiteral("Label30"), this, {436, 304}, QString(), Verdana(13, true), clSilver);
    Label31 = new TLabel(QStringLiteral("Label31"), this, {452, 0}, QStringLiteral("Vyber hru:"), caption, clSilver);

    // The game buttons, the rule between the upper and the lower area (its
    // ends lie outside the window), and the draw button over the rule.
    Button4 = MakeButton(QStringLiteral("Button4"), this, {456, 16, 73, 17}, QStringLiteral("1 : 10"), MsSansSerif(11));
    Button5 = MakeButton(QStringLiteral("Button5"), this, {456, 32, 73, 17}, QStringLiteral("Šťastných 10"), MsSansSerif(11));
    Button6 = MakeButton(QStringLiteral("Button6"), this, {456, 48, 73, 17}, QStringLiteral("Sportka"), MsSansSerif(11));
    Button7 = MakeButton(QStringLiteral("Button7"), this, {456, 64, 73, 17}, QStringLiteral("Keno"), MsSansSerif(11));
    GroupBox4 = new TGroupBox(QStringLiteral("GroupBox4"), this, {-8, 225, 537, 8}, QString(), caption, clSilver);
    GroupBox4->setCursor(Qt::PointingHandCursor);
    Button8 = MakeButton(QStringLiteral("Button8"), this, {456, 200, 73, 33}, QStringLiteral("&Losuj"), MsSansSerif(11, true));
    Button8->setEnabled(false);

    // The Lucky-10 panel with the number board, hidden until that game is chosen.
    GroupBox5 = new TGroupBox(QStringLiteral("GroupBox5"), this, {8, 0, 393, 225}, QStringLiteral("Šťastných 10 "), caption, clSilver);
    GroupBox5->hide();
    for (int n = 1; n <= 80; ++n) {
        const int column = (n - 1) / 10;
        const int row = (n - 1) % 10;
        auto *box = new TCheckBox(QString::number(n), GroupBox5);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(n));
        box->setGeometry(8 + 48 * column, 24 + 16 * row, n < 10 ? 33 : 41, 17);
        box->setCursor(Qt::PointingHandCursor);
        CheckBoxes[n - 1] = box;
    }
    Label32 = new TLabel(QStringLiteral("Label32"), GroupBox5, {8, 192}, QStringLiteral("vybraných čísel:"), caption, clSilver);
    Label33 = new TLabel(QStringLiteral("Label33"), GroupBox5, {120, 192}, QString(), caption, clSilver);

    // What the last Lucky-10 round paid, or the sad face in its place.
    Label34 = new TLabel(QStringLiteral("Label34"), this, {384, 328}, QStringLiteral("výhra:"), caption, clSilver);
    Label35 = new TLabel(QStringLiteral("Label35"), this, {432, 328}, QString(), Verdana(15), clYellow);
    Image7 = MakePicture(QStringLiteral("Image7"), this, {440, 320}, Picture::Sad);
    Image8 = MakePicture(QStringLiteral("Image8"), this, {496, 320}, Picture::ThumbsUp);

    // The flat buttons of the two panels.
    SpeedButton1 = new TSpeedButton(QStringLiteral("SpeedButton1"), GroupBox5, {296, 200, 89, 22}, QStringLiteral("tabulka výher"), Verdana(11), clOlive);
    SpeedButton2 = new TSpeedButton(QStringLiteral("SpeedButton2"), GroupBox1, {12, 200, 89, 22}, QStringLiteral("tabulka výher"), Verdana(11), clOlive);
    SpeedButton3 = new TSpeedButton(QStringLiteral("SpeedButton3"), GroupBox5, {248, 200, 48, 22}, QStringLiteral("vyčistit"), Verdana(11), clOlive);
    SpeedButton4 = new TSpeedButton(QStringLiteral("SpeedButton4"), GroupBox5, {209, 200, 39, 22}, QStringLiteral("o hře"), Verdana(11), clOlive);
    for (TSpeedButton *button : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4})
        button->setCursor(Qt::PointingHandCursor);
}

void TForm1::showStripSlot(int slot, int number, StripInk ink, bool hit)
{
    TLabel *label = StripLabel(slot);
    // The hit mark is part of the slot's name, read with its number; a screen
    // reader is told when it changes.
    const bool markChanged = stripHits_[slot - 1] != hit;
    stripHits_[slot - 1] = hit;
    label->setCaption(QString::number(number));
    label->setFontColor(InkColor(ink));
    if (markChanged)
        label->tellNameChanged();
}

void TForm1::setTabOrder()
{
    // techinfo, the four games, the stake, Losuj, the board, Konec, the digits.
    QList<QWidget *> chain = {Button3, Button4, Button5, Button6, Button7, CSpinEdit1, Button8};
    for (QCheckBox *box : CheckBoxes)
        chain << box;
    chain << Button1;
    for (int i = 0; i < RadioGroup1->count(); ++i)
        chain << RadioGroup1->item(i);
    for (int i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
    Button3->setFocus();
}

void TForm1::connectHandlers()
{
    connect(Button1, &TButton::clicked, this, &TForm1::Button1Click);
    connect(Button3, &TButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &TButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &TButton::clicked, this, &TForm1::Button5Click);
    connect(Button6, &TButton::clicked, this, &TForm1::Button6Click);
    connect(Button7, &TButton::clicked, this, &TForm1::Button7Click);
    connect(Button8, &TButton::clicked, this, &TForm1::Button8Click);
    connect(CSpinEdit1, &QSpinBox::valueChanged, this, &TForm1::CSpinEdit1Change);
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm1::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TForm1::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TForm1::SpeedButton4Click);
    // toggled comes after every real change of a box's state, by the player
    // or by the program, and only then.
    for (int n = 1; n <= 80; ++n)
        connect(CheckBox(n), &QCheckBox::toggled, this, [this, n] { CheckBoxClick(n); });
}

void TForm1::FormCreate()
{
    SeedRandom(std::time(nullptr));
    GroupBox2->setCaption(QStringLiteral("# # # # #"));
    GroupBox3->setCaption(QStringLiteral("# # # # #"));
    Label3->setCaption(QString::number(GameState.konto));
    for (int row = 0; row < StringGrid1->rowCount(); ++row)
        for (int column = 0; column < StringGrid1->columnCount(); ++column)
            StringGrid1->setCell(column, row, StringGrid1->blankText());
}

void TForm1::Button1Click()
{
    ShowMessageBox(this,
                   QStringLiteral("Děkuji za vyzkoušení.\nNavštivte prosím ") + QLatin1String(kAuthorHomePage),
                   QStringLiteral("Konec hry"), MessageIcon::Information);
    close();
}
