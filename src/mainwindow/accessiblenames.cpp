// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the main window's controls tell assistive technology: their Czech
// names and descriptions, the values read together with what they are.
#include "mainwindow/mainwindow.h"
#include "rules/gamestate.h"
#include "rules/payout.h"
#include "rules/rules.h"
#include "toolkit/announcer.h"
#include "toolkit/application.h"
#include "toolkit/button.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/radiogroup.h"
#include "toolkit/speedbutton.h"
#include "toolkit/spinedit.h"
#include "toolkit/stringgrid.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace {

// An amount as the game shows it, with its dollar sign.
QString Dollars(int amount)
{
    return QString::number(amount) + QStringLiteral("\u00A0$");
}

QString BalanceSentence()
{
    return QStringLiteral("konto ") + Dollars(GameState.konto);
}

// "17, 33 a 45": the numbers in a list read aloud.
QString SpokenList(const std::vector<int> &numbers)
{
    QString text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            text += i + 1 == numbers.size() ? QStringLiteral(" a\u00A0") : QStringLiteral(", ");
        text += QString::number(numbers[i]);
    }
    return text;
}

// "vylosováno 7, kolo vyhráno, zisk 90 $".
QString OneInTenResult(const OneInTenRound &round)
{
    return QStringLiteral("vylosováno %1, %2, zisk %3")
        .arg(round.tazene)
        .arg(round.won ? QStringLiteral("kolo vyhráno") : QStringLiteral("kolo prohráno"), Dollars(round.zisk));
}

// "uhodnuto 2 z 5: 17 a 45, výhra 20 $, zisk 10 $": the hits among the
// ticked numbers in ascending order, what was paid and the profit.
QString Lucky10Result(const Lucky10Round &round, int ticked)
{
    std::vector<int> hits;
    for (int k = 0; k < kDrawnNumbers; ++k)
        if (round.shoda[k] == 1)
            hits.push_back(round.tazena[k]);
    std::sort(hits.begin(), hits.end());
    QString text = QStringLiteral("uhodnuto %1 z\u00A0%2").arg(round.uhodnuto).arg(ticked);
    if (!hits.empty())
        text += QStringLiteral(": ") + SpokenList(hits);
    // What was paid reads as the screen shows it, unsigned.
    text += QStringLiteral(", výhra %1\u00A0$, zisk %2")
                .arg(QString::number(static_cast<unsigned>(round.vyhra)), Dollars(round.zisk));
    return text;
}

// A "#" stands for a place not filled yet.
bool IsBlank(const QString &text)
{
    return text == kBlankPlace;
}

// "caption: value unit", or the caption alone while nothing is shown.
QString Captioned(const QString &caption, const QString &value, const QString &unit = QString())
{
    if (value.isEmpty())
        return caption;
    QString text = caption + QStringLiteral(": ") + value;
    if (!unit.isEmpty())
        text += QLatin1Char(' ') + unit;
    return text;
}

QString StripSlotName(int slot, const QString &caption, bool hit)
{
    QString name = QStringLiteral("pozice %1: %2").arg(slot).arg(IsBlank(caption) ? QStringLiteral("prázdná") : caption);
    if (hit)
        name += QStringLiteral(", uhodnuto");
    return name;
}

// The digit grid: column n heads digit n in "1 : 10", and the row below
// counts how often it came up. Each cell reads what it shows: choosing
// "Šťastných 10" blanks the grid, and the counts come back one by one as the
// digits come up again, while the session record keeps counting.
QString DigitCellName(const TStringGrid *grid, int column, int row)
{
    const QString text = grid->cell(column, row);
    const bool blank = text == grid->blankText();
    if (grid->cell(column, 0) == grid->blankText())
        return blank ? QStringLiteral("prázdné") : text;
    const QString header = QStringLiteral("číslice %1").arg(column);
    if (row == 0)
        return header;
    return header + QStringLiteral(": ") + (blank ? QStringLiteral("prázdné") : text + QStringLiteral("krát"));
}

// The count of ticked numbers, empty until the first tick, turns red where a
// draw would be refused; the name says so too.
QString TickedCountName(bool shown)
{
    if (!shown)
        return QStringLiteral("vybraných čísel");
    const int count = GameState.pocet;
    QString name = QStringLiteral("vybraných čísel: %1").arg(count);
    if (!IsPlayableTickCount(count))
        name += QStringLiteral(", mimo rozsah 1 až %1").arg(kMaxTicked);
    return name;
}

QString WithoutColon(const QString &caption)
{
    QString text = caption.trimmed();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.toLower();
}

} // namespace

void TForm1::describeControls()
{
    announcer_ = new TAnnouncer(this);

    setAccessibleName(ApplicationTitle());

    // The mood pictures by what they show.
    Image3->setAccessibleName(QStringLiteral("usměvavý obličej"));
    Image1->setAccessibleName(QStringLiteral("smějící se obličej"));
    Image5->setAccessibleName(QStringLiteral("obličej se slunečními brýlemi"));
    Image4->setAccessibleName(QStringLiteral("smutný obličej"));
    Image7->setAccessibleName(QStringLiteral("smutný obličej"));
    Image2->setAccessibleName(QStringLiteral("skeptický obličej"));
    Image6->setAccessibleName(QStringLiteral("plačící obličej"));
    Image8->setAccessibleName(QStringLiteral("palec nahoru"));

    // Push buttons read their captions; these say what they do.
    Button3->setAccessibleDescription(QStringLiteral("o programu"));
    Button4->setAccessibleDescription(QStringLiteral("zvolí hru 1 : 10"));
    Button5->setAccessibleDescription(QStringLiteral("zvolí hru Šťastných 10"));
    Button6->setAccessibleDescription(QStringLiteral("zvolí hru Sportka"));
    Button7->setAccessibleDescription(QStringLiteral("zvolí hru Keno"));
    Button8->setAccessibleDescription(QStringLiteral("vylosuje čísla"));
    Button1->setAccessibleDescription(QStringLiteral("ukončí program"));
    SpeedButton1->setAccessibleDescription(QStringLiteral("tabulka výher hry Šťastných 10"));
    SpeedButton2->setAccessibleDescription(QStringLiteral("tabulka výher hry 1 : 10"));
    SpeedButton3->setAccessibleDescription(QStringLiteral("zruší výběr všech čísel"));
    SpeedButton4->setAccessibleDescription(QStringLiteral("odkazy na stránky hry Šťastných 10"));

    // Without a name of its own a widget in a group box reads as the box's caption.
    RadioGroup1->setAccessibleName(RadioGroup1->caption());

    CSpinEdit1->setAccessibleName(QStringLiteral("sázka"));
    CSpinEdit1->setAccessibleDescription(QStringLiteral("v dolarech, šipkou nahoru a dolů po 10"));

    // The headings of the values, and the dollar sign beside the balance, are
    // read with the values (konto: 990 $): of their own they say nothing, so
    // that reading the window line by line says each once. A value not shown
    // yet reads as its heading.
    for (TLabel *heading : {Label2, Label6, Label4, Label29, Label34, Label32})
        heading->setAccessibleNameFunction([] { return QString(); });

    // The values read together with what they are.
    TLabel *balance = Label3;
    balance->setAccessibleNameFunction([balance] { return Captioned(QStringLiteral("konto"), balance->caption(), QStringLiteral("$")); });
    balance->setAccessibleDescription(QStringLiteral("zůstatek na kontě"));
    TLabel *generator = Label5;
    TLabel *generatorCaption = Label4;
    generator->setAccessibleNameFunction([generator, generatorCaption] {
        return Captioned(WithoutColon(generatorCaption->caption()), generator->caption());
    });
    TLabel *profit = Label30;
    profit->setAccessibleNameFunction([profit] { return Captioned(QStringLiteral("zisk"), profit->caption(), QStringLiteral("$")); });
    TLabel *prize = Label35;
    prize->setAccessibleNameFunction([prize] { return Captioned(QStringLiteral("výhra"), prize->caption(), QStringLiteral("$")); });
    TLabel *won = Label27;
    won->setAccessibleNameFunction([won] { return Captioned(QStringLiteral("vyhraná kola"), won->caption()); });
    TLabel *lost = Label28;
    lost->setAccessibleNameFunction([lost] { return Captioned(QStringLiteral("prohraná kola"), lost->caption()); });
    TLabel *ticked = Label33;
    ticked->setAccessibleNameFunction([ticked] { return TickedCountName(!ticked->caption().isEmpty()); });

    // A slot reads "pozice 3: 45", and ", uhodnuto" while it shows a hit of
    // the last Lucky-10 round.
    for (int slot = 1; slot <= kStripSlots; ++slot) {
        TLabel *label = StripLabel(slot);
        label->setAccessibleNameFunction([this, label, slot] {
            return StripSlotName(slot, label->caption(), stripHits_[slot - 1]);
        });
    }

    TStringGrid *grid = StringGrid1;
    grid->setAccessibleName(QStringLiteral("četnost číslic"));
    grid->setAccessibleDescription(QStringLiteral("kolikrát padla která číslice ve hře 1 : 10"));
    grid->setCellNameFunction([grid](int column, int row) { return DigitCellName(grid, column, row); });
}

void TForm1::announceBalance()
{
    announcer_->announce(BalanceSentence());
}

void TForm1::announceGame()
{
    const QString game = GameState.hra == kOneInTenGame ? QStringLiteral("1 : 10") : QStringLiteral("Šťastných 10");
    announcer_->announce(QStringLiteral("otevřena hra ") + game + QStringLiteral(", ") + BalanceSentence());
}

void TForm1::announceTickedCount()
{
    if (clearing_)
        return;
    // After the screen reader has been told that the box changed, which Qt
    // does once the box's handlers have run: the count comes second.
    QTimer::singleShot(0, this, [this] { announcer_->announce(TickedCountName(true)); });
}

void TForm1::announceAgain()
{
    QString text = BalanceSentence();
    if (!lastResult_.isEmpty())
        text += QStringLiteral(", poslední kolo: ") + lastResult_;
    announcer_->announce(text);
}

void TForm1::announceOneInTenRound(const OneInTenRound &round)
{
    lastResult_ = OneInTenResult(round);
    announcer_->announce(lastResult_ + QStringLiteral(", ") + BalanceSentence());
}

void TForm1::announceLucky10Round(const Lucky10Round &round)
{
    lastResult_ = Lucky10Result(round, GameState.pocet);
    announcer_->announce(lastResult_ + QStringLiteral(", ") + BalanceSentence());
}

void TForm1::connectKeys()
{
    // The flat buttons take no focus; each answers a key of its own while
    // its panel is shown, as a button answers its shortcut.
    SpeedButton1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_T));
    SpeedButton2->setShortcut(QKeySequence(Qt::ALT | Qt::Key_T));
    SpeedButton3->setShortcut(QKeySequence(Qt::ALT | Qt::Key_V));
    SpeedButton4->setShortcut(QKeySequence(Qt::ALT | Qt::Key_O));
    auto *again = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_K), this);
    connect(again, &QShortcut::activated, this, &TForm1::announceAgain);

    // The balance is said once the window has come up and the screen reader
    // has said what it is.
    firstActivation_ = connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *window) {
        if (!window || window != windowHandle())
            return;
        disconnect(firstActivation_);
        QTimer::singleShot(0, this, &TForm1::announceBalance);
    });
}
