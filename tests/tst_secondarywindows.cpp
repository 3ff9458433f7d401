// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The three secondary windows: the prize table, the game information and the
// about box. Where they come up, what they show, which clicks hide them, and
// that the about box holds every other window while it is up.

#include "testsupport.h"

#include "windows/prizetablepicture.h"
#include "windows/sourcepicture.h"
#include "toolkit/colors.h"
#include "toolkit/fonts.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QWindow>

namespace {

// A point that stands for the middle of the control in the tables.
const QPoint kCentre(-1, -1);

// The window itself or one of its controls, by name.
QWidget *Control(TForm *window, const QString &name)
{
    // findChild looks only among descendants, so the window's own name has to be compared first. A
    // name that nothing carries gives null, which the tests check before they use the result.
    if (window->objectName() == name)
        return window;
    return window->findChild<QWidget *>(name);
}

// A point in the control, whose window is shown: labels measure their texts then.
QPoint PointIn(QWidget *control, QPoint pos)
{
    // The marker is compared exactly, so (-1, -1) can't serve as a real position. The centre
    // follows from the control's present size: a picture of 201 x 153 gives (100, 76).
    return pos == kCentre ? control->rect().center() : pos;
}

// Clicks as the player does, through the window system, so that a window
// held by a modal one does not get the click.
void ClickAt(QWidget *control, QPoint pos)
{
    // The click is sent to the native window handle, which takes positions in window coordinates,
    // hence the mapping. The handle exists only once the window has been created on the desktop,
    // so callers show the window first.
    QWidget *window = control->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control->mapTo(window, pos));
}

// The widget a click at pos on control really lands on.
QWidget *HitAt(QWidget *control, QPoint pos)
{
    // childAt passes over hidden children and gives null on bare ground, where the window itself
    // gets the click. A point over the hidden prize table picture therefore counts as the window.
    QWidget *window = control->window();
    QWidget *hit = window->childAt(control->mapTo(window, pos));
    return hit ? hit : window;
}

// Counts how often one window is shown. It has to be made before the first opening, or that
// showing is missed. The filter sits on the window alone, so showing a child does not count.
class ShowCounter : public QObject
{
public:
    explicit ShowCounter(QWidget *window) { window->installEventFilter(this); }
    int shows = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        // False lets the event go on to the window; true would swallow it, and the window would
        // behave differently while it is being counted.
        return false;
    }
};

// Counts top-level windows of that name that are on the screen now. A second instance of a window,
// opened beside the first, would give 2 even though neither one was shown twice.
int VisibleWindowsNamed(const QString &name)
{
    int count = 0;
    // The comparison and the visibility test are joined to a bool before the addition, so a widget
    // adds 1 or 0.
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += widget->objectName() == name && widget->isVisible();
    return count;
}

// What the main window shows: every control's place, visibility and state.
QStringList MainWindowState()
{
    const auto describe = [](QWidget *widget, bool visible) {
        const QRect place = widget->geometry();
        return QStringLiteral("%1 %2 %3 %4,%5,%6,%7")
            .arg(widget->objectName())
            .arg(visible)
            .arg(widget->isEnabled())
            .arg(place.x())
            .arg(place.y())
            .arg(place.width())
            .arg(place.height());
    };
    QStringList state{describe(Form1, Form1->isVisible())};
    const QList<QWidget *> controls = Form1->findChildren<QWidget *>();
    // The small windows belong to the main window but are none of its controls.
    for (QWidget *control : controls)
        if (!control->isWindow())
            state << describe(control, control->isVisibleTo(Form1));
    return state;
}

QImage Rgb(const QImage &image)
{
    // Images of different pixel formats do not compare equal even if they look the same. A grabbed
    // widget and a drawn picture are both brought to this format, so that only colours and size
    // decide.
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestSecondaryWindows : public QObject
{
    Q_OBJECT

private:
    // Made anew in init() and destroyed in cleanup(). Qt Test calls both around each data row, so
    // places, contents and visibility from one row are not carried into the next by this session.
    std::unique_ptr<Session> session;

    // Opens a window the way the main window does and runs whileUp while it
    // is shown; the about box is closed afterwards if whileUp left it up.
    void open(TForm *window, const std::function<void()> &whileUp)
    {
        // Form3 and Form2 stay up after the button's handler returns, so whileUp can simply run
        // next. SpeedButton2 brings up the text of the prize table; tests that want the picture
        // press SpeedButton1 themselves.
        if (window == Form3) {
            Form1->SpeedButton2Click();
            whileUp();
        } else if (window == Form2) {
            Form1->SpeedButton4Click();
            whileUp();
        } else {
            // Button3Click does not return while the about box is up, so whileUp has to run from
            // inside that call. The watcher must be in place before the click, as nothing after
            // the click is reached until the box is closed.
            BoxAnswerer watcher;
            bool seen = false;
            watcher.onModal = [&](QWidget *modal) {
                seen = modal == Form4;
                whileUp();
            };
            Form1->Button3Click();
            // If no modal window comes up, whileUp never runs and seen stays false. The failure
            // then shows here and not only in values the caller's lambda left unset.
            QVERIFY(seen);
        }
    }

private slots:
    void init() { session = std::make_unique<Session>(); }
    void cleanup() { session.reset(); }

    void secondaryWindowsStartHidden()
    {
        QVERIFY(Form3->isHidden());
        // isHidden() tells whether the control itself is hidden, whatever its window does. So the
        // picture is hidden and the text is not, although neither can be seen yet: the first
        // opening by itself would show the text.
        QVERIFY(Form3->Image1->isHidden());
        QVERIFY(!Form3->Label1->isHidden());
        QVERIFY(Form2->isHidden());
        QVERIFY(Form2->GroupBox1->isHidden());
        QVERIFY(Form4->isHidden());

        // Its creation handler closes the about box; for a hidden window that
        // changes nothing and opens no loop.
        const QRect place = Form4->geometry();
        Form4->FormCreate();
        QVERIFY(Form4->isHidden());
        QCOMPARE(Form4->geometry(), place);
        QVERIFY(!Form4->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(!TApplication::instance()->endRequested());
    }

    // Each small window belongs to the main window as the window system sees
    // it: a window of its own whose parent is the main window, and once shown
    // transient for the main window's native window (WM_TRANSIENT_FOR on X11,
    // xdg_toplevel.set_parent on Wayland), so that no desktop raises the main
    // window over it. It carries the program's icon.
    void smallWindowsBelongToMainWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("prize table") << "Form3";
        QTest::newRow("game information") << "Form2";
        QTest::newRow("about") << "Form4";
    }

    void smallWindowsBelongToMainWindow()
    {
        QFETCH(QString, window);
        TForm *form = FormNamed(window);
        QVERIFY(form->isWindow());
        QCOMPARE(form->parentWidget(), Form1);
        Form1->show();
        const QImage icon = Form1->windowIcon().pixmap(32, 32).toImage();
        QVERIFY(!icon.isNull());
        QWindow *transientParent = nullptr;
        QImage shownIcon;
        open(form, [&] {
            transientParent = form->windowHandle()->transientParent();
            shownIcon = form->windowHandle()->icon().pixmap(32, 32).toImage();
        });
        QCOMPARE(transientParent, Form1->windowHandle());
        QCOMPARE(shownIcon, icon);
    }

    // The framed windows cannot grow, and say so to the window system: no
    // maximize button among their flags, and the native window's smallest
    // and largest size both its client size, which desktops read as a window
    // that offers no maximizing.
    void framedWindowsOfferNoMaximizing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("clientSize");
        QTest::newRow("main window") << "Form1" << QSize(524, 366);
        QTest::newRow("prize table") << "Form3" << QSize(489, 226);
    }

    void framedWindowsOfferNoMaximizing()
    {
        QFETCH(QString, window);
        QFETCH(QSize, clientSize);
        TForm *form = FormNamed(window);
        if (form == Form3)
            Form1->SpeedButton2Click();
        else
            form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QWindow *native = form->windowHandle();
        QVERIFY(!(native->flags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(native->flags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(native->minimumSize(), clientSize);
        QCOMPARE(native->maximumSize(), clientSize);
    }

    void firstShowingPlacesWindow_data()
    {
        // The place is the top-left corner of the frame, while clientSize leaves the frame out.
        // That is why the test reads both rectangles of the window.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QSize>("clientSize");
        QTest::addColumn<bool>("framed");
        QTest::newRow("prize table") << "Form3" << "tabulka výher" << QPoint(1, 97) << QSize(489, 226) << true;
        QTest::newRow("game information") << "Form2" << "o hře" << QPoint(248, 96) << QSize(428, 109) << false;
        QTest::newRow("about") << "Form4" << "techinfo" << QPoint(491, 101) << QSize(423, 227) << false;
    }

    void firstShowingPlacesWindow()
    {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QPoint, place);
        QFETCH(QSize, clientSize);
        QFETCH(bool, framed);
        TForm *form = FormNamed(window);
        QRect outer;
        QRect client;
        bool visible = false;
        // Read while the window is up, since the about box is closed again by the time open()
        // returns.
        open(form, [&] {
            visible = form->isVisible();
            outer = form->frameGeometry();
            client = form->geometry();
        });
        QVERIFY(visible);
        QCOMPARE(outer.topLeft(), place);
        QCOMPARE(client.size(), clientSize);
        // A window without a frame has the same outer and inner rectangle, so inequality stands
        // for a frame. Only the prize table is expected to have one.
        QCOMPARE(outer != client, framed);
        QCOMPARE(form->windowTitle(), caption);
        // Equal smallest and largest sizes mean that the player can't resize the window.
        QCOMPARE(form->minimumSize(), form->maximumSize());
    }

    void prizeTableShowsTextOrPicture()
    {
        QVERIFY(Form3->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(Form3->windowFlags() & Qt::WindowMaximizeButtonHint));

        Form1->SpeedButton2Click();
        QVERIFY(Form3->isVisible());
        QVERIFY(Form3->Label1->isVisible());
        QVERIFY(!Form3->Image1->isVisible());
        QCOMPARE(Form3->Label1->text(), QStringLiteral("1:10 > 9x"));
        // This size leaves the frame out. Once the picture has been shown the checks turn to
        // frameGeometry(), which includes it, because there the outer size of 496 x 253 is what
        // must hold.
        QCOMPARE(Form3->size(), QSize(489, 226));

        Form1->SpeedButton1Click();
        QVERIFY(Form3->Image1->isVisible());
        QVERIFY(!Form3->Label1->isVisible());
        QCOMPARE(Form3->frameGeometry(), QRect(QPoint(1, 97), QSize(496, 253)));
        // The top-left 489 x 225 pixels of the picture, unscaled.
        QCOMPARE(Rgb(Form3->Image1->grab().toImage()), Rgb(DrawPrizeTablePicture().copy(0, 0, 489, 225)));

        // The text after the picture: the window keeps the picture's size.
        Form1->SpeedButton2Click();
        QVERIFY(Form3->Label1->isVisible());
        QVERIFY(!Form3->Image1->isVisible());
        QCOMPARE(Form3->frameGeometry(), QRect(QPoint(1, 97), QSize(496, 253)));
    }

    // The counterpart of prizeTableShowsTextOrPicture() with the buttons in the other order. The
    // outer rectangle must come out the same whether the picture opens the window or replaces the
    // text in it.
    void pictureFirstGetsOuterSize()
    {
        // Not shown before, so the frame is not known when the size is set.
        Form1->SpeedButton1Click();
        QCOMPARE(Form3->frameGeometry(), QRect(QPoint(1, 97), QSize(496, 253)));
        Form1->SpeedButton2Click();
        QCOMPARE(Form3->frameGeometry().size(), QSize(496, 253));
        QVERIFY(Form3->Label1->isVisible());
        QVERIFY(!Form3->Image1->isVisible());
    }

    void pressWhileOpenSwitchesContentWithoutReopening_data()
    {
        QTest::addColumn<QString>("presses");   // speed buttons by number, in order
        QTest::addColumn<QString>("window");
        // "21" presses SpeedButton2 and then SpeedButton1, so the text opens the window and the
        // picture takes its place.
        QTest::newRow("table: text, then picture") << "21" << "Form3";
        QTest::newRow("table: picture, then text") << "12" << "Form3";
        QTest::newRow("table: picture, text, picture") << "121" << "Form3";
        QTest::newRow("table: text twice") << "22" << "Form3";
        QTest::newRow("information twice") << "44" << "Form2";
    }

    void pressWhileOpenSwitchesContentWithoutReopening()
    {
        QFETCH(QString, presses);
        QFETCH(QString, window);
        TForm *form = FormNamed(window);
        // Installed before the first press, so the opening itself counts as the one showing that
        // is expected at the end.
        ShowCounter counter(form);
        // Maps the digits used in the rows to buttons. A digit that is not listed here would look
        // up a null button, so a new row with another digit needs an entry too.
        const QHash<QChar, TSpeedButton *> buttons{{QLatin1Char('1'), Form1->SpeedButton1},
                                                  {QLatin1Char('2'), Form1->SpeedButton2},
                                                  {QLatin1Char('4'), Form1->SpeedButton4}};
        QPoint place;
        for (QChar press : presses) {
            buttons.value(press)->click();
            // Keeps the place from the first press only. A point of (0, 0) counts as not yet set,
            // which works because these windows open elsewhere, at (1, 97) and (248, 96).
            if (place.isNull())
                place = form->frameGeometry().topLeft();
        }
        // Hiding the window and showing it again between presses would give 2 here, even if it
        // looked the same afterwards.
        QCOMPARE(counter.shows, 1);
        QCOMPARE(VisibleWindowsNamed(window), 1);
        QCOMPARE(form->frameGeometry().topLeft(), place);
        // The last press alone decides the content: "121" must end with the picture visible and
        // the text not.
        const QChar last = presses.back();
        if (form == Form3) {
            QCOMPARE(Form3->Image1->isVisible(), last == QLatin1Char('1'));
            QCOMPARE(Form3->Label1->isVisible(), last == QLatin1Char('2'));
        } else {
            QVERIFY(Form2->GroupBox1->isVisible());
        }
    }

    void hidingKeepsPlaceSizeAndContent()
    {
        Form1->SpeedButton1Click();
        // Moved away from its first place (1, 97), so that reopening at the default place can't be
        // taken for keeping the player's place.
        Form3->move(40, 50);
        ClickAt(Form3->Image1, {100, 100});
        QVERIFY(Form3->isHidden());
        // The window is hidden now, so isVisible() would be false for both controls. isVisibleTo()
        // answers whether the control would show if the window did, which is the content being
        // kept.
        QVERIFY(Form3->Image1->isVisibleTo(Form3));
        QVERIFY(!Form3->Label1->isVisibleTo(Form3));

        Form1->SpeedButton1Click();
        QCOMPARE(Form3->frameGeometry(), QRect(40, 50, 496, 253));

        Form1->SpeedButton4Click();
        Form2->move(60, 70);
        // Closed by a close request, where the prize table above was closed by a click, so both
        // ways of hiding are covered.
        Form2->close();
        QVERIFY(Form2->isHidden());
        QVERIFY(Form2->GroupBox1->isVisibleTo(Form2));
        Form1->SpeedButton4Click();
        // This window has no frame, so its outer size is the plain client size of 428 x 109.
        QCOMPARE(Form2->frameGeometry(), QRect(60, 70, 428, 109));
    }

    // A click closes a small window only where it is bare, or on the prize
    // table's picture; a click on a text or picture of the about window, a
    // text of "o hře" or the line "1:10 > 9x" leaves it up. Closing one never
    // ends the program.
    void clickIntoASmallWindow_data()
    {
        QTest::addColumn<QString>("window");   // "Form3 text", "Form3 picture", "Form2" or "Form4"
        QTest::addColumn<QString>("target");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<bool>("closes");
        const QString text = QStringLiteral("Form3 text");
        const QString picture = QStringLiteral("Form3 picture");
        QTest::newRow("prize table, text: on the line") << text << "Label1" << kCentre << false;
        QTest::newRow("prize table, text: bare corner") << text << "Form3" << QPoint(10, 10) << true;
        // The picture would cover (300, 150) with its 489 x 225 pixels, but while the text shows
        // it is hidden and the click must reach the window.
        QTest::newRow("prize table, text: where the picture lies hidden") << text << "Form3" << QPoint(300, 150) << true;
        QTest::newRow("prize table, picture: middle") << picture << "Image1" << QPoint(100, 100) << true;
        // The picture is 489 x 225, so (488, 224) is its last pixel. In the next row y = 225 is
        // the first line below it and belongs to the window.
        QTest::newRow("prize table, picture: last pixel") << picture << "Image1" << QPoint(488, 224) << true;
        QTest::newRow("prize table, picture: row below it") << picture << "Form3" << QPoint(10, 225) << true;

        const QString info = QStringLiteral("Form2");
        for (const char *label : {"Label10", "Label12", "Label9", "Label11", "Label13", "Label14", "Label1", "Label2"})
            QTest::addRow("o hře, text %s", label) << info << label << kCentre << false;
        // The captions end before x = 52 and the addresses begin at x = 56, so 54 falls in the gap
        // between them. In the next row y = 34 lies just above the line that begins at 36.
        QTest::newRow("o hře, box: between caption and address") << info << "GroupBox1" << QPoint(54, 25) << true;
        QTest::newRow("o hře, box: between two lines") << info << "GroupBox1" << QPoint(100, 34) << true;
        QTest::newRow("o hře, box: right of the addresses") << info << "GroupBox1" << QPoint(345, 60) << true;
        QTest::newRow("o hře, box: frame") << info << "GroupBox1" << QPoint(1, 50) << true;
        // The caption of a group box is painted by the box and is no child label, so the box is
        // the target and the click closes the window, unlike a click on the labels inside.
        QTest::newRow("o hře, box: caption") << info << "GroupBox1" << QPoint(20, 3) << true;
        // The box covers x from 33 to 393 and y from 8 to 96. Both (5, 5) and (420, 104) lie
        // outside it but within the window's 428 x 109.
        QTest::newRow("o hře, window: top left margin") << info << "Form2" << QPoint(5, 5) << true;
        QTest::newRow("o hře, window: bottom right margin") << info << "Form2" << QPoint(420, 104) << true;

        const QString about = QStringLiteral("Form4");
        for (const char *label : {"Label1", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10",
                                  "Label11", "Label12"})
            QTest::addRow("about, text %s", label) << about << label << kCentre << false;
        QTest::newRow("about, picture") << about << "Image1" << kCentre << false;
        // The picture control is 201 wide but shows the drawing only in its first 197 columns.
        // Column 199 looks bare, yet it belongs to the control and so does not close the window.
        QTest::newRow("about, strip right of the picture") << about << "Image1" << QPoint(199, 20) << false;
        QTest::newRow("about, rule") << about << "GroupBox1" << kCentre << false;
        QTest::newRow("about, bare: top left") << about << "Form4" << QPoint(10, 10) << true;
        // The picture ends at x = 200 and the texts begin at 208, so 204 is bare window.
        QTest::newRow("about, bare: between picture and texts") << about << "Form4" << QPoint(204, 100) << true;
        QTest::newRow("about, bare: under the texts") << about << "Form4" << QPoint(300, 210) << true;
    }

    void clickIntoASmallWindow()
    {
        QFETCH(QString, window);
        QFETCH(QString, target);
        QFETCH(QPoint, pos);
        QFETCH(bool, closes);
        // The part before the first space names the window: "Form3 picture" gives "Form3", and
        // "Form2" without a space stays whole.
        TForm *form = FormNamed(window.section(QLatin1Char(' '), 0, 0));
        QWidget *control = Control(form, target);
        QVERIFY(control);
        QWidget *hit = nullptr;
        bool upAfterClick = false;
        // Clicked while the window is up: the about window holds the program
        // meanwhile.
        const auto click = [&] {
            // The centre is worked out only now, with the window up, because a label's size may
            // change when it is shown. The hit is read before the click, as the click may hide the
            // window.
            pos = PointIn(control, pos);
            hit = HitAt(control, pos);
            ClickAt(control, pos);
            upAfterClick = form->isVisible();
        };
        // open() would bring up the prize table with its text, so the picture rows use the other
        // button.
        if (window == QLatin1String("Form3 picture")) {
            Form1->SpeedButton1Click();
            click();
        } else {
            open(form, click);
        }

        // Makes sure that the position really lies on the control the row names. Without this a
        // shifted layout could let a row pass because the click landed on something else.
        QCOMPARE(hit, control);
        QCOMPARE(upAfterClick, !closes);
        // Holds for rows that leave the box up as well: open() has it closed after the lambda, and
        // its modal hold must be gone by then.
        if (form == Form4) {
            QVERIFY(Form4->isHidden());
            QVERIFY(!Form4->isModal());
        }
        QVERIFY(!TApplication::instance()->endRequested());
    }

    // A window shown again under the pointer right after a click closed it:
    // the next click there comes within the double-click time of the one
    // before, and Qt delivers its press as a double click. It closes the
    // window all the same.
    void clickSoonAfterTheOneThatClosedTheWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QPoint>("pos");
        QTest::newRow("about, bare") << "Form4" << "Form4" << QPoint(300, 200);
        QTest::newRow("o hře, window margin") << "Form2" << "Form2" << QPoint(5, 5);
        QTest::newRow("o hře, box") << "Form2" << "GroupBox1" << QPoint(100, 34);
    }

    void clickSoonAfterTheOneThatClosedTheWindow()
    {
        QFETCH(QString, window);
        QFETCH(QString, target);
        QFETCH(QPoint, pos);
        TForm *form = FormNamed(window);
        QWidget *control = Control(form, target);
        QVERIFY(control);
        for (int click = 1; click <= 2; ++click) {
            bool hidden = false;
            open(form, [&] {
                ClickAt(control, pos);
                hidden = form->isHidden();
            });
            QVERIFY2(hidden, qPrintable(QStringLiteral("click %1 left the window up").arg(click)));
            // QTest keeps its clicks a double-click time apart; the player's
            // second click comes at once.
            QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
        }
        QVERIFY(!TApplication::instance()->endRequested());
    }

    void hidingNeverEndsProgram_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("byDesktop");   // close request instead of a click
        QTest::addColumn<QPoint>("bare");
        // The point is used by the click rows only; the close request rows leave it at its
        // default.
        QTest::newRow("prize table, click") << "Form3" << false << QPoint(10, 10);
        QTest::newRow("prize table, close box") << "Form3" << true << QPoint();
        QTest::newRow("game information, click") << "Form2" << false << QPoint(5, 5);
        QTest::newRow("game information, close request") << "Form2" << true << QPoint();
        QTest::newRow("about, click") << "Form4" << false << QPoint(10, 10);
        QTest::newRow("about, close request") << "Form4" << true << QPoint();
    }

    void hidingNeverEndsProgram()
    {
        QFETCH(QString, window);
        QFETCH(bool, byDesktop);
        QFETCH(QPoint, bare);
        TForm *form = FormNamed(window);
        Form1->show();
        // Taken with the main window shown and before the other window opens, so the comparison at
        // the end reveals any control that moved, vanished or changed its enabled state.
        const QStringList before = MainWindowState();
        bool hidden = false;
        open(form, [&] {
            if (byDesktop)
                form->close();
            else
                ClickAt(form, bare);
            // Has to be read inside the lambda. open() closes an about box that is still up, so a
            // later look alone could not tell whether the click or close request had worked.
            hidden = form->isHidden();
        });
        QVERIFY(hidden);
        QVERIFY(form->isHidden());
        QVERIFY(!TApplication::instance()->endRequested());
        QCOMPARE(MainWindowState(), before);
    }

    void aboutWindowHoldsTheOthers()
    {
        Form1->show();
        Form1->SpeedButton2Click();
        Form1->SpeedButton4Click();
        // Becomes true only after open() has come back. The lambda copies it while the box is up,
        // and false there shows that the call was still waiting. The copy starts as true, so a
        // lambda that never ran fails the check.
        bool returned = false;
        bool returnedWhileUp = true;
        QWidget *modal = nullptr;
        bool form3Up = false;
        bool form2Up = false;
        bool button4Enabled = false;
        bool upAfterKeys = false;
        open(Form4, [&] {
            returnedWhileUp = returned;
            modal = QApplication::activeModalWidget();
            // These three clicks would have an effect if they arrived: Button4 goes disabled and
            // the two windows hide. Still enabled and still visible afterwards means that the
            // modal box kept them out.
            ClickAt(Form1->Button4, Form1->Button4->rect().center());
            ClickAt(Form3, {10, 10});
            ClickAt(Form2, {5, 5});
            button4Enabled = Form1->Button4->isEnabled();
            form3Up = Form3->isVisible();
            form2Up = Form2->isVisible();
            // The about box has no key of its own.
            QTest::keyClick(Form4->windowHandle(), Qt::Key_Escape);
            QTest::keyClick(Form4->windowHandle(), Qt::Key_Return);
            upAfterKeys = Form4->isVisible();
        });
        returned = true;
        QVERIFY(!returnedWhileUp);
        QCOMPARE(modal, Form4);
        QVERIFY(button4Enabled);
        QVERIFY(form3Up);
        QVERIFY(form2Up);
        QVERIFY(upAfterKeys);
        QVERIFY(Form4->isHidden());

        // Once it is closed the same clicks reach the windows again.
        ClickAt(Form1->Button4, Form1->Button4->rect().center());
        // Shows that the points used above were good ones. If the clicks had simply missed their
        // targets, the checks made under the modal box would have passed without proving anything.
        QVERIFY(!Form1->Button4->isEnabled());
        ClickAt(Form3, {10, 10});
        QVERIFY(Form3->isHidden());
        ClickAt(Form2, {5, 5});
        QVERIFY(Form2->isHidden());
    }

    void enterOpensAboutWindow_data()
    {
        QTest::addColumn<bool>("onBoard");
        QTest::addColumn<bool>("keypad");
        QTest::newRow("right after start") << false << false;
        QTest::newRow("focus on a board box") << true << false;
        QTest::newRow("keypad Enter on a board box") << true << true;
    }

    void enterOpensAboutWindow()
    {
        QFETCH(bool, onBoard);
        QFETCH(bool, keypad);
        Form1->show();
        Form1->activateWindow();
        // Keyboard focus and key events depend on the window being active, so neither can be
        // relied on before the desktop has activated it.
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QWidget *focus = Form1->Button3;
        QVERIFY(Form1->Button3->isDefault());
        if (onBoard) {
            Form1->Button5Click();
            focus = Form1->CheckBox(1);
            focus->setFocus();
        }
        // Confirms where the key will go. If the board box had not taken the focus, the rows for
        // it would only repeat the first one.
        QCOMPARE(QApplication::focusWidget(), focus);

        // Set up before the key is sent, because the key press opens the modal box and does not
        // return until the box is closed.
        BoxAnswerer watcher;
        QWidget *modal = nullptr;
        watcher.onModal = [&](QWidget *up) { modal = up; };
        // Qt reports the two keys with different codes, Key_Enter on the keypad and Key_Return on
        // the main keys, so handling one does not cover the other.
        if (keypad)
            QTest::keyClick(Form1->windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
        else
            QTest::keyClick(Form1->windowHandle(), Qt::Key_Return);
        QCOMPARE(modal, Form4);
        QVERIFY(Form4->isHidden());
        // Enter must go to the default button and leave the focused box as it was, not tick it.
        if (onBoard)
            QVERIFY(!Form1->CheckBox(1)->isChecked());
    }

    void labelsShowTheirWholeText_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("prize table") << "Form3";
        QTest::newRow("game information") << "Form2";
        QTest::newRow("about") << "Form4";
    }

    void labelsShowTheirWholeText()
    {
        QFETCH(QString, window);
        TForm *form = FormNamed(window);
        // The checks stand inside the lambda because sizes count only while the window is shown. A
        // failed one ends the lambda, marks the test as failed and lets open() finish and close
        // the about box.
        open(form, [&] {
            QList<TLabel *> shown;
            const QList<TLabel *> labels = form->findChildren<TLabel *>();
            for (TLabel *label : labels) {
                // A label without text has nothing to measure, but it must be hidden, since a
                // visible empty one could still take clicks.
                if (label->text().isEmpty()) {
                    QVERIFY(label->isHidden());
                    continue;
                }
                const QFontMetrics metrics(label->font());
                const QWidget *parent = label->parentWidget();
                const QString name = label->objectName();
                // Measured with the label's own font, as fonts differ between labels. A label
                // narrower than its text's advance or lower than a line would cut the text off.
                QVERIFY2(label->width() >= metrics.horizontalAdvance(label->text()), qPrintable(name));
                QVERIFY2(label->height() >= metrics.height(), qPrintable(name));
                // Inside the parent, and inside a group box's frame.
                const int inset = qobject_cast<const TGroupBox *>(parent) ? 3 : 0;
                // The top edge is not drawn in, only the sides and the bottom. For the box of 361
                // x 89 a label may use x from 3 to 357 and y from 0 to 85.
                QVERIFY2(parent->rect().adjusted(inset, 0, -inset, -inset).contains(label->geometry()),
                         qPrintable(name));
                // Hidden labels that have a text are still measured above but left out of the
                // overlap check, as they cover nothing. Below, only labels with the same parent
                // are compared, because a geometry counts from its parent's corner.
                if (label->isVisibleTo(form))
                    shown << label;
            }
            // No text covers another.
            for (TLabel *a : shown)
                for (TLabel *b : shown)
                    if (a != b && a->parentWidget() == b->parentWidget())
                        QVERIFY2(!a->geometry().intersects(b->geometry()),
                                 qPrintable(a->objectName() + QLatin1Char('/') + b->objectName()));
        });
    }

    void controlsSitWhereTheLayoutPutsThem_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QSize>("size");   // invalid: sized to its text
        QTest::addColumn<QFont>("font");
        const QFont window = WindowFont();
        const QFont contact = Verdana(13);
        QTest::newRow("table line") << "Form3" << "Label1" << QPoint(200, 40) << QSize() << window;
        QTest::newRow("table picture") << "Form3" << "Image1" << QPoint(0, 0) << QSize(489, 225) << window;
        QTest::newRow("info box") << "Form2" << "GroupBox1" << QPoint(33, 8) << QSize(361, 89) << window;
        QTest::newRow("about name") << "Form4" << "Label1" << QPoint(120, 16) << QSize() << Courier(20, true);
        QTest::newRow("about date") << "Form4" << "Label12" << QPoint(352, 32) << QSize() << window;
        QTest::newRow("about autor") << "Form4" << "Label4" << QPoint(272, 56) << QSize() << contact;
        QTest::newRow("about author") << "Form4" << "Label5" << QPoint(320, 56) << QSize() << contact;
        QTest::newRow("about kontakt") << "Form4" << "Label6" << QPoint(208, 72) << QSize() << contact;
        QTest::newRow("about e-mail") << "Form4" << "Label7" << QPoint(272, 72) << QSize() << contact;
        QTest::newRow("about messenger") << "Form4" << "Label8" << QPoint(272, 88) << QSize() << contact;
        QTest::newRow("about picture") << "Form4" << "Image1" << QPoint(0, 72) << QSize(201, 153) << window;
        QTest::newRow("about rule") << "Form4" << "GroupBox1" << QPoint(208, 112) << QSize(212, 9) << window;
        QTest::newRow("about line 1") << "Form4" << "Label9" << QPoint(208, 128) << QSize() << window;
        QTest::newRow("about line 2") << "Form4" << "Label10" << QPoint(208, 144) << QSize() << window;
        QTest::newRow("about line 3") << "Form4" << "Label11" << QPoint(208, 160) << QSize() << window;
    }

    void controlsSitWhereTheLayoutPutsThem()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QPoint, place);
        QFETCH(QSize, size);
        QFETCH(QFont, font);
        QWidget *widget = Control(FormNamed(window), control);
        QVERIFY(widget);
        // Positions count from the control's parent and are checked without opening the window, so
        // they must be right from creation.
        QCOMPARE(widget->pos(), place);
        // A default QSize is (-1, -1) and not valid, so rows without a size skip this check and
        // leave the size to labelsShowTheirWholeText().
        if (size.isValid())
            QCOMPARE(widget->size(), size);
        // Family, pixel size and weight are compared one by one; a comparison of whole fonts would
        // also fail on attributes the layout does not set out.
        QCOMPARE(widget->font().family(), font.family());
        QCOMPARE(widget->font().pixelSize(), font.pixelSize());
        QCOMPARE(widget->font().bold(), font.bold());
    }

    void gameInfoLines_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("captionText");
        QTest::addColumn<int>("top");
        // The lines stand 16 pixels apart: 20, 36, 52 and 68.
        QTest::newRow("charts") << "Label10" << "Label12" << "info:" << 20;
        QTest::newRow("main page") << "Label9" << "Label11" << "statistika:" << 36;
        QTest::newRow("rules") << "Label13" << "Label14" << "pravidla:" << 52;
        QTest::newRow("results") << "Label1" << "Label2" << "výsledky:" << 68;
    }

    void gameInfoLines()
    {
        QFETCH(QString, caption);
        QFETCH(QString, address);
        QFETCH(QString, captionText);
        QFETCH(int, top);
        Form1->SpeedButton4Click();   // shown: labels measure their texts then
        auto *captionLabel = Form2->GroupBox1->findChild<TLabel *>(caption);
        auto *addressLabel = Form2->GroupBox1->findChild<TLabel *>(address);
        QVERIFY(captionLabel);
        QVERIFY(addressLabel);
        QCOMPARE(captionLabel->text(), captionText);
        // right() is the last column inside a rectangle, so one more gives the edge. The captions
        // differ in width but must all end at 52, which leaves 4 pixels before the addresses at
        // 56.
        QCOMPARE(captionLabel->geometry().right() + 1, 52);
        QCOMPARE(captionLabel->y(), top);
        QCOMPARE(addressLabel->pos(), QPoint(56, top));
        QCOMPARE(addressLabel->fontColor(), clNavy);
        // A whole address on the reserved example domain, shown as plain text only.
        static const QRegularExpression whole(QStringLiteral("^https://www\\.example\\.org/[a-z0-9/]+/$"));
        // The pattern is anchored at both ends and asks for a closing slash, so an address that
        // was cut short or has other text around it fails. The message prints what was found.
        QVERIFY2(whole.match(addressLabel->text()).hasMatch(), qPrintable(addressLabel->text()));
        QCOMPARE(addressLabel->textFormat(), Qt::PlainText);
        QVERIFY(!addressLabel->openExternalLinks());
    }

    void gameInfoAddressesDiffer()
    {
        const QSet<QString> addresses{Form2->Label12->text(), Form2->Label11->text(), Form2->Label14->text(),
                                      Form2->Label2->text()};
        // A set drops duplicates, so 4 is reached only if no two lines show the same address.
        QCOMPARE(addresses.size(), 4);
    }

    void chartsAddressHasGreyBackground()
    {
        Form1->SpeedButton4Click();
        const QImage image = Form2->Label12->grab().toImage();
        // Counts the pixels of exactly the background colour. The letters and their smoothed edges
        // have other colours, so the test asks for more than half of the area and not for the
        // whole.
        qsizetype grey = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                grey += QColor(image.pixel(x, y)) == clActiveBorder;
        QVERIFY(grey > image.width() * image.height() / 2);
        // The other addresses leave the window background.
        QVERIFY(!Form2->Label11->autoFillBackground());
    }

    void aboutPictureShowsSourceTopLeft()
    {
        // show() returns at once, unlike opening the box through Button3Click, so no watcher is
        // needed and the window can be grabbed in the next step.
        Form4->show();
        // The rectangle is the place of Image1 in the window. It is grabbed from the window and
        // not from the control, so that the strip beside the drawing appears with the background
        // behind it.
        const QImage shown = Rgb(Form4->grab(QRect(0, 72, 201, 153)).toImage());
        // The drawing must fill columns 0 to 196 unscaled. The four columns left over, 197 to 200,
        // are checked below for the plain button colour.
        QCOMPARE(shown.copy(0, 0, 197, 153), Rgb(DrawSourcePicture().copy(0, 0, 197, 153)));
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 197; x < 201; ++x)
                QCOMPARE(QColor(shown.pixel(x, y)), clBtnFace());
        Form4->close();
    }

    void cursors_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("shape");
        const int arrow = Qt::ArrowCursor;
        const int hand = Qt::PointingHandCursor;
        QTest::newRow("table window") << "Form3" << "Form3" << arrow;
        QTest::newRow("table line") << "Form3" << "Label1" << arrow;
        QTest::newRow("table picture") << "Form3" << "Image1" << arrow;
        QTest::newRow("info window") << "Form2" << "Form2" << hand;
        QTest::newRow("info box") << "Form2" << "GroupBox1" << hand;
        QTest::newRow("info caption") << "Form2" << "Label10" << hand;
        QTest::newRow("info address") << "Form2" << "Label12" << hand;
        QTest::newRow("about window") << "Form4" << "Form4" << hand;
        QTest::newRow("about text") << "Form4" << "Label9" << hand;
        QTest::newRow("about picture") << "Form4" << "Image1" << hand;
        // The one part of the about window that keeps the arrow; the window and the other controls
        // listed have the hand.
        QTest::newRow("about rule") << "Form4" << "GroupBox1" << arrow;
    }

    void cursors()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(int, shape);
        QWidget *widget = Control(FormNamed(window), control);
        QVERIFY(widget);
        // cursor() gives the parent's cursor for a control that has none of its own, so this
        // checks what the player sees, whether it was set on the control or inherited.
        QCOMPARE(int(widget->cursor().shape()), shape);
    }
};

KULOMAT_TEST_MAIN(TestSecondaryWindows)

#include "tst_secondarywindows.moc"
