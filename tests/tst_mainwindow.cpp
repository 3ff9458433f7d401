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

#include <stdexcept>

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void startUpDisplay();
    void windowIsFixedAndPlaced();
    void controlsSitWhereTheLayoutPutsThem_data();
    void controlsSitWhereTheLayoutPutsThem();
    void familiesFollowTheirFormula();
    void noTextIsClipped();
    void laterControlsLieOnTop_data();
    void laterControlsLieOnTop();
    void overlapsGoToTheLaterControl_data();
    void overlapsGoToTheLaterControl();
    void tabOrderFollowsTheLayout();
    void stakeSpinnerStepsAndRefusesTyping_data();
    void stakeSpinnerStepsAndRefusesTyping();
    void digitChoiceHasTenItemsInTwoColumns();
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
    QTest::addColumn<QString>("container");   // window, or window/group box
    QTest::addColumn<QStringList>("order");   // its controls in the order of the layout

    const auto words = [](const char *names) { return QString::fromLatin1(names).split(QLatin1Char(' ')); };
    QStringList board;
    for (int n = 1; n <= 80; ++n)
        board << QStringLiteral("CheckBox%1").arg(n);
    QStringList strip;
    for (int n = 7; n <= 26; ++n)
        strip << QStringLiteral("Label%1").arg(n);

    QTest::newRow("main window") << QStringLiteral("Form1")
        << words("GroupBox1 Button1 Label4 Label5 Label1 CSpinEdit1 GroupBox2 GroupBox3 Button3 GroupBox7 "
                 "Label29 Label30 Label31 Button4 Button5 Button6 Button7 GroupBox4 Button8 GroupBox5 "
                 "Label34 Label35 Image7 Image8");
    QTest::newRow("1 : 10 panel") << QStringLiteral("Form1/GroupBox1") << words("RadioGroup1 SpeedButton2");
    QTest::newRow("strip") << QStringLiteral("Form1/GroupBox2") << strip;
    QTest::newRow("status box") << QStringLiteral("Form1/GroupBox7")
        << words("Label2 Label3 Label6 Label27 Label28 Image3 Image4 Image1 Image2 Image5 Image6");
    QTest::newRow("Lucky-10 panel") << QStringLiteral("Form1/GroupBox5")
        << board + words("Label32 Label33 SpeedButton1 SpeedButton3 SpeedButton4");
    QTest::newRow("game information") << QStringLiteral("Form2/GroupBox1")
        << words("Label9 Label10 Label11 Label12 Label13 Label14 Label1 Label2");
    QTest::newRow("prize table") << QStringLiteral("Form3") << words("Image1 Label1");
    QTest::newRow("about") << QStringLiteral("Form4")
        << words("Label1 Label2 Label3 Image1 Label4 Label5 Label6 Label7 Label8 GroupBox1 Label9 Label10 Label11 Label12");
}

void MainWindowTest::laterControlsLieOnTop()
{
    // Siblings stack in the order of the layout: each lies above those before it.
    QFETCH(QString, container);
    QFETCH(QStringList, order);
    Session session;
    const QStringList path = container.split(QLatin1Char('/'));
    QWidget *parent = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == path.first())
            parent = window;
    QVERIFY(parent);
    if (path.size() > 1)
        parent = parent->findChild<QWidget *>(path.at(1), Qt::FindDirectChildrenOnly);
    QVERIFY(parent);

    // QObject::children() lists the child widgets from the bottom to the top.
    QStringList stacked;
    for (QObject *child : parent->children())
        if (child->isWidgetType() && order.contains(child->objectName()))
            stacked << child->objectName();
    QCOMPARE(stacked, order);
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
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    QTest::newRow("up") << 10 << int(Qt::Key_Up) << 20;
    QTest::newRow("down") << 500 << int(Qt::Key_Down) << 490;
    QTest::newRow("up at the top") << 1000 << int(Qt::Key_Up) << 1000;
    QTest::newRow("down at the bottom") << 10 << int(Qt::Key_Down) << 10;
    QTest::newRow("digit typed") << 10 << int(Qt::Key_5) << 10;
    QTest::newRow("letter typed") << 10 << int(Qt::Key_A) << 10;
    QTest::newRow("backspace") << 100 << int(Qt::Key_Backspace) << 100;
    QTest::newRow("page up") << 10 << int(Qt::Key_PageUp) << 10;
}

void MainWindowTest::stakeSpinnerStepsAndRefusesTyping()
{
    // Only the arrows and Up/Down change the stake, by 10, clamped to 10..1000.
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, expected);
    Session session;
    TForm1 *f = session.main();
    f->Button4->click();
    f->CSpinEdit1->setValue(start);
    QCOMPARE(GameState.sazka, start == 10 ? 0 : start);   // changes only when the value changes
    QTest::keyClick(f->CSpinEdit1, Qt::Key(key), Qt::NoModifier);
    QCOMPARE(f->CSpinEdit1->value(), expected);
    QCOMPARE(f->CSpinEdit1->text(), QString::number(expected));
    if (expected != start)
        QCOMPARE(GameState.sazka, expected);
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

void MainWindowTest::farewellShowsOnceThenEndIsRequested()
{
    // "Konec": the farewell box owned by the main window, then the end is
    // requested; a box opened after that is not shown to the player.
    Session session;
    TForm1 *f = session.main();
    f->show();
    BoxAnswerer watcher;
    bool mainBlocked = false;
    watcher.onModal = [&](QWidget *) { mainBlocked = QApplication::activeModalWidget() != f; };
    f->Button1->click();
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
