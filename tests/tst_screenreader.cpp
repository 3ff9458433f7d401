// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a listening screen reader hears of the strip. Qt tells assistive
// technology of changes only while its bridge to the desktop's accessibility
// bus is active, so this test runs the game's windows on an X server with a
// session bus of its own and the accessibility bus it starts
// (e2e/screenreader.sh); once the bridge is active, the test listens in
// Qt's place.
#include "testsupport.h"

#include "rules/rules.h"

#include <QAccessible>

namespace {

// The strip slots that told of a new name, with the name each read then.
QStringList heardNames;

void ListenToStrip(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::NameChanged || !Form1)
        return;
    for (int slot = 1; slot <= kStripSlots; ++slot) {
        if (event->object() == Form1->StripLabel(slot)) {
            QAccessibleInterface *label = QAccessible::queryAccessibleInterface(event->object());
            heardNames << (label ? label->text(QAccessible::Name) : QStringLiteral("<no interface>"));
        }
    }
}

// The next Lucky-10 round draws these numbers in this order.
void ScriptDraw(const Lucky10Draw &numbers)
{
    std::vector<int> values;
    for (int n : numbers)
        values.push_back(n - 1);
    ScriptRandom(values);
}

} // namespace

class ScreenReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The bridge comes up once the accessibility bus has answered.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 20000);
    }

    // The same number drawn at the same place in the next round keeps the
    // slot's caption; only its colour and the hit mark of its name change,
    // and the screen reader hears the new name. In "1 : 10" a digit written
    // over a hit of the same number takes the mark away, heard as well.
    void slotTellsItsNewNameWhenOnlyItsHitMarkChanges()
    {
        Session session;
        TForm1 *f = session.main();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        f->Button5Click();
        f->CheckBox(7)->setChecked(true);
        const Lucky10Draw draw = {7, 12, 80, 33, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18};
        ScriptDraw(draw);
        f->Button8Click();

        heardNames.clear();
        const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(ListenToStrip);
        f->CheckBox(33)->setChecked(true);
        ScriptDraw(draw);
        f->Button8Click();
        const QStringList tickedNow = heardNames;

        heardNames.clear();
        f->CheckBox(33)->setChecked(false);
        ScriptDraw(draw);
        f->Button8Click();
        const QStringList untickedNow = heardNames;

        // Slot 1 shows the hit 7; "1 : 10" draws a 7 into it.
        heardNames.clear();
        f->Button4Click();
        ScriptRandom({7});
        f->Button8Click();
        const QStringList digitOverHit = heardNames;
        QAccessible::installUpdateHandler(before);

        QCOMPARE(f->StripLabel(4)->caption(), QStringLiteral("33"));
        QCOMPARE(tickedNow, QStringList{QStringLiteral("pozice 4: 33, uhodnuto")});
        QCOMPARE(untickedNow, QStringList{QStringLiteral("pozice 4: 33")});
        QCOMPARE(f->StripLabel(1)->caption(), QStringLiteral("7"));
        QCOMPARE(digitOverHit, QStringList{QStringLiteral("pozice 1: 7")});
    }
};

KULOMAT_TEST_MAIN(ScreenReaderTest)
#include "tst_screenreader.moc"
