// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/gameinfowindow.h"

#include "toolkit/colors.h"
#include "toolkit/fonts.h"
#include "toolkit/groupbox.h"
#include "toolkit/label.h"
#include "toolkit/surfaceclicks.h"


#include <utility>

TForm2 *Form2 = nullptr;

namespace {

// Captions end at x 52, just before the addresses, whatever the font makes of their width.
constexpr int kCaptionRight = 52;
constexpr int kAddressLeft = 56;

TLabel *Caption(const QString &name, TGroupBox *box, int top, const QString &text)
{
    auto *label = new TLabel(name, box, {0, top}, text, WindowFont(), clWindowText());
    label->anchorRightEdge(kCaptionRight);
    return label;
}

// The addresses are only shown, never opened.
TLabel *Address(const QString &name, TGroupBox *box, int top, const QString &address)
{
    return new TLabel(name, box, {kAddressLeft, top}, address, WindowFont(), clNavy);
}

} // namespace

TForm2::TForm2(QWidget *owner)
    : TForm(QStringLiteral("Form2"), QStringLiteral("o hře"), QPoint(248, 96), QSize(428, 109), Border::None,
           owner)
{
    setBackground(clBtnFace());
    setFont(WindowFont());
    // The hand shows over the whole window, the texts included.
    setCursor(Qt::PointingHandCursor);
    GroupBox1 = new TGroupBox(QStringLiteral("GroupBox1"), this, {33, 8, 361, 89}, QStringLiteral("Šťastných 10"),
                             WindowFont(), clWindowText());
    GroupBox1->hide();

    // Built in the order of the layout, where a later label lies over an
    // earlier one. Line 1: charts of past results; line 2: the game's main
    // page; line 3: the rules; line 4: the results.
    Label9 = Caption(QStringLiteral("Label9"), GroupBox1, 36, QStringLiteral("statistika:"));
    Label10 = Caption(QStringLiteral("Label10"), GroupBox1, 20, QStringLiteral("info:"));
    Label11 = Address(QStringLiteral("Label11"), GroupBox1, 36, QStringLiteral("https://www.example.org/stastnych10/"));
    Label12 = Address(QStringLiteral("Label12"), GroupBox1, 20, QStringLiteral("https://www.example.org/stastnych10/grafy/"));
    Label12->setBackground(clActiveBorder);
    Label13 = Caption(QStringLiteral("Label13"), GroupBox1, 52, QStringLiteral("pravidla:"));
    Label14 = Address(QStringLiteral("Label14"), GroupBox1, 52, QStringLiteral("https://www.example.org/stastnych10/pravidla/"));
    Label1 = Caption(QStringLiteral("Label1"), GroupBox1, 68, QStringLiteral("výsledky:"));
    Label2 = Address(QStringLiteral("Label2"), GroupBox1, 68, QStringLiteral("https://www.example.org/stastnych10/vysledky/"));

    // A screen reader reads of a window that opens without a focus the texts
    // of three words or more: each line reads as its caption and address
    // ("info: adresa https://..."), and the captions say nothing of their own,
    // so that reading line by line says each once.
    for (const auto &[caption, address] : {std::pair{Label10, Label12}, std::pair{Label9, Label11},
                                           std::pair{Label13, Label14}, std::pair{Label1, Label2}}) {
        address->setAccessibleName(caption->caption() + QStringLiteral(" adresa ") + address->caption());
        caption->setAccessibleNameFunction([] { return QString(); });
    }
    connect(this, &TForm::clicked, this, &TForm2::FormClick);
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
