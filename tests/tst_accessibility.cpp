// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the windows tell a screen reader through Qt's accessibility interfaces,
// and a round of each game played with the keyboard alone.
#include "prizetable.h"
#include "testsupport.h"

#include "mainwindow/lucky10.h"
#include "toolkit/colors.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// Qt keeps the interface in its own cache, so callers never delete it.
QAccessibleInterface *Accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The placeholder makes a missing interface fail the comparison with readable text instead of a
// crash on null.
QString NameOf(QObject *object)
{
    QAccessibleInterface *iface = Accessible(object);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// "Form3/Image1" names a control of another window; a bare name one of the main window.
QWidget *FindControl(const QString &path)
{
    // The main window is the default, also for an unknown window name. "Form3/Image1" is split at
    // the first slash, into the window Form3 and the control Image1.
    QWidget *window = Form1;
    QString name = path;
    if (path.contains(QLatin1Char('/'))) {
        const QString windowName = path.section(QLatin1Char('/'), 0, 0);
        name = path.section(QLatin1Char('/'), 1);
        for (QWidget *candidate : QList<QWidget *>{Form2, Form3, Form4})
            if (candidate->objectName() == windowName)
                window = candidate;
    }
    // findChild looks only below the window, so a path such as "Form1" has to be matched against
    // the window itself. A control that does not exist gives null, which the caller checks.
    if (window->objectName() == name)
        return window;
    return window->findChild<QWidget *>(name);
}

// The next Lucky-10 round draws these numbers in this order.
void ScriptLucky10Draw(const Lucky10Draw &numbers)
{
    // The game turns a random value into a number by adding one, so 7 is scripted as 6 and 80 as
    // 79.
    std::vector<int> values;
    for (int n : numbers)
        values.push_back(n - 1);
    ScriptRandom(values);
}

// The widget that has the keyboard focus; the spinner's line edit counts as the spinner.
QWidget *Focus()
{
    // Null when no widget of the program has the focus, so whatever is done with the result has to
    // allow for that.
    QWidget *focus = QApplication::focusWidget();
    if (focus && qobject_cast<QSpinBox *>(focus->parentWidget()))
        return focus->parentWidget();
    return focus;
}

// Goes to the widget that really has the focus, not to one the test picks, so a break in the focus
// order shows up as a failure. A window must be active first.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Alt+L, the mnemonic of Losuj. A mnemonic animates the click, so the round
// runs from the event loop a moment later; returns once it has run.
bool PressDraw(QPushButton *draw)
{
    // wait() counts only clicks that come after it has started, which holds because the animated
    // click is delayed. It leaves its loop only after the click has been fully delivered, so
    // directly connected handlers have finished by then. False means no click came in time.
    QSignalSpy drawn(draw, &QPushButton::clicked);
    Press(Qt::Key_L, Qt::AltModifier);
    return drawn.wait();
}

// Presses Tab (or Shift+Tab) until the focus is on a widget that matches, at most limit times.
template <class Match>
bool TabTo(Match match, bool backwards = false, int limit = 12)
{
    // One key is pressed before the first look, so a widget that has the focus at the start counts
    // only when it is reached again. The limit ends the search when the focus goes round without a
    // match.
    for (int i = 0; i < limit; ++i) {
        // Widgets take Tab with Shift as a step backwards, just as they take Key_Backtab.
        Press(Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        if (match(Focus()))
            return true;
    }
    return false;
}

// The expected name of a filled slot: StripName(4, 33, true) gives "pozice 4: 33, uhodnuto", and
// without a hit the ending is left out.
QString StripName(int slot, int number, bool hit)
{
    return QStringLiteral("pozice %1: %2").arg(slot).arg(number) + (hit ? QStringLiteral(", uhodnuto") : QString());
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { session_ = std::make_unique<Session>(); }
    // Runs after a failed check too, so the windows are gone before the next session builds its
    // own.
    void cleanup() { session_.reset(); }

    void controlsReadWithRoleAndName_data();
    void controlsReadWithRoleAndName();
    void prizeTablePictureReadsThePayouts();
    void prizeTableIsWalkedByTheArrowKeys_data();
    void prizeTableIsWalkedByTheArrowKeys();
    void digitsAreNotLabelledByTheirBoxAgain();
    void smallWindowsReadAsDialogs();
    void statesFollowTheControls();
    void tickedCountTellsWhatItsColorShows_data();
    void tickedCountTellsWhatItsColorShows();
    void digitGridIsATableOfDigitsAndCounts();
    void stripTellsHitsOfTheLastLucky10Round();
    void messageBoxReadsAsAlertWithItsText_data();
    void messageBoxReadsAsAlertWithItsText();
    void lucky10RoundByKeyboardAlone_data();
    void lucky10RoundByKeyboardAlone();
    void oneInTenRoundByKeyboardAlone();

private:
    std::unique_ptr<Session> session_;
};

void AccessibilityTest::controlsReadWithRoleAndName_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");

    const int graphic = QAccessible::Graphic;
    QTest::newRow("smiling") << "Image3" << graphic << QStringLiteral("usměvavý obličej");
    QTest::newRow("laughing") << "Image1" << graphic << QStringLiteral("smějící se obličej");
    QTest::newRow("sunglasses") << "Image5" << graphic << QStringLiteral("obličej se slunečními brýlemi");
    QTest::newRow("sad") << "Image4" << graphic << QStringLiteral("smutný obličej");
    QTest::newRow("sad, Lucky 10") << "Image7" << graphic << QStringLiteral("smutný obličej");
    QTest::newRow("sceptical") << "Image2" << graphic << QStringLiteral("skeptický obličej");
    QTest::newRow("crying") << "Image6" << graphic << QStringLiteral("plačící obličej");
    QTest::newRow("thumbs up") << "Image8" << graphic << QStringLiteral("palec nahoru");
    QTest::newRow("prize table") << "Form3/Image1" << int(QAccessible::Table)
                                 << QStringLiteral("tabulka výher Šťastných 10");
    QTest::newRow("source picture") << "Form4/Image1" << graphic << QStringLiteral("ukázka zdrojového textu hry");
    QTest::newRow("stake") << "CSpinEdit1" << int(QAccessible::SpinBox) << QStringLiteral("sázka");
    QTest::newRow("draw, without its &") << "Button8" << int(QAccessible::Button) << QStringLiteral("Losuj");
    QTest::newRow("game button") << "Button5" << int(QAccessible::Button) << QStringLiteral("Šťastných 10");
    QTest::newRow("board box") << "CheckBox42" << int(QAccessible::CheckBox) << QStringLiteral("42");
    QTest::newRow("digit choice") << "RadioGroup1Item7" << int(QAccessible::RadioButton) << QStringLiteral("7");
    QTest::newRow("group box") << "GroupBox7" << int(QAccessible::Grouping) << QStringLiteral("Stav ");
    QTest::newRow("digit choice box") << "RadioGroup1" << int(QAccessible::Grouping) << QStringLiteral("Volba čísla");
    // The boxes without a caption are thin rules, not panels.
    QTest::newRow("rule under the game buttons") << "GroupBox4" << int(QAccessible::Separator) << QString();
    QTest::newRow("rule in the about window") << "Form4/GroupBox1" << int(QAccessible::Separator) << QString();
    QTest::newRow("balance") << "Label3" << int(QAccessible::StaticText) << QStringLiteral("konto: 1000 $");
    QTest::newRow("first strip slot") << "Label7" << int(QAccessible::StaticText) << QStringLiteral("pozice 1: prázdná");
    QTest::newRow("last strip slot") << "Label26" << int(QAccessible::StaticText) << QStringLiteral("pozice 20: prázdná");
    QTest::newRow("generator, empty") << "Label5" << int(QAccessible::StaticText) << QStringLiteral("generátor");
    QTest::newRow("plain caption") << "Label31" << int(QAccessible::StaticText) << QStringLiteral("Vyber hru:");
    QTest::newRow("digit grid") << "StringGrid1" << int(QAccessible::Table) << QStringLiteral("četnost číslic");
    QTest::newRow("main window") << "Form1" << int(QAccessible::Window) << QStringLiteral("Kulomat v. 0.7");
    // A heading is read with its value ("konto: 1000 $"), not again by itself.
    QTest::newRow("heading of the balance") << "Label2" << int(QAccessible::StaticText) << QString();
    QTest::newRow("dollar beside the balance") << "Label6" << int(QAccessible::StaticText) << QString();
    QTest::newRow("heading of the profit") << "Label29" << int(QAccessible::StaticText) << QString();
}

void AccessibilityTest::controlsReadWithRoleAndName()
{
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);

    QWidget *widget = FindControl(control);
    QVERIFY2(widget, qPrintable(control));
    QAccessibleInterface *iface = Accessible(widget);
    // A failed QVERIFY leaves the test function, so the lines below may use the pointer.
    QVERIFY(iface);
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    // Pictures must also offer the image interface. boundedTo takes the smaller value of each
    // dimension: a picture of 100 by 50 in a widget of 80 by 80 has to report 80 by 50.
    if (role == QAccessible::Graphic) {
        QAccessibleImageInterface *image = iface->imageInterface();
        QVERIFY(image);
        QCOMPARE(image->imageDescription(), name);
        QCOMPARE(image->imageSize(), qobject_cast<TImage *>(widget)->picture().size().boundedTo(widget->size()));
    }
}

void AccessibilityTest::smallWindowsReadAsDialogs()
{
    // A screen reader reads the texts of a dialog when it opens, and only the
    // title of a plain window.
    QCOMPARE(Accessible(Form1)->role(), QAccessible::Window);
    for (QWidget *window : {static_cast<QWidget *>(Form2), static_cast<QWidget *>(Form3), static_cast<QWidget *>(Form4)}) {
        QAccessibleInterface *iface = Accessible(window);
        QCOMPARE(iface->role(), QAccessible::Dialog);
        QCOMPARE(iface->text(QAccessible::Name), window->windowTitle());
    }

    // The game-information window opens without a focus: each line reads
    // as one text of three words or more, which a screen reader reads then,
    // its caption with the address the window shows beside it, and the
    // caption says nothing of its own.
    Form1->SpeedButton4Click();
    for (const QString &caption : {QStringLiteral("info:"), QStringLiteral("statistika:"), QStringLiteral("pravidla:"),
                                   QStringLiteral("výsledky:")}) {
        QLabel *label = nullptr;
        for (QLabel *candidate : Form2->findChildren<QLabel *>())
            if (candidate->text() == caption)
                label = candidate;
        QVERIFY2(label, qPrintable(caption));
        // The address is the text to the caption's right on its line.
        QLabel *address = nullptr;
        for (QLabel *candidate : Form2->findChildren<QLabel *>())
            if (candidate != label && candidate->y() == label->y() && candidate->x() > label->x())
                address = candidate;
        QVERIFY2(address, qPrintable(caption));
        QVERIFY(address->text().startsWith(QLatin1String("https://")));
        QCOMPARE(NameOf(address), caption + QStringLiteral(" adresa ") + address->text());
        QCOMPARE(NameOf(label), QString());
        QVERIFY(Accessible(address)->relations(QAccessible::Label).isEmpty());
    }
}

void AccessibilityTest::digitsAreNotLabelledByTheirBoxAgain()
{
    // "Volba čísla" names the box once; a digit labelled by it too would have
    // a screen reader say the caption again on every move between the digits.
    for (int digit = 0; digit <= 9; ++digit) {
        QWidget *item = FindControl(QStringLiteral("RadioGroup1Item%1").arg(digit));
        QVERIFY(item);
        QAccessibleInterface *iface = Accessible(item);
        QCOMPARE(iface->text(QAccessible::Name), QString::number(digit));
        QVERIFY(iface->relations(QAccessible::Label).isEmpty());
        QVERIFY(iface->state().checkable);
        QCOMPARE(bool(iface->state().checked), digit == 0);
    }
}

void AccessibilityTest::prizeTablePictureReadsThePayouts()
{
    // The picture reads as the table it shows: columns by ticked numbers and
    // rows by hits, both from 10 down as on the picture, each cell with the
    // multiplier of the prize table or "bez výhry" after its hits and
    // ticked numbers, and its two headers.
    QAccessibleInterface *iface = Accessible(Form3->Image1);
    QAccessibleTableInterface *table = iface->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->columnCount(), 10);
    QCOMPARE(table->rowCount(), 11);
    for (int row = 0; row < 11; ++row) {
        const int hits = 10 - row;
        QCOMPARE(table->rowDescription(row), QStringLiteral("uhodnuto %1").arg(hits));
        for (int column = 0; column < 10; ++column) {
            const int ticked = 10 - column;
            QCOMPARE(table->columnDescription(column), QStringLiteral("vybráno %1").arg(ticked));
            QAccessibleInterface *cell = table->cellAt(row, column);
            QVERIFY(cell);
            QCOMPARE(cell->role(), QAccessible::Cell);
            QCOMPARE(cell->parent()->object(), Form3->Image1);
            QCOMPARE(iface->child(iface->indexOfChild(cell)), cell);
            const int amount = PrizeTable::Multiplier(hits, ticked);
            QCOMPARE(cell->text(QAccessible::Name),
                     QStringLiteral("uhodnuto %1 z %2: ").arg(hits).arg(ticked)
                         + (amount > 0 ? QStringLiteral("%1krát").arg(amount) : QStringLiteral("bez výhry")));
            QAccessibleTableCellInterface *place = cell->tableCellInterface();
            QVERIFY(place);
            QCOMPARE(place->rowIndex(), row);
            QCOMPARE(place->columnIndex(), column);
            QCOMPARE(place->table()->object(), Form3->Image1);
            const QList<QAccessibleInterface *> columnHeaders = place->columnHeaderCells();
            const QList<QAccessibleInterface *> rowHeaders = place->rowHeaderCells();
            QCOMPARE(columnHeaders.size(), 1);
            QCOMPARE(rowHeaders.size(), 1);
            QCOMPARE(columnHeaders.first()->role(), QAccessible::ColumnHeader);
            QCOMPARE(columnHeaders.first()->text(QAccessible::Name), QStringLiteral("vybráno %1").arg(ticked));
            QCOMPARE(rowHeaders.first()->role(), QAccessible::RowHeader);
            QCOMPARE(rowHeaders.first()->text(QAccessible::Name), QStringLiteral("uhodnuto %1").arg(hits));
        }
    }
    QVERIFY(!table->cellAt(11, 0));
    QVERIFY(!table->cellAt(0, 10));

    // Each cell lies where the picture shows it.
    Form1->SpeedButton1Click();
    QVERIFY(QTest::qWaitForWindowExposed(Form3));
    const QPoint origin = Form3->Image1->mapToGlobal(QPoint(0, 0));
    for (int hits : {10, 5, 0}) {
        for (int ticked : {10, 4, 1}) {
            const QRect place(QPoint(PrizeTable::kColumns[ticked][0], PrizeTable::kRows[hits][0]),
                              QPoint(PrizeTable::kColumns[ticked][1], PrizeTable::kRows[hits][1]));
            QAccessibleInterface *cell = table->cellAt(10 - hits, 10 - ticked);
            QCOMPARE(cell->rect(), place.translated(origin));
            QCOMPARE(iface->childAt(origin.x() + place.center().x(), origin.y() + place.center().y()), cell);
        }
    }
}

void AccessibilityTest::prizeTableIsWalkedByTheArrowKeys_data()
{
    // Keys pressed from the table's first cell, top left, and the cell then
    // current as hits and ticked numbers, with what it pays.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("hits");
    QTest::addColumn<int>("ticked");
    QTest::addColumn<QString>("name");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("first cell") << QList<int>{} << none << 10 << 10 << QStringLiteral("200000krát");
    QTest::newRow("down") << QList<int>{Qt::Key_Down} << none << 9 << 10 << QStringLiteral("10000krát");
    QTest::newRow("right") << QList<int>{Qt::Key_Right} << none << 10 << 9 << QStringLiteral("bez výhry");
    QTest::newRow("down, right") << QList<int>{Qt::Key_Down, Qt::Key_Right} << none << 9 << 9
                                 << QStringLiteral("50000krát");
    QTest::newRow("up and left stop at the edge") << QList<int>{Qt::Key_Up, Qt::Key_Left} << none << 10 << 10
                                                  << QStringLiteral("200000krát");
    QTest::newRow("end of the row") << QList<int>{Qt::Key_End} << none << 10 << 1 << QStringLiteral("bez výhry");
    QTest::newRow("last cell") << QList<int>{Qt::Key_End} << Qt::KeyboardModifiers(Qt::ControlModifier) << 0 << 1
                               << QStringLiteral("bez výhry");
    QTest::newRow("five down, six right")
        << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right,
                      Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}
        << none << 5 << 4 << QStringLiteral("bez výhry");
    QTest::newRow("six down, six right, home")
        << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
                      Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
                      Qt::Key_Home}
        << none << 4 << 10 << QStringLiteral("bez výhry");
    QTest::newRow("bottom row, then ten down")
        << QList<int>(20, Qt::Key_Down) << none << 0 << 10 << QStringLiteral("1krát");
}

void AccessibilityTest::prizeTableIsWalkedByTheArrowKeys()
{
    QFETCH(QList<int>, keys);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, hits);
    QFETCH(int, ticked);
    QFETCH(QString, name);

    // The window opens with the focus on the table, on its first cell; the
    // keys move the focused cell, which a screen reader reads (e2e_orca
    // listens to what it says).
    Form1->SpeedButton1Click();
    Form3->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form3));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Form3->Image1));
    QAccessibleInterface *iface = Accessible(Form3->Image1);
    QCOMPARE(iface->focusChild(), iface->tableInterface()->cellAt(0, 0));
    QVERIFY(iface->tableInterface()->cellAt(0, 0)->state().focused);

    for (int key : keys)
        QTest::keyClick(Form3->Image1, Qt::Key(key), modifiers);

    QAccessibleInterface *cell = iface->focusChild();
    QVERIFY(cell);
    QCOMPARE(cell, iface->tableInterface()->cellAt(10 - hits, 10 - ticked));
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("uhodnuto %1 z %2: %3").arg(hits).arg(ticked).arg(name));
    QVERIFY(cell->state().focused);
    QCOMPARE(cell->tableCellInterface()->rowHeaderCells().first()->text(QAccessible::Name),
             QStringLiteral("uhodnuto %1").arg(hits));
    QCOMPARE(cell->tableCellInterface()->columnHeaderCells().first()->text(QAccessible::Name),
             QStringLiteral("vybráno %1").arg(ticked));
    for (QAccessibleInterface *other : {iface->tableInterface()->cellAt(0, 0), iface->tableInterface()->cellAt(10, 9)})
        QCOMPARE(bool(other->state().focused), other == cell);
    Form3->close();
}

void AccessibilityTest::statesFollowTheControls()
{
    TForm1 *f = session_->main();
    // The same three interfaces are asked before and after the game is chosen. Each state() call
    // returns a new value, so the changes have to show through them.
    QAccessibleInterface *draw = Accessible(f->Button8);
    QAccessibleInterface *stake = Accessible(f->CSpinEdit1);
    QAccessibleInterface *box = Accessible(f->CheckBox(5));
    QVERIFY(draw->state().disabled);
    QVERIFY(stake->state().disabled);
    // The stake can be read even while the spinner is disabled.
    QCOMPARE(stake->valueInterface()->currentValue().toInt(), 10);
    QVERIFY(box->state().checkable);
    QVERIFY(!box->state().checked);

    // Choosing the game enables the draw button and the stake, and disables the button of the
    // chosen game.
    f->Button5Click();
    QVERIFY(!draw->state().disabled);
    QVERIFY(!stake->state().disabled);
    QVERIFY(Accessible(f->Button5)->state().disabled);
    f->CheckBox(5)->setChecked(true);
    QVERIFY(box->state().checked);
    // The neighbouring box shows that the tick is reported for box 5 alone.
    QVERIFY(!Accessible(f->CheckBox(6))->state().checked);
    // One step of the spinner is 10, so the stake goes from 10 to 20. The key is sent to the
    // spinner itself, whatever has the focus.
    QTest::keyClick(f->CSpinEdit1, Qt::Key_Up);
    QCOMPARE(stake->valueInterface()->currentValue().toInt(), 20);
    QCOMPARE(stake->text(QAccessible::Value), QStringLiteral("20"));

    // A picture is not there for assistive technology while it is hidden.
    QVERIFY(Accessible(f->Image8)->state().invisible);
}

void AccessibilityTest::tickedCountTellsWhatItsColorShows_data()
{
    // The rows lie on both sides of the limits: 1 and 10 are still in range, 11 is above it and 2
    // - 2 = 0 below it.
    QTest::addColumn<int>("ticked");
    QTest::addColumn<int>("unticked");
    QTest::addColumn<bool>("outOfRange");
    QTest::newRow("one") << 1 << 0 << false;
    QTest::newRow("ten") << 10 << 0 << false;
    QTest::newRow("eleven") << 11 << 0 << true;
    QTest::newRow("none left") << 2 << 2 << true;
}

void AccessibilityTest::tickedCountTellsWhatItsColorShows()
{
    QFETCH(int, ticked);
    QFETCH(int, unticked);
    QFETCH(bool, outOfRange);
    TForm1 *f = session_->main();
    f->Button5Click();
    // Before the first tick the name carries no number. That differs from a count that has gone
    // back to 0, which is read out as out of range.
    QCOMPARE(NameOf(f->Label33), QStringLiteral("vybraných čísel"));
    for (int n = 1; n <= ticked; ++n)
        f->CheckBox(n)->setChecked(true);
    // Unticks boxes from 1 upwards again, so a row must not untick more than it ticks.
    for (int n = 1; n <= unticked; ++n)
        f->CheckBox(n)->setChecked(false);

    const int count = ticked - unticked;
    // Colour and name have to agree: eleven ticks give red and "vybraných čísel: 11, mimo rozsah 1
    // až 10".
    QCOMPARE(f->Label33->fontColor() == clRed, outOfRange);
    QCOMPARE(NameOf(f->Label33), QStringLiteral("vybraných čísel: %1").arg(count)
                                     + (outOfRange ? QStringLiteral(", mimo rozsah 1 až 10") : QString()));
}

void AccessibilityTest::digitGridIsATableOfDigitsAndCounts()
{
    TForm1 *f = session_->main();
    f->show();
    QAccessibleInterface *grid = Accessible(f->StringGrid1);
    QAccessibleTableInterface *table = grid->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->columnCount(), 10);
    // Before a game is chosen every cell shows "#": nothing to read, no cells.
    QCOMPARE(table->rowCount(), 0);
    QCOMPARE(grid->childCount(), 0);
    QVERIFY(!table->cellAt(0, 4));

    // "1 : 10" heads the columns with the digits; the counts are still empty.
    f->Button4Click();
    QCOMPARE(table->rowCount(), 1);
    // Ten column headers and ten count cells. The header row is a child of the grid but is not
    // counted by rowCount().
    QCOMPARE(grid->childCount(), 20);
    QCOMPARE(table->cellAt(0, 4)->text(QAccessible::Name), QStringLiteral("číslice 4: prázdné"));

    // Three rounds of "1 : 10" on digit 0 draw 3, 3 and 5.
    ScriptRandom({3, 3, 5});
    // Each round uses up one scripted value, and here the value is the drawn digit itself.
    for (int round = 0; round < 3; ++round)
        f->Button8Click();

    QAccessibleInterface *three = table->cellAt(0, 3);
    QCOMPARE(three->role(), QAccessible::Cell);
    QCOMPARE(three->text(QAccessible::Name), QStringLiteral("číslice 3: 2krát"));
    // cell() takes the column first. Row 0 of the accessible table is row 1 of the widget, because
    // the widget's row 0 holds the digits.
    QCOMPARE(three->text(QAccessible::Value), f->StringGrid1->cell(3, 1));
    QCOMPARE(table->cellAt(0, 5)->text(QAccessible::Name), QStringLiteral("číslice 5: 1krát"));
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("číslice 0: prázdné"));
    // The headers take the indexes 0 to 9 and the counts follow, so the count of digit 3 is at 10
    // + 3.
    QCOMPARE(grid->indexOfChild(three), 13);
    QCOMPARE(three->parent(), grid);

    QAccessibleInterface *header = grid->child(3);
    QCOMPARE(header->role(), QAccessible::ColumnHeader);
    QCOMPARE(header->text(QAccessible::Name), QStringLiteral("číslice 3"));
    QCOMPARE(table->columnDescription(3), QStringLiteral("číslice 3"));
    QAccessibleTableCellInterface *cell = three->tableCellInterface();
    QVERIFY(cell);
    QCOMPARE(cell->table(), grid);
    QCOMPARE(cell->rowIndex(), 0);
    QCOMPARE(cell->columnIndex(), 3);
    // The interfaces are compared as pointers, so the cell has to return the very object that
    // child(3) gave.
    QCOMPARE(cell->columnHeaderCells(), QList<QAccessibleInterface *>{header});

    // The values around the grid read with what they are.
    QCOMPARE(NameOf(f->Label5), QStringLiteral("vylosováno: 5"));
    QCOMPARE(NameOf(f->Label28), QStringLiteral("prohraná kola: 3"));
    // Three lost rounds at the stake of 10 leave 970, while the -10 below is the result of the
    // last round alone.
    QCOMPARE(NameOf(f->Label3), QStringLiteral("konto: %1 $").arg(1000 - 3 * 10));
    QCOMPARE(NameOf(f->Label30), QStringLiteral("zisk: -10 $"));
    QVERIFY(!Accessible(f->Image4)->state().invisible);

    // In "Šťastných 10" the grid belongs to the other game and fills with "#":
    // it offers no cells again.
    f->Button5Click();
    // The table interface fetched at the start is asked again, so the row count has to follow the
    // widget and not stay as first read.
    QCOMPARE(table->rowCount(), 0);
    QCOMPARE(grid->childCount(), 0);
}

void AccessibilityTest::stripTellsHitsOfTheLastLucky10Round()
{
    TForm1 *f = session_->main();
    f->Button5Click();
    // Two of the three ticked numbers are drawn, 7 into slot 1 and 33 into slot 4; 64 is not
    // drawn, which gives the 2 in "uhodnuto: 2".
    const QList<int> ticked = {7, 33, 64};
    for (int n : ticked)
        f->CheckBox(n)->setChecked(true);
    const Lucky10Draw draw = {7, 12, 80, 33, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18};
    ScriptLucky10Draw(draw);
    f->Button8Click();

    // Slots count from 1 and the draw from 0, hence p - 1.
    for (int p = 1; p <= kDrawnNumbers; ++p) {
        TLabel *slot = f->StripLabel(p);
        const bool hit = ticked.contains(draw[p - 1]);
        QCOMPARE(NameOf(slot), StripName(p, draw[p - 1], hit));
        // The name tells what the green shows.
        QCOMPARE(slot->fontColor() == clGreen, hit);
    }
    QCOMPARE(NameOf(f->Label5), QStringLiteral("uhodnuto: 2"));

    // "1 : 10" writes its digit into slot 1 unmarked; the other slots keep theirs.
    f->Button4Click();
    ScriptRandom({9});
    f->Button8Click();
    // Slot 1 held the hit 7 before, so this also shows that the old mark goes away with the old
    // number.
    QCOMPARE(NameOf(f->StripLabel(1)), QStringLiteral("pozice 1: 9"));
    // Slots 4 and 2 are a hit and a miss of the earlier round: both number and mark must outlast
    // the change of game.
    QCOMPARE(NameOf(f->StripLabel(4)), StripName(4, 33, true));
    QCOMPARE(NameOf(f->StripLabel(2)), StripName(2, 12, false));
}

void AccessibilityTest::messageBoxReadsAsAlertWithItsText_data()
{
    QTest::addColumn<bool>("lucky10");
    QTest::newRow("game not there yet") << false;
    QTest::newRow("draw without a ticked number") << true;
}

void AccessibilityTest::messageBoxReadsAsAlertWithItsText()
{
    QFETCH(bool, lucky10);
    TForm1 *f = session_->main();
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f));

    QString title;
    QString text;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString value;
    QStringList staticTexts;
    // Has to exist before the click, as the handler does not return until its box is answered.
    // Declared after the strings its callback fills, it is also destroyed before them.
    BoxAnswerer watcher;
    // The box can be read only while it is up, so everything needed is copied out here and
    // compared after the handler has returned.
    watcher.onModal = [&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return;
        title = box->windowTitle();
        text = box->text();
        QAccessibleInterface *iface = Accessible(box);
        role = iface->role();
        name = iface->text(QAccessible::Name);
        value = iface->text(QAccessible::Value);
        // Collects the labels inside the box, since the message must be reachable as a child as
        // well as through the value of the box.
        for (int i = 0; i < iface->childCount(); ++i)
            if (iface->child(i)->role() == QAccessible::StaticText)
                staticTexts << iface->child(i)->text(QAccessible::Name);
    };
    // Choosing "Šťastných 10" ticks nothing, so the draw that follows brings up its message
    // instead of a round.
    if (lucky10) {
        f->Button5Click();
        f->Button8Click();
    } else {
        f->Button6Click();
    }
    // Checked first: with no box the strings would all be empty, and an empty name would equal an
    // empty title.
    QCOMPARE(watcher.boxes.size(), 1);
    QVERIFY(!text.isEmpty());
    QCOMPARE(role, QAccessible::AlertMessage);
    QCOMPARE(name, title);
    QCOMPARE(value, text);
    QVERIFY2(staticTexts.contains(text), qPrintable(staticTexts.join(QLatin1Char('|'))));
}

void AccessibilityTest::lucky10RoundByKeyboardAlone_data()
{
    QTest::addColumn<int>("activate");
    QTest::newRow("Space on the game button") << int(Qt::Key_Space);
    QTest::newRow("Enter on the game button") << int(Qt::Key_Return);
}

void AccessibilityTest::lucky10RoundByKeyboardAlone()
{
    QFETCH(int, activate);
    TForm1 *f = session_->main();
    f->show();
    // Without an active window there is no focus widget for Press to send its keys to.
    QVERIFY(QTest::qWaitForWindowActive(f));
    QCOMPARE(Focus(), f->Button3);

    // Tab leads from Button3 over Button4 to Button5, so two presses are needed.
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    QCOMPARE(Focus(), f->Button5);
    Press(Qt::Key(activate));
    QCOMPARE(GameState.hra, 2);
    QVERIFY(f->GroupBox5->isVisible());

    // TabTo gets over whatever lies between the game button and the board. From box 1 to box 2 it
    // must then be exactly one Tab.
    QVERIFY(TabTo([f](QWidget *w) { return w == f->CheckBox(1); }));
    Press(Qt::Key_Space);
    Press(Qt::Key_Tab);
    QCOMPARE(Focus(), f->CheckBox(2));
    Press(Qt::Key_Space);
    QVERIFY(Accessible(f->CheckBox(1))->state().checked);
    QVERIFY(Accessible(f->CheckBox(2))->state().checked);
    QCOMPARE(NameOf(f->Label33), QStringLiteral("vybraných čísel: 2"));

    // Goes backwards from the board to the spinner; one step up then makes the stake 20.
    QVERIFY(TabTo([f](QWidget *w) { return w == f->CSpinEdit1; }, true));
    Press(Qt::Key_Up);
    QCOMPARE(Accessible(f->CSpinEdit1)->valueInterface()->currentValue().toInt(), 20);

    // The ticked 1 and 2 come in slots 1 and 3 with a miss between them, so marks in the wrong
    // place would show.
    const Lucky10Draw draw = {1, 50, 2, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 51, 52, 53, 54, 55, 56, 57};
    ScriptLucky10Draw(draw);
    // Alt+L works from the spinner, so the focus need not be moved to the button.
    QVERIFY(PressDraw(f->Button8));

    // The stake set by key has reached the game. The balance below follows from it: 1000 - 20 + 8
    // * 20 = 1140.
    QCOMPARE(GameState.sazka, 20);
    QCOMPARE(NameOf(f->StripLabel(1)), StripName(1, 1, true));
    QCOMPARE(NameOf(f->StripLabel(2)), StripName(2, 50, false));
    QCOMPARE(NameOf(f->StripLabel(3)), StripName(3, 2, true));
    // Two of two hit pays eight stakes of 20.
    QCOMPARE(NameOf(f->Label3), QStringLiteral("konto: 1140 $"));
    QVERIFY(!Accessible(f->Image8)->state().invisible);
}

void AccessibilityTest::oneInTenRoundByKeyboardAlone()
{
    TForm1 *f = session_->main();
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f));

    Press(Qt::Key_Tab);
    // A single Tab from the start, as Button4 comes right after Button3.
    QCOMPARE(Focus(), f->Button4);
    Press(Qt::Key_Space);
    QCOMPARE(GameState.hra, 1);

    // The digits come last in the Tab order; the arrows pick one of them.
    QVERIFY(TabTo([f](QWidget *w) { return w && w->parentWidget() == f->RadioGroup1; }));
    // Tab enters the group at its first digit.
    QCOMPARE(Focus(), f->RadioGroup1->item(0));
    // Each Down moves both the focus and the choice by one digit, from 0 to 3, and the former
    // choice is cleared.
    for (int i = 0; i < 3; ++i)
        Press(Qt::Key_Down);
    QCOMPARE(Focus(), f->RadioGroup1->item(3));
    QVERIFY(Accessible(f->RadioGroup1->item(3))->state().checked);
    QVERIFY(!Accessible(f->RadioGroup1->item(0))->state().checked);

    ScriptRandom({3});
    // The scripted 3 equals the chosen digit, so this round is won.
    QVERIFY(PressDraw(f->Button8));

    QCOMPARE(f->RadioGroup1->itemIndex(), 3);
    QCOMPARE(NameOf(f->Label5), QStringLiteral("vylosováno: 3"));
    // The stake is still 10 and a win adds nine times that, which makes 1090.
    QCOMPARE(NameOf(f->Label3), QStringLiteral("konto: %1 $").arg(1000 + 9 * 10));
    QCOMPARE(NameOf(f->Label27), QStringLiteral("vyhraná kola: 1"));
    QCOMPARE(NameOf(f->StripLabel(1)), QStringLiteral("pozice 1: 3"));
    QVERIFY(!Accessible(f->Image3)->state().invisible);
}

// The macro creates the application object before the test object, as widgets need one. The
// include after it is required because a class with Q_OBJECT is defined in this source file.
KULOMAT_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
