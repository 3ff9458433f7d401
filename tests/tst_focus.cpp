// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Disabling the focused control leaves the focus on it, as on a desktop, in
// any container: on the window itself and inside a group box. Tab and
// Backtab still move on from it to the next or previous control that can
// take the focus, and it has the focus again when it is enabled. A control
// that is hidden gives the focus up.
#include "toolkit/application.h"
#include "toolkit/button.h"
#include "toolkit/fonts.h"
#include "toolkit/form.h"
#include "toolkit/groupbox.h"
#include "toolkit/spinedit.h"

#include <QtTest>

#include <memory>

namespace {

// A window with a button, a group box holding a button, a spin edit and a
// second button, and a last button, in this tab order.
struct Window
{
    Window()
        : form(std::make_unique<TForm>(QStringLiteral("Form"), QStringLiteral("focus"), QPoint(10, 10),
                                       QSize(300, 200), Border::Single))
    {
        first = new TButton(QStringLiteral("first"), form.get(), {8, 8, 80, 20}, QStringLiteral("první"),
                            WindowFont(), Qt::black);
        box = new TGroupBox(QStringLiteral("box"), form.get(), {8, 40, 280, 100}, QStringLiteral("skupina"),
                            CaptionFont(), Qt::black);
        inBox = new TButton(QStringLiteral("inBox"), box, {8, 24, 80, 20}, QStringLiteral("uvnitř"), WindowFont(),
                            Qt::black);
        spin = new TCSpinEdit(QStringLiteral("spin"), box, {100, 24, 60, 22}, 10, 1000, 10, 10);
        after = new TButton(QStringLiteral("after"), box, {8, 60, 80, 20}, QStringLiteral("další"), WindowFont(),
                            Qt::black);
        last = new TButton(QStringLiteral("last"), form.get(), {8, 160, 80, 20}, QStringLiteral("poslední"),
                           WindowFont(), Qt::black);
        QWidget::setTabOrder(first, inBox);
        QWidget::setTabOrder(inBox, spin);
        QWidget::setTabOrder(spin, after);
        QWidget::setTabOrder(after, last);
    }

    std::unique_ptr<TForm> form;
    TButton *first;
    TGroupBox *box;
    TButton *inBox;
    TCSpinEdit *spin;
    TButton *after;
    TButton *last;
};

QString FocusName()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

} // namespace

class FocusTest : public QObject
{
    Q_OBJECT

private slots:
    void disabledControlKeepsFocusAndTabMovesOn_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("next");
        QTest::newRow("button in a group box, Tab") << "inBox" << true << "spin";
        QTest::newRow("button in a group box, Backtab") << "inBox" << false << "first";
        QTest::newRow("spin edit in a group box, Tab") << "spin" << true << "after";
        QTest::newRow("spin edit in a group box, Backtab") << "spin" << false << "inBox";
        QTest::newRow("button on the window, Tab") << "first" << true << "inBox";
        QTest::newRow("button on the window, Backtab") << "last" << false << "after";
    }
    void disabledControlKeepsFocusAndTabMovesOn()
    {
        QFETCH(QString, control);
        QFETCH(bool, forward);
        QFETCH(QString, next);
        Window w;
        w.form->show();
        QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
        auto *focused = w.form->findChild<QWidget *>(control);
        focused->setFocus();
        QCOMPARE(FocusName(), control);

        focused->setEnabled(false);
        QCoreApplication::processEvents();
        QCOMPARE(FocusName(), control);
        focused->setEnabled(true);
        QCOMPARE(FocusName(), control);

        // A key from the keyboard arrives through the window.
        focused->setEnabled(false);
        QTest::keyClick(w.form->windowHandle(), forward ? Qt::Key_Tab : Qt::Key_Backtab,
                        forward ? Qt::NoModifier : Qt::ShiftModifier);
        QCOMPARE(FocusName(), next);
    }

    void hiddenControlGivesTheFocusUp()
    {
        Window w;
        w.form->show();
        QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
        w.inBox->setFocus();
        w.inBox->setEnabled(false);
        QCOMPARE(FocusName(), QStringLiteral("inBox"));
        w.inBox->hide();
        QCOMPARE(FocusName(), QStringLiteral("spin"));
    }
};

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    FocusTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_focus.moc"
