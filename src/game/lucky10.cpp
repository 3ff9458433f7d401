#include "game/lucky10.h"

#include "game/gamestate.h"
#include "game/payout.h"
#include "ui/accessibility.h"
#include "ui/mainwindow.h"
#include "ui/toolkit/colors.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/messagebox.h"

#include <QPushButton>

int CountLucky10Hits(const Lucky10Draw &drawn, const int (&tipy)[kBoardNumbers], Lucky10Hits &shoda)
{
    int hits = 0;
    for (int k = 0; k < kDrawnNumbers; ++k) {
        const int number = drawn[k];
        shoda[k] = number >= 1 && number <= kBoardNumbers && tipy[number - 1] == number ? 1 : 0;
        hits += shoda[k];
    }
    return hits;
}

QColor Lucky10StripColour(int position, bool hit, int barva)
{
    if (hit)
        return clGreen;
    const bool odd = position % 2 == 1;
    return (odd == (barva == 0)) ? clRed : clActiveBorder;
}

void PlayLucky10Round()
{
    TGameState &s = GameState;
    Lucky10Hits shoda{};

    if (s.pocet < 1 || s.pocet > kMaxTicked) {
        ShowMessageBox(Form1, QStringLiteral("Vybrat můžeš minimálně 1 a maximálně 10 čísel."),
                       QStringLiteral("Štastných 10"), MessageIcon::Warning);
        return;
    }

    s.sazka = Form1->CSpinEdit1->value();
    s.konto -= s.sazka;
    Form1->Button8->setEnabled(false);
    Form1->CSpinEdit1->setEnabled(false);

    const Lucky10Draw tazena = DrawLucky10Numbers(NextRandom);
    s.tazene = tazena.back();
    const int uhodnuto = CountLucky10Hits(tazena, s.tipy, shoda);
    Form1->Label5->setCaption(QString::number(uhodnuto));

    const int m = Lucky10Multiplier(uhodnuto, s.pocet);
    if (m > 0)
        s.konto += s.sazka * m;

    for (int p = 1; p <= kDrawnNumbers; ++p) {
        Label *label = Form1->StripLabel(p);
        label->setCaption(QString::number(tazena[p - 1]));
        label->setFontColor(Lucky10StripColour(p, shoda[p - 1] == 1, s.barva));
        MarkStripHit(p, shoda[p - 1] == 1);
    }
    s.barva = s.barva == 0 ? 1 : 0;

    s.zisk = s.konto - s.zisk;
    s.vyhra = s.zisk + s.sazka;
    Form1->Image7->hide();
    Form1->Label3->setCaption(QString::number(s.konto));
    if (s.zisk >= 0) {
        ++s.vyh;
        Form1->Label27->setCaption(QString::number(s.vyh));
        if (uhodnuto > 0)
            Form1->Image8->show();
        Form1->Label30->setFontColor(clGreen);
        Form1->Label35->show();
        Form1->Label35->setCaption(QString::number(static_cast<unsigned>(s.vyhra)));
        Form1->Label30->setCaption(QString::number(s.zisk));
    } else {
        ++s.proh;
        Form1->Label35->hide();
        Form1->Label28->setCaption(QString::number(s.proh));
        Form1->Label30->setFontColor(clRed);
        Form1->Label30->setCaption(QString::number(s.zisk));
        Form1->Image8->hide();
        Form1->Image7->show();
    }
    s.zisk = s.konto;
}
