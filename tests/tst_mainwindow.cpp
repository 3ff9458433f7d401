// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as the player first sees it, its layout, its keys, the
// farewell and the error box.
#include "testsupport.h"

#include "toolkit/colors.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QWheelEvent>
#include <QWindow>

#include <stdexcept>

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void startUpDisplay();
    void windowIsFixedAndPlaced();
    void controlsSitWhereTheLayoutPutsThem_data();
    void controlsSitWhereTheLayoutPutsThem();
    void buttonsReachBeyondTheClientArea_data();
    void buttonsReachBeyondTheClientArea();
    void familiesFollowTheirFormula();
    void noTextIsClipped();
    void laterControlsLieOnTop_data();
    void laterControlsLieOnTop();
    void overlapsGoToTheLaterControl_data();
    void overlapsGoToTheLaterControl();
    void tabOrderFollowsTheLayout();
    void stakeSpinnerStepsAndRefusesTyping_data();
    void stakeSpinnerStepsAndRefusesTyping();
    void arrowKeysMoveTheFocusAsTabDoes_data();
    void arrowKeysMoveTheFocusAsTabDoes();
    void focusComesBackWhenABoxOrWindowCloses_data();
    void focusComesBackWhenABoxOrWindowCloses();
    void digitChoiceHasTenItemsInTwoColumns();
    void farewellShowsOnceThenEndIsRequested_data();
    void farewellShowsOnceThenEndIsRequested();
    void exceptionInHandlerShowsErrorBoxAndPlayGoesOn();
    void errorBoxAppendsFullStopOnlyAfterLaterCharacters_data();
    void errorBoxAppendsFullStopOnlyAfterLaterCharacters();
};

void MainWindowTest::startUpDisplay()
{
    // Right after start: balance 1000, "# # # # #" captions, "#" everywhere,
    // no panel, no counts, no pictures, draw and stake disabled, techinfo focused.
    Session session;
    TForm1 *f = session.main();
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f));

    QCOMPARE(f->windowTitle().size(), 127);
    QCOMPARE(f->windowTitle(), QStringLiteral(" Kulomat v. 0.7") + QString(103, QLatin1Char(' ')) + QStringLiteral("#Brynzak#"));
    QCOMPARE(f->palette().color(QPalette::Window), clNavy);
    QCOMPARE(f->Label3->caption(), QStringLiteral("1000"));
    QCOMPARE(f->GroupBox2->caption(), QStringLiteral("# # # # #"));
    QCOMPARE(f->GroupBox3->caption(), QStringLiteral("# # # # #"));
    for (int slot = 1; slot <= 20; ++slot)
        QCOMPARE(f->StripLabel(slot)->caption(), QStringLiteral("#"));
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 10; ++column)
            QCOMPARE(f->StringGrid1->cell(column, row), QStringLiteral("#"));
    QCOMPARE(f->Label4->caption(), QStringLiteral("GENERÁTOR:"));
    QVERIFY(f->Label5->caption().isEmpty());
    QCOMPARE(f->Label29->caption(), QStringLiteral("zisk: "));
    QVERIFY(f->Label30->caption().isEmpty());
    QCOMPARE(f->Label34->caption(), QStringLiteral("výhra:"));
    QVERIFY(f->Label35->caption().isEmpty());
    QCOMPARE(f->Label2->caption(), QStringLiteral("konto:"));
    QCOMPARE(f->Label6->caption(), QStringLiteral("$"));

    QVERIFY(!f->GroupBox1->isVisible());
    QVERIFY(!f->GroupBox5->isVisible());
    QVERIFY(!f->Label27->isVisible());
    QVERIFY(!f->Label28->isVisible());
    for (TImage *image : {f->Image1, f->Image2, f->Image3, f->Image4, f->Image5, f->Image6, f->Image7, f->Image8})
        QVERIFY2(!image->isVisible(), qPrintable(image->objectName()));
    for (QPushButton *game : {f->Button4, f->Button5, f->Button6, f->Button7})
        QVERIFY(game->isEnabled());
    QVERIFY(!f->Button8->isEnabled());
    QVERIFY(!f->CSpinEdit1->isEnabled());
    QCOMPARE(f->CSpinEdit1->value(), 10);
    QCOMPARE(f->Button8->text(), QStringLiteral("&Losuj"));
    QCOMPARE(QApplication::focusWidget(), f->Button3);
    QVERIFY(f->Button3->isDefault());

    // The other three windows exist but stay hidden.
    QVERIFY(!Form2->isVisible());
    QVERIFY(!Form3->isVisible());
    QVERIFY(!Form4->isVisible());
    QCOMPARE(GameState.zisk, GameState.konto);
}

void MainWindowTest::windowIsFixedAndPlaced()
{
    // Client 524 x 366 at 491, 95; minimizable, not maximizable or resizable.
    Session session;
    TForm1 *f = session.main();
    QCOMPARE(f->pos(), QPoint(491, 95));
    QCOMPARE(f->size(), QSize(524, 366));
    QCOMPARE(f->minimumSize(), f->maximumSize());
    QVERIFY(f->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(f->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(f->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!f->windowIcon().isNull());
}

void MainWindowTest::controlsSitWhereTheLayoutPutsThem_data()
{
    // The places of the layout's tables, in their order: the labels and
    // pictures on the window, its buttons and the stake, its group boxes, and
    // what lies inside each box. Labels size themselves to their text in the
    // fonts at hand, so only their place is given.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("place");   // width and height 0: the control sizes itself

    const QString form = QStringLiteral("Form1");
    auto row = [](const char *name, const QString &parent, QRect place) {
        QTest::newRow(name) << QString::fromLatin1(name) << parent << place;
    };
    row("Label4", form, {416, 240, 0, 0});
    row("Label5", form, {440, 256, 0, 0});
    row("Label1", form, {352, 240, 0, 0});
    row("Label29", form, {384, 304, 0, 0});
    row("Label30", form, {436, 304, 0, 0});
    row("Label31", form, {452, 0, 0, 0});
    row("Label34", form, {384, 328, 0, 0});
    row("Label35", form, {432, 328, 0, 0});
    row("Image7", form, {440, 320, 25, 25});
    row("Image8", form, {496, 320, 25, 25});
    row("Button1", form, {480, 352, 49, 17});
    row("CSpinEdit1", form, {352, 256, 49, 22});
    row("Button3", form, {432, 352, 49, 17});
    row("Button4", form, {456, 16, 73, 17});
    row("Button5", form, {456, 32, 73, 17});
    row("Button6", form, {456, 48, 73, 17});
    row("Button7", form, {456, 64, 73, 17});
    row("Button8", form, {456, 200, 73, 33});
    row("GroupBox1", form, {8, 0, 113, 225});
    row("GroupBox2", form, {8, 240, 335, 41});
    row("GroupBox3", form, {8, 288, 225, 73});
    row("GroupBox7", form, {240, 288, 137, 73});
    row("GroupBox4", form, {-8, 225, 537, 8});
    row("GroupBox5", form, {8, 0, 393, 225});
    row("RadioGroup1", QStringLiteral("GroupBox1"), {10, 24, 89, 169});
    row("SpeedButton2", QStringLiteral("GroupBox1"), {12, 200, 89, 22});
    row("Label32", QStringLiteral("GroupBox5"), {8, 192, 0, 0});
    row("Label33", QStringLiteral("GroupBox5"), {120, 192, 0, 0});
    row("SpeedButton4", QStringLiteral("GroupBox5"), {209, 200, 39, 22});
    row("SpeedButton3", QStringLiteral("GroupBox5"), {248, 200, 48, 22});
    row("SpeedButton1", QStringLiteral("GroupBox5"), {296, 200, 89, 22});
    row("StringGrid1", QStringLiteral("GroupBox3"), {7, 18, 210, 42});
    row("Label2", QStringLiteral("GroupBox7"), {8, 16, 0, 0});
    row("Label3", QStringLiteral("GroupBox7"), {8, 40, 0, 0});
    row("Label6", QStringLiteral("GroupBox7"), {64, 36, 0, 0});
    row("Label27", QStringLiteral("GroupBox7"), {112, 20, 0, 0});
    row("Label28", QStringLiteral("GroupBox7"), {112, 45, 0, 0});
    row("Image3", QStringLiteral("GroupBox7"), {80, 16, 25, 25});
    row("Image4", QStringLiteral("GroupBox7"), {80, 40, 25, 25});
    row("Image1", QStringLiteral("GroupBox7"), {80, 16, 25, 25});
    row("Image2", QStringLiteral("GroupBox7"), {80, 40, 25, 25});
    row("Image5", QStringLiteral("GroupBox7"), {80, 16, 25, 25});
    row("Image6", QStringLiteral("GroupBox7"), {80, 40, 25, 25});
}

void MainWindowTest::controlsSitWhereTheLayoutPutsThem()
{
    // Every control has its name, parent, place and size from the layout.
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    Session session;
    auto *widget = session.main()->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->pos(), place.topLeft());
    if (place.width() > 0)
        QCOMPARE(widget->size(), place.size());
}

void MainWindowTest::buttonsReachBeyondTheClientArea_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("right");    // pixels beyond the right edge of the client area
    QTest::addColumn<int>("bottom");   // and beyond its bottom edge; 0: inside
    QTest::newRow("Konec") << "Button1" << 5 << 3;
    QTest::newRow("techinfo") << "Button3" << 0 << 3;
    QTest::newRow("1 : 10") << "Button4" << 5 << 0;
    QTest::newRow("Šťastných 10") << "Button5" << 5 << 0;
    QTest::newRow("Sportka") << "Button6" << 5 << 0;
    QTest::newRow("Keno") << "Button7" << 5 << 0;
    QTest::newRow("Losuj") << "Button8" << 5 << 0;
}

void MainWindowTest::buttonsReachBeyondTheClientArea()
{
    // The window of 524 x 366 cuts off the buttons at its right and bottom
    // edges by as much as they reach beyond them.
    QFETCH(QString, name);
    QFETCH(int, right);
    QFETCH(int, bottom);
    Session session;
    TForm1 *f = session.main();
    auto *button = f->findChild<QPushButton *>(name);
    QVERIFY(button);
    const QRect place(button->mapTo(f, QPoint(0, 0)), button->size());
    QCOMPARE(f->size(), QSize(524, 366));
    QCOMPARE(qMax(0, place.x() + place.width() - 524), right);
    QCOMPARE(qMax(0, place.y() + place.height() - 366), bottom);
    QCOMPARE(place.intersected(f->rect()).size(), QSize(place.width() - right, place.height() - bottom));
}

void MainWindowTest::familiesFollowTheirFormula()
{
    // Box N at (8 + 48c, 24 + 16r), 33 or 41 wide; strip label N at 8 + 16(N - 7).
    Session session;
    TForm1 *f = session.main();
    for (int n = 1; n <= 80; ++n) {
        QCheckBox *box = f->CheckBox(n);
        QCOMPARE(box->objectName(), QStringLiteral("CheckBox%1").arg(n));
        QCOMPARE(box->text(), QString::number(n));
        QCOMPARE(box->parentWidget(), static_cast<QWidget *>(f->GroupBox5));
        QCOMPARE(box->geometry(), QRect(8 + 48 * ((n - 1) / 10), 24 + 16 * ((n - 1) % 10), n < 10 ? 33 : 41, 17));
        QVERIFY(!box->isChecked());
        QCOMPARE(box->cursor().shape(), Qt::PointingHandCursor);
    }
    for (int n = 7; n <= 26; ++n) {
        TLabel *label = f->StripLabel(n - 6);
        QCOMPARE(label->objectName(), QStringLiteral("Label%1").arg(n));
        QCOMPARE(label->parentWidget(), static_cast<QWidget *>(f->GroupBox2));
        QCOMPARE(label->pos(), QPoint(8 + 16 * (n - 7), 16));
    }
}

void MainWindowTest::noTextIsClipped()
{
    // Every caption fits its control; buttons cut off by the window's edge
    // still show their whole text inside the window.
    Session session;
    TForm1 *f = session.main();
    for (int n = 1; n <= 80; ++n)
        f->CheckBox(n)->setChecked(true);   // give Label33 its widest usual text, "80"
    f->Label3->setCaption(QStringLiteral("-199999000"));
    // Labels measure their texts on screen: the window, the Lucky-10 panel and
    // the labels a round shows.
    f->show();
    f->Button5Click();
    for (TLabel *label : {f->Label27, f->Label28, f->Label35})
        label->show();
    f->Label35->setCaption(QStringLiteral("200000000"));

    for (auto *label : f->findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue;   // an empty label shows nothing and takes no room
        const QFontMetrics metrics(label->font());
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(), qPrintable(label->objectName()));
        QVERIFY2(metrics.height() <= label->height(), qPrintable(label->objectName()));
    }
    const QRect client = f->rect();
    for (auto *button : f->findChildren<QAbstractButton *>()) {
        if (qobject_cast<QRadioButton *>(button) || qobject_cast<QCheckBox *>(button)) {
            // The indicator, the gap, then the text.
            const bool radio = qobject_cast<QRadioButton *>(button);
            QStyle *style = button->style();
            const int needed = style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, button)
                               + style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, button)
                               + QFontMetrics(button->font()).horizontalAdvance(button->text());
            QVERIFY2(needed <= button->width(), qPrintable(button->objectName()));
            continue;
        }
        const QFontMetrics metrics(button->font());
        const int textWidth = metrics.horizontalAdvance(QString(button->text()).remove(QLatin1Char('&')));
        QRect shown = QRect(button->mapTo(f, QPoint(0, 0)), button->size()).intersected(client);
        const int centre = button->mapTo(f, QPoint(button->width() / 2, 0)).x();
        QVERIFY2(centre - textWidth / 2 >= shown.left() + 2 && centre + (textWidth + 1) / 2 <= shown.right() - 1,
                 qPrintable(button->objectName()));
        QVERIFY2(metrics.height() <= button->height(), qPrintable(button->objectName()));
    }
    const QFontMetrics balance(f->Label3->font());
    QVERIFY(f->Label3->x() + balance.horizontalAdvance(QStringLiteral("1000")) < f->Label6->x());
}

void MainWindowTest::laterControlsLieOnTop_data()
{
    QTest::addColumn<int>("game");            // the game button pressed first
    QTest::addColumn<QString>("container");   // "Form1" or a group box of it
    QTest::addColumn<QStringList>("order");   // its controls in the order of the layout

    const auto words = [](const char *names) { return QString::fromLatin1(names).split(QLatin1Char(' ')); };
    QStringList board;
    for (int n = 1; n <= 80; ++n)
        board << QStringLiteral("CheckBox%1").arg(n);
    const QStringList window =
        words("GroupBox1 Button1 Label4 Label5 Label1 CSpinEdit1 GroupBox2 GroupBox3 Button3 GroupBox7 "
              "Label29 Label30 Label31 Button4 Button5 Button6 Button7 GroupBox4 Button8 GroupBox5 "
              "Label34 Label35 Image7 Image8");
    QTest::newRow("main window, 1 : 10") << 4 << QStringLiteral("Form1") << window;
    QTest::newRow("main window, Šťastných 10") << 5 << QStringLiteral("Form1") << window;
    QTest::newRow("Lucky-10 panel") << 5 << QStringLiteral("GroupBox5")
        << board + words("Label32 Label33 SpeedButton1 SpeedButton3 SpeedButton4");
}

void MainWindowTest::laterControlsLieOnTop()
{
    // Where two controls on screen overlap, the later one of the layout lies
    // on top: the pointer anywhere in their shared part reaches it.
    QFETCH(int, game);
    QFETCH(QString, container);
    QFETCH(QStringList, order);
    Session session;
    TForm1 *f = session.main();
    f->findChild<QPushButton *>(QStringLiteral("Button%1").arg(game))->click();
    QWidget *parent = container == QLatin1String("Form1") ? static_cast<QWidget *>(f) : f->findChild<QWidget *>(container);
    QVERIFY(parent);
    QList<QWidget *> shown;
    for (const QString &name : order) {
        auto *control = parent->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
        QVERIFY2(control, qPrintable(name));
        if (!control->isHidden())
            shown << control;
    }

    int overlaps = 0;
    for (int lower = 0; lower < shown.size(); ++lower) {
        for (int upper = lower + 1; upper < shown.size(); ++upper) {
            const QRect shared = shown.at(lower)->geometry() & shown.at(upper)->geometry() & parent->rect();
            if (shared.isEmpty())
                continue;
            ++overlaps;
            for (const QPoint &point : {shared.topLeft(), shared.center(), shared.bottomRight()}) {
                // The latest control of the layout that covers the point.
                QWidget *expected = nullptr;
                for (QWidget *control : shown)
                    if (control->geometry().contains(point))
                        expected = control;
                QWidget *hit = parent->childAt(point);
                while (hit && hit->parentWidget() != parent)
                    hit = hit->parentWidget();
                QVERIFY2(hit, qPrintable(QStringLiteral("nothing at %1,%2").arg(point.x()).arg(point.y())));
                QCOMPARE(hit->objectName(), expected->objectName());
            }
        }
    }
    QVERIFY(overlaps > 0);
}

void MainWindowTest::overlapsGoToTheLaterControl_data()
{
    QTest::addColumn<QPoint>("point");   // client coordinates of the main window
    QTest::addColumn<QString>("control");

    // Losuj (456, 200, 73 x 33) over the rule (-8, 225, 537 x 8).
    QTest::newRow("Losuj over the rule, top row of the rule") << QPoint(492, 225) << QStringLiteral("Button8");
    QTest::newRow("Losuj over the rule, bottom row") << QPoint(460, 232) << QStringLiteral("Button8");
    QTest::newRow("the rule beside Losuj") << QPoint(300, 228) << QStringLiteral("GroupBox4");
    // Each game button (17 high, 16 apart) over the bottom row of the one above.
    QTest::newRow("1 : 10 / Sportka row") << QPoint(492, 32) << QStringLiteral("Button5");
    QTest::newRow("Šťastných 10 / Sportka row") << QPoint(492, 48) << QStringLiteral("Button6");
    QTest::newRow("Sportka / Keno row") << QPoint(492, 64) << QStringLiteral("Button7");
    QTest::newRow("1 : 10 above the shared row") << QPoint(492, 31) << QStringLiteral("Button4");
    // techinfo (432..480) over the first column of Konec (480..528).
    QTest::newRow("techinfo over Konec") << QPoint(480, 360) << QStringLiteral("Button3");
    QTest::newRow("Konec") << QPoint(481, 360) << QStringLiteral("Button1");
    // Number 2 over the bottom row of number 1, and so on down a column.
    QTest::newRow("box 2 over box 1") << QPoint(8 + 8 + 6, 24 + 16) << QStringLiteral("CheckBox2");
    QTest::newRow("box 1 above") << QPoint(8 + 8 + 6, 24 + 15) << QStringLiteral("CheckBox1");
    QTest::newRow("box 80 over box 79") << QPoint(8 + 344 + 6, 24 + 16 * 9) << QStringLiteral("CheckBox80");
}

void MainWindowTest::overlapsGoToTheLaterControl()
{
    // Where two controls overlap, the pointer reaches the one laid out later.
    QFETCH(QPoint, point);
    QFETCH(QString, control);
    Session session;
    TForm1 *f = session.main();
    f->Button5->click();   // the board shown, Losuj enabled
    QWidget *hit = f->childAt(point);
    QVERIFY(hit);
    // A press on a check box's or button's inner part belongs to that control.
    while (hit->parentWidget() != f && hit->parentWidget() != f->GroupBox5 && hit->objectName().isEmpty())
        hit = hit->parentWidget();
    QCOMPARE(hit->objectName(), control);
}

void MainWindowTest::tabOrderFollowsTheLayout()
{
    // Tab goes techinfo, the games, the stake, Losuj, the board, Konec, skipping
    // what is hidden or disabled.
    Session session;
    TForm1 *f = session.main();
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f));
    f->Button5->click();   // board shown, Losuj and stake enabled, Button5 disabled
    f->Button3->setFocus();
    QList<QWidget *> expected = {f->Button4, f->Button6, f->Button7, f->CSpinEdit1, f->Button8};
    for (int n = 1; n <= 80; ++n)
        expected << f->CheckBox(n);
    expected << f->Button1 << f->Button3;
    for (QWidget *next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        // The spinner's inner line edit holds the focus for it.
        if (focus && focus->parentWidget() == f->CSpinEdit1)
            focus = f->CSpinEdit1;
        QCOMPARE(focus, next);
    }
}

void MainWindowTest::stakeSpinnerStepsAndRefusesTyping_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");      // 0: the mouse wheel instead
    QTest::addColumn<int>("wheel");    // notches turned away from the player, negative towards
    QTest::addColumn<int>("expected");
    QTest::newRow("up") << 10 << int(Qt::Key_Up) << 0 << 20;
    QTest::newRow("down") << 500 << int(Qt::Key_Down) << 0 << 490;
    QTest::newRow("up at the top") << 1000 << int(Qt::Key_Up) << 0 << 1000;
    QTest::newRow("down at the bottom") << 10 << int(Qt::Key_Down) << 0 << 10;
    QTest::newRow("digit typed") << 10 << int(Qt::Key_5) << 0 << 10;
    QTest::newRow("letter typed") << 10 << int(Qt::Key_A) << 0 << 10;
    QTest::newRow("backspace") << 100 << int(Qt::Key_Backspace) << 0 << 100;
    QTest::newRow("page up") << 10 << int(Qt::Key_PageUp) << 0 << 10;
    QTest::newRow("wheel up") << 500 << 0 << 1 << 500;
    QTest::newRow("wheel down") << 500 << 0 << -1 << 500;
}

void MainWindowTest::stakeSpinnerStepsAndRefusesTyping()
{
    // Only the arrows and Up/Down change the stake, by 10, clamped to 10..1000;
    // the mouse wheel over it does not.
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, wheel);
    QFETCH(int, expected);
    Session session;
    TForm1 *f = session.main();
    f->Button4->click();
    f->CSpinEdit1->setValue(start);
    QCOMPARE(GameState.sazka, start == 10 ? 0 : start);   // changes only when the value changes
    if (key) {
        QTest::keyClick(f->CSpinEdit1, Qt::Key(key), Qt::NoModifier);
    } else {
        // The wheel turned over the middle of the field, with the focus on it.
        f->show();
        QVERIFY(QTest::qWaitForWindowActive(f));
        f->CSpinEdit1->setFocus();
        const QPointF middle = QRectF(f->CSpinEdit1->rect()).center();
        QWheelEvent turn(middle, f->CSpinEdit1->mapToGlobal(middle), QPoint(), QPoint(0, 120 * wheel), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(f->CSpinEdit1, &turn);
    }
    QCOMPARE(f->CSpinEdit1->value(), expected);
    QCOMPARE(f->CSpinEdit1->text(), QString::number(expected));
    if (expected != start)
        QCOMPARE(GameState.sazka, expected);
}

void MainWindowTest::arrowKeysMoveTheFocusAsTabDoes_data()
{
    QTest::addColumn<int>("game");        // game button pressed first, 0 for none
    QTest::addColumn<QString>("from");    // the focused control
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("to");      // the control with the focus afterwards
    QTest::addColumn<int>("stake");
    QTest::addColumn<int>("digit");       // the digit chosen in "Volba čísla"

    const int right = Qt::Key_Right, left = Qt::Key_Left, up = Qt::Key_Up, down = Qt::Key_Down;
    // Right and Down as Tab, Left and Up as Shift+Tab, on buttons.
    QTest::newRow("techinfo, Right") << 0 << "Button3" << QList<int>{right} << "Button4" << 10 << 0;
    QTest::newRow("techinfo, Down") << 0 << "Button3" << QList<int>{down} << "Button4" << 10 << 0;
    QTest::newRow("1 : 10, Left") << 0 << "Button4" << QList<int>{left} << "Button3" << 10 << 0;
    QTest::newRow("1 : 10, Up") << 0 << "Button4" << QList<int>{up} << "Button3" << 10 << 0;
    QTest::newRow("Šťastných 10, Down") << 0 << "Button5" << QList<int>{down} << "Button6" << 10 << 0;
    // At start the stake, Losuj and the board are skipped.
    QTest::newRow("Keno, Right at start") << 0 << "Button7" << QList<int>{right} << "Button1" << 10 << 0;
    QTest::newRow("techinfo, Left at start") << 0 << "Button3" << QList<int>{left} << "Button1" << 10 << 0;
    QTest::newRow("Konec, Down at start") << 0 << "Button1" << QList<int>{down} << "Button3" << 10 << 0;
    QTest::newRow("Keno, Down in 1 : 10") << 4 << "Button7" << QList<int>{down} << "CSpinEdit1" << 10 << 0;
    // On Losuj: Up to the stake, and a second Up raises it; Down on to the
    // next control.
    QTest::newRow("Losuj, Up") << 4 << "Button8" << QList<int>{up} << "CSpinEdit1" << 10 << 0;
    QTest::newRow("Losuj, Up, Up") << 4 << "Button8" << QList<int>{up, up} << "CSpinEdit1" << 20 << 0;
    QTest::newRow("Losuj, Left") << 5 << "Button8" << QList<int>{left} << "CSpinEdit1" << 10 << 0;
    QTest::newRow("Losuj, Down in 1 : 10") << 4 << "Button8" << QList<int>{down} << "Button1" << 10 << 0;
    QTest::newRow("Losuj, Right in Šťastných 10") << 5 << "Button8" << QList<int>{right} << "CheckBox1" << 10 << 0;
    QTest::newRow("Konec, Down in 1 : 10") << 4 << "Button1" << QList<int>{down} << "RadioGroup1Item0" << 10 << 0;
    // On the board's boxes, in the order of Tab: down a column, then on to
    // the top of the next.
    QTest::newRow("box 1, Down") << 5 << "CheckBox1" << QList<int>{down} << "CheckBox2" << 10 << 0;
    QTest::newRow("box 1, Right") << 5 << "CheckBox1" << QList<int>{right} << "CheckBox2" << 10 << 0;
    QTest::newRow("box 10, Right") << 5 << "CheckBox10" << QList<int>{right} << "CheckBox11" << 10 << 0;
    QTest::newRow("box 11, Left") << 5 << "CheckBox11" << QList<int>{left} << "CheckBox10" << 10 << 0;
    QTest::newRow("box 1, Up") << 5 << "CheckBox1" << QList<int>{up} << "Button8" << 10 << 0;
    QTest::newRow("box 80, Down") << 5 << "CheckBox80" << QList<int>{down} << "Button1" << 10 << 0;
    // In "Volba čísla" the arrows pick the digit below or beside instead.
    QTest::newRow("digit 0, Down") << 4 << "RadioGroup1Item0" << QList<int>{down} << "RadioGroup1Item1" << 10 << 1;
    QTest::newRow("digit 0, Right") << 4 << "RadioGroup1Item0" << QList<int>{right} << "RadioGroup1Item5" << 10 << 5;
    QTest::newRow("digit 6, Up") << 4 << "RadioGroup1Item6" << QList<int>{up} << "RadioGroup1Item5" << 10 << 5;
    QTest::newRow("digit 5, Left") << 4 << "RadioGroup1Item5" << QList<int>{left} << "RadioGroup1Item0" << 10 << 0;
}

void MainWindowTest::arrowKeysMoveTheFocusAsTabDoes()
{
    // The arrow keys on a button or a box of the board move the focus as Tab
    // (Right, Down) and Shift+Tab (Left, Up) do; the stake takes Up and Down
    // itself, the digit choice all four.
    QFETCH(int, game);
    QFETCH(QString, from);
    QFETCH(QList<int>, keys);
    QFETCH(QString, to);
    QFETCH(int, stake);
    QFETCH(int, digit);
    Session session;
    TForm1 *f = session.main();
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f));
    if (game)
        f->findChild<QPushButton *>(QStringLiteral("Button%1").arg(game))->click();
    auto *control = f->findChild<QWidget *>(from);
    QVERIFY(control);
    // A digit of the choice has the focus only while it is chosen.
    if (auto *digitItem = qobject_cast<QRadioButton *>(control))
        digitItem->setChecked(true);
    control->setFocus();
    QCOMPARE(QApplication::focusWidget(), control);

    for (int key : keys)
        QTest::keyClick(f->windowHandle(), Qt::Key(key));   // as a key from the keyboard arrives

    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    // The spinner's inner line edit holds the focus for it.
    if (focus->parentWidget() == f->CSpinEdit1)
        focus = f->CSpinEdit1;
    QCOMPARE(focus->objectName(), to);
    QCOMPARE(f->CSpinEdit1->value(), stake);
    QCOMPARE(f->RadioGroup1->itemIndex(), digit);
}

void MainWindowTest::focusComesBackWhenABoxOrWindowCloses_data()
{
    QTest::addColumn<int>("game");        // game button pressed first, 0 for none
    QTest::addColumn<QString>("focused"); // the control with the focus
    QTest::addColumn<int>("key");         // pressed on it
    QTest::addColumn<QString>("window");  // the title of what opens

    QTest::newRow("about, Enter on techinfo") << 0 << "Button3" << int(Qt::Key_Return) << "techinfo";
    QTest::newRow("about, Space on techinfo") << 0 << "Button3" << int(Qt::Key_Space) << "techinfo";
    QTest::newRow("about, Enter on a box of the board") << 5 << "CheckBox7" << int(Qt::Key_Return) << "techinfo";
    QTest::newRow("Sportka") << 4 << "Button6" << int(Qt::Key_Space) << "Sportka";
    QTest::newRow("the Lucky-10 warning") << 5 << "Button8" << int(Qt::Key_Space) << "Štastných 10";
    QTest::newRow("the error box") << 4 << "Button8" << int(Qt::Key_Return) << "Kulomat v. 0.7";
}

void MainWindowTest::focusComesBackWhenABoxOrWindowCloses()
{
    // When a message box or the about window closes, the focus is back on
    // the control that had it, so that the same key does the same again:
    // Enter on techinfo opens the about window again, as it did the first
    // time (the key table: Enter presses the focused push button, or else
    // techinfo).
    QFETCH(int, game);
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(QString, window);
    Session session;
    TForm1 *f = session.main();
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f));
    if (game)
        f->findChild<QPushButton *>(QStringLiteral("Button%1").arg(game))->click();
    // The error box comes from a generator that fails.
    if (window == ApplicationTitle())
        SetRandomSource([]() -> int { throw std::runtime_error("Generátor selhal"); });
    auto *control = f->findChild<QWidget *>(focused);
    QVERIFY(control);
    control->setFocus();
    QCOMPARE(QApplication::focusWidget(), control);

    for (int time = 1; time <= 2; ++time) {
        QStringList opened;
        BoxAnswerer watcher;
        watcher.onModal = [&](QWidget *modal) { opened << modal->windowTitle(); };
        QTest::keyClick(f->windowHandle(), Qt::Key(key));
        QTRY_COMPARE(opened, QStringList{window});
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // The main window keeps its focused control; the desktop hands the
        // window the keyboard again, as a window manager does when a window
        // above it goes (the offscreen platform has none that would).
        QCOMPARE(f->focusWidget(), control);
        f->activateWindow();
        QTRY_VERIFY(f->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), control);
    }
    QCOMPARE(GameState.vyh + GameState.proh, 0);
}

void MainWindowTest::digitChoiceHasTenItemsInTwoColumns()
{
    // "0" to "4" down the left column, "5" to "9" down the right, "0" selected.
    Session session;
    TRadioGroup *group = session.main()->RadioGroup1;
    QCOMPARE(group->caption(), QStringLiteral("Volba čísla"));
    QCOMPARE(group->count(), 10);
    QCOMPARE(group->itemIndex(), 0);
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(group->item(i)->text(), QString::number(i));
        const int sameColumnAbove = i % 5 == 0 ? -1 : i - 1;
        if (sameColumnAbove >= 0) {
            QCOMPARE(group->item(i)->x(), group->item(sameColumnAbove)->x());
            QVERIFY(group->item(i)->y() > group->item(sameColumnAbove)->y());
        }
    }
    QVERIFY(group->item(5)->x() > group->item(0)->x());
    QCOMPARE(group->item(5)->y(), group->item(0)->y());
    QTest::mouseClick(group->item(7), Qt::LeftButton, {}, QPoint(5, group->item(7)->height() / 2));
    QCOMPARE(group->itemIndex(), 7);
}

void MainWindowTest::farewellShowsOnceThenEndIsRequested_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("OK") << QStringLiteral("OK");
    QTest::newRow("Esc") << QStringLiteral("Esc");
    QTest::newRow("the close box") << QStringLiteral("close box");
}

void MainWindowTest::farewellShowsOnceThenEndIsRequested()
{
    // "Konec": the farewell box owned by the main window, then the end is
    // requested, however the box is answered; a box opened after that is not
    // shown to the player.
    QFETCH(QString, answer);
    Session session;
    TForm1 *f = session.main();
    f->show();
    BoxAnswerer watcher;
    bool mainBlocked = false;
    bool goneByAnswer = false;
    watcher.onModal = [&](QWidget *box) {
        mainBlocked = QApplication::activeModalWidget() != f;
        if (answer == QLatin1String("Esc"))
            QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
        else if (answer == QLatin1String("close box"))
            box->windowHandle()->close();   // as the window system asks on the close box
        else
            static_cast<QMessageBox *>(box)->button(QMessageBox::Ok)->click();
        goneByAnswer = !box->isVisible();
    };
    f->Button1->click();
    QVERIFY(goneByAnswer);
    QCOMPARE(watcher.boxes.size(), 1);
    const BoxAnswerer::Box &box = watcher.boxes.first();
    QCOMPARE(box.title, QStringLiteral("Konec hry"));
    QCOMPARE(box.text, QStringLiteral("Děkuji za vyzkoušení.\nNavštivte prosím ") + QLatin1String(kAuthorHomePage));
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.parent, static_cast<QWidget *>(f));
    QCOMPARE(box.modality, Qt::ApplicationModal);
    QVERIFY(mainBlocked);
    QVERIFY(TApplication::instance()->endRequested());
    QVERIFY(f->isVisible());   // it stays on screen until the loop has stopped

    f->Button1->click();
    f->Button6->click();
    QCOMPARE(watcher.boxes.size(), 1);
}

void MainWindowTest::exceptionInHandlerShowsErrorBoxAndPlayGoesOn()
{
    // An exception escaping a handler is shown in the error box; what the handler
    // changed before stays, and the next round plays normally.
    Session session;
    TForm1 *f = session.main();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    f->Button4->click();
    f->RadioGroup1->setItemIndex(3);
    SetRandomSource([]() -> int { throw std::runtime_error("Generátor selhal"); });
    BoxAnswerer watcher;
    QTest::mouseClick(f->Button8, Qt::LeftButton);
    QCOMPARE(watcher.boxes.size(), 1);
    QCOMPARE(watcher.boxes.first().title, QStringLiteral("Kulomat v. 0.7"));
    QCOMPARE(watcher.boxes.first().text, QStringLiteral("Generátor selhal."));
    QCOMPARE(watcher.boxes.first().icon, QMessageBox::Critical);
    QCOMPARE(GameState.volba, 3);          // set before the generator failed
    QVERIFY(f->Label27->isVisible());
    QCOMPARE(GameState.vyh + GameState.proh, 0);

    SetRandomSource({});
    ScriptRandom({3});
    QTest::mouseClick(f->Button8, Qt::LeftButton);
    QCOMPARE(watcher.boxes.size(), 1);
    QCOMPARE(GameState.vyh, 1);
    QCOMPARE(GameState.konto, 1090);
    QCOMPARE(f->Label3->caption(), QStringLiteral("1090"));
}

void MainWindowTest::errorBoxAppendsFullStopOnlyAfterLaterCharacters_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << QStringLiteral("Chyba") << QStringLiteral("Chyba.");
    QTest::newRow("accented letter") << QStringLiteral("Chyba č") << QStringLiteral("Chyba č.");
    QTest::newRow("full stop") << QStringLiteral("Chyba.") << QStringLiteral("Chyba.");
    QTest::newRow("exclamation mark") << QStringLiteral("Chyba!") << QStringLiteral("Chyba!");
    QTest::newRow("digit") << QStringLiteral("Chyba 7") << QStringLiteral("Chyba 7.");
    QTest::newRow("empty") << QString() << QString();
}

void MainWindowTest::errorBoxAppendsFullStopOnlyAfterLaterCharacters()
{
    // A "." is added when the message's last character sorts after ".".
    QFETCH(QString, message);
    QFETCH(QString, shown);
    ForgetEndRequest(*TApplication::instance());
    BoxAnswerer watcher;
    TApplication::instance()->showException(message);
    QCOMPARE(watcher.boxes.size(), 1);
    QCOMPARE(watcher.boxes.first().text, shown);
    QCOMPARE(watcher.boxes.first().title, ApplicationTitle());
}

KULOMAT_TEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
