// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A long random game played on the main window through its own input: mouse
// clicks and keys chosen by a seeded generator, every message box answered as
// it comes, and the whole state checked after every step.
//
// KULOMAT_STRESS_SEED picks the game (default 290705), KULOMAT_STRESS_STEPS its
// length (default 20000). A failure names the seed and the step; running the
// same seed with at least that many steps replays it exactly.
//
// The balance is left to the game: when it has fallen below 10, the next draw
// request says farewell and asks to end, as it does for a player. The test then
// starts a fresh session and plays on. Session k draws from the game's own
// generator seeded with seed + k; the actions come from a separate generator
// seeded with the seed.

#include "testsupport.h"

#include "rules/payout.h"
#include "toolkit/colors.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSpinBox>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <set>

using namespace Qt::StringLiterals;

namespace {

constexpr std::uint32_t kDefaultSeed = 290705;
constexpr qulonglong kDefaultSteps = 20000;

// A whole number from the environment, or the fallback when the variable is unset.
bool NumberFromEnvironment(const char *name, qulonglong fallback, qulonglong *value)
{
    if (!qEnvironmentVariableIsSet(name)) {
        *value = fallback;
        return true;
    }
    bool ok = false;
    *value = qEnvironmentVariable(name).trimmed().toULongLong(&ok);
    return ok;
}

// QTest warns about every click that no widget accepts: a click on a disabled
// button, or on a text of a secondary window. Those are clicks a player makes
// too. The offscreen platform warns each time a window is shown or raised. Both
// are dropped so that a long run does not flood the log.
QtMessageHandler previousHandler = nullptr;

void DropExpectedWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg
        && ((message.startsWith(QLatin1String("Mouse event \""))
             && message.endsWith(QLatin1String("not accepted by receiving widget")))
            || message.startsWith(QLatin1String("This plugin does not support "))))
        return;
    previousHandler(type, context, message);
}

// A random choice of 0 .. n-1.
using Pick = std::function<int(int)>;

// The deepest visible child of w under p, or w itself: where the window
// system delivers a click at p.
QWidget *WidgetAt(QWidget *w, QPoint p)
{
    QWidget *under = w->childAt(p);
    return under ? under : w;
}

// A random point of the area of w, on its bare surface only if asked. QTest
// clicks the centre of a widget when given the point (0, 0), so points that
// lie at the top-left corner of the widget under them are never picked.
QPoint RandomPoint(QWidget *w, const QRect &area, const Pick &pick, bool bare = false)
{
    for (;;) {
        const QPoint p(area.left() + pick(area.width()), area.top() + pick(area.height()));
        QWidget *target = WidgetAt(w, p);
        if (!target->mapFrom(w, p).isNull() && (!bare || target == w))
            return p;
    }
}

QPoint RandomPoint(QWidget *w, const Pick &pick, bool bare = false)
{
    return RandomPoint(w, w->rect(), pick, bare);
}

// Clicks the point p of widget w where the window system would deliver it.
void ClickAt(QWidget *w, QPoint p)
{
    QWidget *target = WidgetAt(w, p);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(w, p));
}

TImage *MoodImage(TForm1 *f, int number)
{
    const std::array<TImage *, 6> images = {f->Image1, f->Image2, f->Image3, f->Image4, f->Image5, f->Image6};
    return images.at(static_cast<size_t>(number - 1));
}

// The mood picture a "1 : 10" round leaves: the upper row for a win, the lower
// one for a loss; in each row one picture for 1 to 5, 6 to 10 and 11 or more
// won or lost rounds.
int ExpectedMood(bool won, int count)
{
    const int bucket = count <= 5 ? 0 : count <= 10 ? 1 : 2;
    const int upper[3] = {3, 1, 5};
    const int lower[3] = {4, 2, 6};
    return won ? upper[bucket] : lower[bucket];
}

// What the test believes the game is in; compared with the real state after
// every step.
struct Model
{
    int hra = 0;
    int panel = 0;                 // 0 none, 1 the digits of "1 : 10", 2 the number board
    bool playableChosen = false;   // "1 : 10" or "Šťastných 10" pressed in this session
    std::array<bool, 81> ticked{}; // by number 1..80
    int tickedCount = 0;
    int stake = 10;
    long long rounds = 0;
    int mood = 0;                  // the picture the last "1 : 10" round left, 0 before the first
};

// What one step is expected to bring about.
struct Expected
{
    QStringList boxes;   // titles of the message boxes, in order
    int aboutShows = 0;
    int round = 0;       // 0 none, 1 "1 : 10", 2 Lucky 10
    bool end = false;
};

// Answers every window that comes up modally while a step runs, from inside
// its loop: a message box is recorded and dismissed by its OK button, Enter or
// Escape; the about window is closed by a click on its bare surface or by
// close().
class WindowAnswerer
{
public:
    using Box = BoxAnswerer::Box;

    explicit WindowAnswerer(Pick pick)
        : pick_(std::move(pick))
    {
        answerer_.answerBox = [this](QMessageBox *box) { dismiss(box, pick_(4)); };
        answerer_.answerWindow = [this](QWidget *window) {
            if (window == Form4) {
                ++aboutShows;
                closeAbout(pick_(4) != 0);
            } else {
                // Nothing else may hold the program modally; closed so that the test goes on.
                problems << QStringLiteral("unexpected modal window %1").arg(window->objectName());
                window->close();
            }
        };
    }

    void reset()
    {
        answerer_.boxes.clear();
        aboutShows = 0;
        problems.clear();
    }

    const QList<Box> &boxes() const { return answerer_.boxes; }
    int aboutShows = 0;
    QStringList problems;

private:
    void dismiss(QMessageBox *box, int how)
    {
        if (QApplication::activeModalWidget() != box)
            problems << QStringLiteral("message box \"%1\" is not the modal window").arg(box->windowTitle());
        switch (how) {
        case 0: box->button(QMessageBox::Ok)->click(); break;
        case 1: QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton); break;
        case 2: QTest::keyClick(box, Qt::Key_Return); break;
        default: QTest::keyClick(box, Qt::Key_Escape); break;
        }
        if (box->isVisible()) {
            problems << QStringLiteral("message box \"%1\" stayed open (way %2)").arg(box->windowTitle()).arg(how);
            box->button(QMessageBox::Ok)->click();
        }
    }

    void closeAbout(bool byClick)
    {
        if (!Form4->isModal() || QApplication::activeModalWidget() != Form4)
            problems << QStringLiteral("the about window is not shown modally");
        if (byClick) {
            const QPoint p = RandomPoint(Form4, pick_, true);
            ClickAt(Form4, p);
            if (Form4->isVisible())
                problems << QStringLiteral("a click on the bare surface of the about window at %1,%2 left it open")
                                .arg(p.x())
                                .arg(p.y());
        }
        if (Form4->isVisible())
            Form4->close();
    }

    Pick pick_;
    BoxAnswerer answerer_;
};

} // namespace

class TestStress : public QObject
{
    Q_OBJECT

private slots:
    void randomPlayKeepsTheGameConsistent();

private:
    enum class Action {
        GameButton,
        Losuj,
        TickByMouse,
        TickBySpace,
        Clear,
        StakeKeys,
        StakeArrow,
        Digit,
        Enter,
        SpaceOnFocus,
        Tab,
        PrizeTable,
        GameInfo,
        About,
        AltL,
        Konec,
    };

    int pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }
    const Pick picker_ = [this](int n) { return pick(n); };
    bool chance(int percent) { return pick(100) < percent; }

    void startSession();
    bool activateMain();
    Action chooseAction();
    QString actionName(Action action) const;
    void perform(Action action, Expected &e);
    void expectClick(QAbstractButton *button, Expected &e);
    void expectToggle(int n);
    void noteStake(int pushed);
    void toggleByMouse(int n);
    int numberToToggle();
    void openAndClosePrizeTable(TSpeedButton *button, bool picture);
    void openAndCloseGameInfo();
    QStringList checkRound(const TGameState &before, int digitBefore, const Expected &e);
    QStringList checkState(const Expected &e);
    QStringList checkFocus(QWidget *focusAtDraw, const Expected &e);

    TForm1 *f() const { return session_->main(); }

    std::mt19937 rng_;
    std::uint32_t seed_ = kDefaultSeed;
    std::unique_ptr<Session> session_;
    Model model_;
    int sessions_ = 0;
    int tickTarget_ = 0;
    QStringList stepProblems_;
    std::unique_ptr<WindowAnswerer> answerer_;
    std::map<QString, long long> actionCounts_;
    std::map<QString, long long> actionTimes_;
    long long oneInTenRounds_ = 0;
    long long lucky10Rounds_ = 0;
    long long boxesSeen_ = 0;
    long long altLClicks_ = 0;
    long long stakePushedPastTop_ = 0;
    long long stakePushedPastBottom_ = 0;
    std::map<int, long long> tickedAtRequest_;   // draw requests of Lucky 10 by ticked count
    std::map<QString, long long> boxTitles_;
};

void TestStress::startSession()
{
    session_.reset();
    session_ = std::make_unique<Session>();
    // The main window seeds the generator from the clock; the test seeds it again.
    SeedRandom(static_cast<std::int64_t>(seed_) + sessions_);
    ++sessions_;
    model_ = Model();
    f()->show();
}

// Shortcuts and the default button work on the active window; showing or
// hiding a secondary window may leave another one active.
bool TestStress::activateMain()
{
    // What the window system reported meanwhile (a window shown, activated
    // or hidden) arrives with the next pass of the loop, as between two real
    // inputs.
    QCoreApplication::processEvents();
    if (QApplication::activeWindow() == f())
        return true;
    f()->activateWindow();
    QCoreApplication::processEvents();
    if (QApplication::activeWindow() == f())
        return true;
    return QTest::qWaitForWindowActive(f());
}

QString TestStress::actionName(Action action) const
{
    switch (action) {
    case Action::GameButton: return QStringLiteral("game button");
    case Action::Losuj: return QStringLiteral("Losuj by mouse");
    case Action::TickByMouse: return QStringLiteral("box by mouse");
    case Action::TickBySpace: return QStringLiteral("box by space");
    case Action::Clear: return QStringLiteral("vyčistit");
    case Action::StakeKeys: return QStringLiteral("stake by keys");
    case Action::StakeArrow: return QStringLiteral("stake by arrow");
    case Action::Digit: return QStringLiteral("digit");
    case Action::Enter: return QStringLiteral("Enter");
    case Action::SpaceOnFocus: return QStringLiteral("space on the focus");
    case Action::Tab: return QStringLiteral("Tab");
    case Action::PrizeTable: return QStringLiteral("prize table");
    case Action::GameInfo: return QStringLiteral("game information");
    case Action::About: return QStringLiteral("techinfo");
    case Action::AltL: return QStringLiteral("Alt+L");
    case Action::Konec: return QStringLiteral("Konec");
    }
    return QString();
}

TestStress::Action TestStress::chooseAction()
{
    const bool board = model_.panel == 2;
    const bool digits = model_.panel == 1;
    // Relative weights, for the actions the shown panel allows. Alt+L is rare
    // because the button answers its shortcut with an animated click that
    // takes a tenth of a second.
    const std::pair<Action, int> table[] = {
        {Action::GameButton, 60},
        {Action::Losuj, 200},
        {Action::TickByMouse, board ? 220 : 0},
        {Action::TickBySpace, board ? 80 : 0},
        {Action::Clear, board ? 10 : 0},
        {Action::StakeKeys, 80},
        {Action::StakeArrow, 40},
        {Action::Digit, digits ? 80 : 0},
        {Action::Enter, 40},
        {Action::SpaceOnFocus, 30},
        {Action::Tab, 60},
        {Action::PrizeTable, board || digits ? 8 : 0},
        {Action::GameInfo, board ? 6 : 0},
        {Action::About, 6},
        {Action::AltL, 1},
        {Action::Konec, 1},
    };
    int total = 0;
    for (const auto &entry : table)
        total += entry.second;
    int r = pick(total);
    for (const auto &entry : table) {
        if (r < entry.second)
            return entry.first;
        r -= entry.second;
    }
    return Action::Losuj;
}

// The effect of a click on a push button of the main window, by mouse, Enter,
// space or shortcut, entered into the model and the expectation in advance.
void TestStress::expectClick(QAbstractButton *button, Expected &e)
{
    TForm1 *form = f();
    if (!button->isEnabled())
        return;
    const auto box = [&e](const QString &title) {
        if (!e.end)
            e.boxes << title;
    };
    if (button == form->Button1) {
        box(QStringLiteral("Konec hry"));
        e.end = true;
    } else if (button == form->Button3) {
        ++e.aboutShows;
    } else if (button == form->Button4) {
        model_.hra = 1;
        model_.panel = 1;
        model_.playableChosen = true;
    } else if (button == form->Button5) {
        model_.hra = 2;
        model_.panel = 2;
        model_.playableChosen = true;
    } else if (button == form->Button6) {
        model_.hra = 3;
        box(QStringLiteral("Sportka"));
    } else if (button == form->Button7) {
        model_.hra = 4;
        box(QStringLiteral("Keno"));
    } else if (button == form->Button8) {
        if (GameState.konto < 10) {
            box(QStringLiteral("Konec hry"));
            e.end = true;
        }
        if (model_.hra == 1) {
            e.round = 1;
        } else if (model_.hra == 2) {
            ++tickedAtRequest_[model_.tickedCount];
            if (model_.tickedCount >= 1 && model_.tickedCount <= kMaxTicked)
                e.round = 2;
            else
                box(QStringLiteral("Štastných 10"));
        }
        if (e.round)
            ++model_.rounds;
    } else {
        stepProblems_ << QStringLiteral("unknown push button %1").arg(button->objectName());
    }
}

// The spinner stops at its limits, however far the player pushes.
void TestStress::noteStake(int pushed)
{
    if (pushed > 1000)
        ++stakePushedPastTop_;
    if (pushed < 10)
        ++stakePushedPastBottom_;
    model_.stake = std::clamp(pushed, 10, 1000);
}

void TestStress::expectToggle(int n)
{
    model_.ticked[static_cast<size_t>(n)] = !model_.ticked[static_cast<size_t>(n)];
    model_.tickedCount += model_.ticked[static_cast<size_t>(n)] ? 1 : -1;
}

// A number to tick or untick. The count heads for a target of 0 to 14 that
// is drawn again once reached, so that every count a draw request may meet
// comes up about equally often, the invalid ones included.
int TestStress::numberToToggle()
{
    if (model_.tickedCount == tickTarget_)
        tickTarget_ = pick(15);
    const bool tick = model_.tickedCount == tickTarget_ ? model_.tickedCount == 0 || chance(50)
                                                        : model_.tickedCount < tickTarget_;
    std::vector<int> candidates;
    for (int n = 1; n <= 80; ++n)
        if (model_.ticked[static_cast<size_t>(n)] != tick)
            candidates.push_back(n);
    return candidates.at(static_cast<size_t>(pick(int(candidates.size()))));
}

// A click somewhere on the box's indicator or its number.
void TestStress::toggleByMouse(int n)
{
    QCheckBox *box = f()->CheckBox(n);
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const QRect area = box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, box) & box->rect();
    ClickAt(box, RandomPoint(box, area, picker_));
}

// Opens the prize table by its button and closes it by a click into it; a
// click on the text line does not close it, a click beside it does.
void TestStress::openAndClosePrizeTable(TSpeedButton *button, bool picture)
{
    QTest::mouseClick(button, Qt::LeftButton);
    if (!Form3->isVisible()) {
        stepProblems_ << QStringLiteral("the prize table did not open");
        return;
    }
    if (Form3->Image1->isVisible() != picture || Form3->Label1->isVisible() == picture)
        stepProblems_ << QStringLiteral("the prize table shows the wrong content");
    const QPoint p = RandomPoint(Form3, picker_);
    QWidget *under = Form3->childAt(p);
    ClickAt(Form3, p);
    if (under == Form3->Label1) {
        if (!Form3->isVisible())
            stepProblems_ << QStringLiteral("a click on the text line closed the prize table");
        ClickAt(Form3, RandomPoint(Form3, picker_, true));
    }
    if (Form3->isVisible())
        stepProblems_ << QStringLiteral("a click at %1,%2 left the prize table open").arg(p.x()).arg(p.y());
}

// Opens the game information and closes it by a click on its margin or on the
// bare part of its group box; a click on a text leaves it open.
void TestStress::openAndCloseGameInfo()
{
    QTest::mouseClick(f()->SpeedButton4, Qt::LeftButton);
    if (!Form2->isVisible() || !Form2->GroupBox1->isVisible()) {
        stepProblems_ << QStringLiteral("the game information did not open");
        return;
    }
    const QPoint p = RandomPoint(Form2, picker_);
    QWidget *under = Form2->childAt(p);
    ClickAt(Form2, p);
    const bool onText = qobject_cast<TLabel *>(under) != nullptr;
    if (onText) {
        if (!Form2->isVisible())
            stepProblems_ << QStringLiteral("a click on a text closed the game information");
        ClickAt(Form2, RandomPoint(Form2, picker_, true));
    }
    if (Form2->isVisible())
        stepProblems_ << QStringLiteral("a click at %1,%2 left the game information open").arg(p.x()).arg(p.y());
}

void TestStress::perform(Action action, Expected &e)
{
    TForm1 *form = f();
    QWindow *window = form->windowHandle();
    switch (action) {
    case Action::GameButton: {
        const int which = pick(10);
        QPushButton *button = which < 4 ? form->Button4 : which < 8 ? form->Button5 : which < 9 ? form->Button6 : form->Button7;
        expectClick(button, e);
        QTest::mouseClick(button, Qt::LeftButton);
        break;
    }
    case Action::Losuj:
        expectClick(form->Button8, e);
        QTest::mouseClick(form->Button8, Qt::LeftButton);
        break;
    case Action::Konec:
        expectClick(form->Button1, e);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        break;
    case Action::About:
        expectClick(form->Button3, e);
        QTest::mouseClick(form->Button3, Qt::LeftButton);
        break;
    case Action::TickByMouse: {
        const int n = numberToToggle();
        expectToggle(n);
        toggleByMouse(n);
        break;
    }
    case Action::TickBySpace: {
        const int n = numberToToggle();
        expectToggle(n);
        form->CheckBox(n)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window, Qt::Key_Space);
        break;
    }
    case Action::Clear:
        model_.ticked.fill(false);
        model_.tickedCount = 0;
        QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
        break;
    case Action::StakeKeys: {
        // Into the field first, as a player would; then a few presses, now
        // and then a long run that hits a limit.
        ClickAt(form->CSpinEdit1, QPoint(6, form->CSpinEdit1->height() / 2));
        if (!form->CSpinEdit1->isEnabled())
            break;
        const bool up = chance(50);
        const int presses = chance(3) ? 95 + pick(20) : 1 + pick(4);
        for (int i = 0; i < presses; ++i)
            QTest::keyClick(window, up ? Qt::Key_Up : Qt::Key_Down);
        noteStake(model_.stake + (up ? 10 : -10) * presses);
        break;
    }
    case Action::StakeArrow: {
        const bool up = chance(50);
        QStyleOptionSpinBox option;
        option.initFrom(form->CSpinEdit1);
        option.rect = form->CSpinEdit1->rect();
        option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame
                             | QStyle::SC_SpinBoxEditField;
        option.buttonSymbols = form->CSpinEdit1->buttonSymbols();
        option.frame = form->CSpinEdit1->hasFrame();
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        const QRect arrow = form->CSpinEdit1->style()->subControlRect(
            QStyle::CC_SpinBox, &option, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, form->CSpinEdit1);
        QTest::mouseClick(form->CSpinEdit1, Qt::LeftButton, {}, arrow.center());
        if (form->CSpinEdit1->isEnabled())
            noteStake(model_.stake + (up ? 10 : -10));
        break;
    }
    case Action::Digit: {
        const int digit = pick(10);
        QRadioButton *item = form->RadioGroup1->item(digit);
        QStyleOptionButton option;
        option.initFrom(item);
        option.text = item->text();
        const QRect area = item->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &option, item) & item->rect();
        ClickAt(item, RandomPoint(item, area, picker_));
        if (form->RadioGroup1->itemIndex() != digit)
            stepProblems_ << QStringLiteral("a click on digit %1 chose %2").arg(digit).arg(form->RadioGroup1->itemIndex());
        break;
    }
    case Action::Enter: {
        // A focused push button answers Enter itself; otherwise Enter reaches
        // the window's default button, techinfo.
        auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget());
        expectClick(button && button->window() == form ? button : form->Button3, e);
        QTest::keyClick(window, Qt::Key_Return);
        break;
    }
    case Action::SpaceOnFocus: {
        QWidget *focus = QApplication::focusWidget();
        if (auto *button = qobject_cast<QPushButton *>(focus)) {
            expectClick(button, e);
        } else if (auto *box = qobject_cast<QCheckBox *>(focus)) {
            for (int n = 1; n <= 80; ++n)
                if (form->CheckBox(n) == box)
                    expectToggle(n);
        }
        QTest::keyClick(window, Qt::Key_Space);
        break;
    }
    case Action::Tab:
        if (chance(75))
            QTest::keyClick(window, Qt::Key_Tab);
        else
            QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    case Action::PrizeTable:
        if (model_.panel == 2)
            openAndClosePrizeTable(form->SpeedButton1, true);
        else
            openAndClosePrizeTable(form->SpeedButton2, false);
        break;
    case Action::GameInfo:
        openAndCloseGameInfo();
        break;
    case Action::AltL: {
        // The mnemonic of "&Losuj" clicks the button animated: pressed now,
        // released and clicked a tenth of a second later.
        const bool enabled = form->Button8->isEnabled();
        expectClick(form->Button8, e);
        QTest::keyClick(window, Qt::Key_L, Qt::AltModifier);
        if (enabled) {
            if (!form->Button8->isDown())
                stepProblems_ << QStringLiteral("Alt+L did not press Losuj");
            else if (!QTest::qWaitFor([form] { return !form->Button8->isDown(); }, 5000))
                stepProblems_ << QStringLiteral("Alt+L left Losuj pressed");
            else
                ++altLClicks_;
        }
        break;
    }
    }
}

// After a round: what it drew, how it settled, and how it shows.
QStringList TestStress::checkRound(const TGameState &before, int digitBefore, const Expected &e)
{
    QStringList problems;
    TForm1 *form = f();
    const TGameState &s = GameState;
    const int sazka = model_.stake;
    if (s.sazka != sazka)
        problems << QStringLiteral("round stake %1, spinner %2").arg(s.sazka).arg(sazka);
    const int delta = s.konto - before.konto;
    if (form->Label30->caption() != QString::number(delta))
        problems << QStringLiteral("zisk shows %1 for a change of %2").arg(form->Label30->caption()).arg(delta);

    if (e.round == 1) {
        ++oneInTenRounds_;
        bool ok = false;
        const int digit = form->Label5->caption().toInt(&ok);
        if (!ok || digit < 0 || digit > 9)
            return problems << QStringLiteral("1 : 10 drew \"%1\"").arg(form->Label5->caption());
        const bool won = digit == digitBefore;
        if (delta != (won ? 9 * sazka : -sazka))
            problems << QStringLiteral("1 : 10 %1 with stake %2 changed the balance by %3")
                            .arg(won ? u"won"_s : u"lost"_s)
                            .arg(sazka)
                            .arg(delta);
        TLabel *slot = form->StripLabel(before.pozice);
        if (slot->caption() != QString::number(digit)
            || slot->fontColor() != (before.barva == 0 ? clRed : clActiveBorder))
            problems << QStringLiteral("strip slot %1 does not show the digit drawn").arg(before.pozice);
        const int nextSlot = before.pozice == 20 ? 1 : before.pozice + 1;
        const int nextBarva = before.pozice == 20 ? 1 - before.barva : before.barva;
        if (s.pozice != nextSlot || s.barva != nextBarva)
            problems << QStringLiteral("strip moved from %1/%2 to %3/%4")
                            .arg(before.pozice)
                            .arg(before.barva)
                            .arg(s.pozice)
                            .arg(s.barva);
        const auto index = static_cast<size_t>(digit);
        if (s.cetnost[index] != before.cetnost[index] + 1
            || form->StringGrid1->cell(digit, 1) != QString::number(s.cetnost[index]))
            problems << QStringLiteral("frequency of %1 not counted").arg(digit);
        if (s.vyh != before.vyh + (won ? 1 : 0) || s.proh != before.proh + (won ? 0 : 1))
            problems << QStringLiteral("won/lost %1/%2 after %3/%4").arg(s.vyh).arg(s.proh).arg(before.vyh).arg(before.proh);
        if (form->Label30->fontColor() != (won ? clGreen : clRed))
            problems << QStringLiteral("zisk in the wrong colour");
        model_.mood = ExpectedMood(won, won ? s.vyh : s.proh);
    } else {
        ++lucky10Rounds_;
        std::set<int> drawn;
        int tickedDrawn = 0;
        for (int slot = 1; slot <= 20; ++slot) {
            TLabel *label = form->StripLabel(slot);
            bool ok = false;
            const int number = label->caption().toInt(&ok);
            if (!ok || number < 1 || number > 80) {
                problems << QStringLiteral("strip slot %1 shows \"%2\"").arg(slot).arg(label->caption());
                continue;
            }
            drawn.insert(number);
            const bool green = label->fontColor() == clGreen;
            const bool ticked = model_.ticked[static_cast<size_t>(number)];
            tickedDrawn += ticked;
            if (green != ticked)
                problems << QStringLiteral("number %1 is %2 but %3").arg(number).arg(green ? u"green"_s : u"not green"_s).arg(ticked ? u"ticked"_s : u"not ticked"_s);
        }
        if (drawn.size() != 20)
            problems << QStringLiteral("the strip holds %1 distinct numbers").arg(drawn.size());
        if (form->Label5->caption() != QString::number(tickedDrawn))
            problems << QStringLiteral("uhodnuto shows %1 for %2 hits").arg(form->Label5->caption()).arg(tickedDrawn);
        const int expectedDelta = -sazka + sazka * Lucky10Multiplier(tickedDrawn, model_.tickedCount);
        if (delta != expectedDelta)
            problems << QStringLiteral("%1 hits of %2 with stake %3 changed the balance by %4, not %5")
                            .arg(tickedDrawn)
                            .arg(model_.tickedCount)
                            .arg(sazka)
                            .arg(delta)
                            .arg(expectedDelta);
        const bool won = delta >= 0;
        if (s.vyh != before.vyh + (won ? 1 : 0) || s.proh != before.proh + (won ? 0 : 1))
            problems << QStringLiteral("won/lost %1/%2 after %3/%4").arg(s.vyh).arg(s.proh).arg(before.vyh).arg(before.proh);
        if (form->Label35->isVisible() != won || form->Image7->isVisible() == won)
            problems << QStringLiteral("výhra or the sad face wrong after a %1").arg(won ? u"win"_s : u"loss"_s);
        if (s.barva == before.barva)
            problems << QStringLiteral("the strip colour phase did not change");
    }
    return problems;
}

// What must hold between any two steps.
// A round leaves the keyboard focus where it was when the draw began, also
// when it disabled that control for its length; and the focus never rests on
// a disabled control.
QStringList TestStress::checkFocus(QWidget *focusAtDraw, const Expected &e)
{
    QStringList problems;
    QWidget *focus = f()->focusWidget();
    if (focus && !focus->isEnabled())
        problems << QStringLiteral("the focus is on the disabled %1").arg(focus->objectName());
    const auto name = [](QWidget *w) { return w ? w->objectName() : QStringLiteral("nothing"); };
    if (e.round && e.boxes.isEmpty() && !e.end && focus != focusAtDraw)
        problems << QStringLiteral("the draw moved the focus from %1 to %2").arg(name(focusAtDraw), name(focus));
    return problems;
}

QStringList TestStress::checkState(const Expected &e)
{
    QStringList problems;
    TForm1 *form = f();
    const TGameState &s = GameState;

    if (s.zisk != s.konto)
        problems << QStringLiteral("zisk %1 != konto %2 between rounds").arg(s.zisk).arg(s.konto);
    if (form->Label3->caption() != QString::number(s.konto))
        problems << QStringLiteral("konto shows \"%1\", is %2").arg(form->Label3->caption()).arg(s.konto);

    int checked = 0;
    for (int n = 1; n <= 80; ++n) {
        const bool isChecked = form->CheckBox(n)->isChecked();
        checked += isChecked;
        const int slot = s.tipy[n - 1];
        if (isChecked != model_.ticked[static_cast<size_t>(n)])
            problems << QStringLiteral("box %1 is %2").arg(n).arg(isChecked ? u"ticked"_s : u"not ticked"_s);
        if (isChecked ? slot != n : (slot != 0 && slot != 99 && !(n == 1 && slot == 98)))
            problems << QStringLiteral("box %1 %2 but tipy[%3] == %4").arg(n).arg(isChecked ? u"ticked"_s : u"unticked"_s).arg(n - 1).arg(slot);
    }
    if (s.pocet != checked || checked != model_.tickedCount)
        problems << QStringLiteral("pocet %1, boxes ticked %2, expected %3").arg(s.pocet).arg(checked).arg(model_.tickedCount);
    if (!form->Label33->caption().isEmpty() && form->Label33->caption() != QString::number(s.pocet))
        problems << QStringLiteral("the count shows %1 for %2").arg(form->Label33->caption()).arg(s.pocet);

    int upper = 0;
    int lower = 0;
    int shown = 0;
    for (int number = 1; number <= 6; ++number) {
        if (!MoodImage(form, number)->isVisible())
            continue;
        (number % 2 ? upper : lower) += 1;
        shown = number;
    }
    if (upper > 1 || lower > 1)
        problems << QStringLiteral("%1 upper and %2 lower mood pictures shown").arg(upper).arg(lower);
    if (upper + lower != (model_.mood ? 1 : 0) || shown != model_.mood)
        problems << QStringLiteral("mood picture %1 shown (%2 in all), expected %3").arg(shown).arg(upper + lower).arg(model_.mood);

    if (form->Label35->isVisible() && form->Image7->isVisible())
        problems << QStringLiteral("výhra and the sad face shown together");

    if (form->Button8->isEnabled() != model_.playableChosen)
        problems << QStringLiteral("Losuj %1").arg(form->Button8->isEnabled() ? u"enabled"_s : u"disabled"_s);
    if (form->CSpinEdit1->isEnabled() != model_.playableChosen)
        problems << QStringLiteral("the stake spinner %1").arg(form->CSpinEdit1->isEnabled() ? u"enabled"_s : u"disabled"_s);
    if (form->CSpinEdit1->value() != model_.stake)
        problems << QStringLiteral("stake %1, expected %2").arg(form->CSpinEdit1->value()).arg(model_.stake);
    if (s.hra != model_.hra)
        problems << QStringLiteral("hra %1, expected %2").arg(s.hra).arg(model_.hra);
    if (form->GroupBox1->isVisible() != (model_.panel == 1) || form->GroupBox5->isVisible() != (model_.panel == 2))
        problems << QStringLiteral("the wrong game panel is shown");
    if (form->Button4->isEnabled() != (model_.panel != 1) || form->Button5->isEnabled() != (model_.panel != 2))
        problems << QStringLiteral("the game buttons are enabled wrongly");
    if (s.vyh + s.proh != model_.rounds)
        problems << QStringLiteral("won %1 + lost %2 != %3 rounds played").arg(s.vyh).arg(s.proh).arg(model_.rounds);

    if (!Form4->isHidden() || Form4->isModal())
        problems << QStringLiteral("the about window is left open");
    if (!Form3->isHidden() || !Form2->isHidden())
        problems << QStringLiteral("a secondary window is left open");
    if (QApplication::activeModalWidget())
        problems << QStringLiteral("a modal window is left open: %1").arg(QApplication::activeModalWidget()->objectName());

    QStringList titles;
    for (const WindowAnswerer::Box &box : answerer_->boxes()) {
        titles << box.title;
        const QMessageBox::Icon icon =
            box.title == QStringLiteral("Štastných 10") ? QMessageBox::Warning : QMessageBox::Information;
        if (box.icon != icon)
            problems << QStringLiteral("box \"%1\" with icon %2").arg(box.title).arg(int(box.icon));
    }
    if (titles != e.boxes)
        problems << QStringLiteral("message boxes [%1], expected [%2]").arg(titles.join(u", "_s), e.boxes.join(u", "_s));
    if (answerer_->aboutShows != e.aboutShows)
        problems << QStringLiteral("the about window came up %1 times, expected %2").arg(answerer_->aboutShows).arg(e.aboutShows);
    problems << answerer_->problems;
    if (TApplication::instance()->endRequested() != e.end)
        problems << QStringLiteral("end requested: %1").arg(TApplication::instance()->endRequested());
    return problems;
}

void TestStress::randomPlayKeepsTheGameConsistent()
{
    qulonglong seed = 0;
    qulonglong steps = 0;
    QVERIFY2(NumberFromEnvironment("KULOMAT_STRESS_SEED", kDefaultSeed, &seed) && seed <= 0xffffffffULL,
             "KULOMAT_STRESS_SEED is not a number of 0 .. 2^32 - 1");
    QVERIFY2(NumberFromEnvironment("KULOMAT_STRESS_STEPS", kDefaultSteps, &steps), "KULOMAT_STRESS_STEPS is not a number");
    seed_ = static_cast<std::uint32_t>(seed);
    rng_.seed(seed_);
    qInfo("seed %u, %llu steps", seed_, steps);

    previousHandler = qInstallMessageHandler(DropExpectedWarnings);
    const auto restoreHandler = qScopeGuard([] { qInstallMessageHandler(previousHandler); });
    answerer_ = std::make_unique<WindowAnswerer>(picker_);

    QElapsedTimer clock;
    clock.start();
    startSession();
    QVERIFY2(activateMain(), "the main window does not become active");

    for (qulonglong step = 1; step <= steps; ++step) {
        const Action action = chooseAction();
        const TGameState before = GameState;
        const int digitBefore = f()->RadioGroup1->itemIndex();
        Expected e;
        stepProblems_.clear();
        answerer_->reset();

        // A click on Losuj gives it the focus before it draws; keys draw
        // wherever the focus is.
        QWidget *const focusAtDraw = action == Action::Losuj ? f()->Button8 : QApplication::focusWidget();

        QElapsedTimer actionClock;
        actionClock.start();
        perform(action, e);
        actionTimes_[actionName(action)] += actionClock.nsecsElapsed();

        QStringList problems = stepProblems_;
        if (e.round)
            problems << checkRound(before, digitBefore, e);
        problems << checkState(e);
        problems << checkFocus(focusAtDraw, e);
        if (!problems.isEmpty())
            QFAIL(qPrintable(QStringLiteral("seed %1, step %2 (session %3, %4): %5")
                                 .arg(seed_)
                                 .arg(step)
                                 .arg(sessions_)
                                 .arg(actionName(action), problems.join(QLatin1String("; ")))));
        ++actionCounts_[actionName(action)];
        boxesSeen_ += answerer_->boxes().size();
        for (const WindowAnswerer::Box &box : answerer_->boxes())
            ++boxTitles_[box.title];

        if (TApplication::instance()->endRequested())
            startSession();
        if (step % 100000 == 0)
            qInfo("%llu steps in %lld s", step, clock.elapsed() / 1000);
        QElapsedTimer activateClock;
        activateClock.start();
        const bool active = activateMain();
        actionTimes_[QStringLiteral("(activate)")] += activateClock.nsecsElapsed();
        if (!active)
            QFAIL(qPrintable(QStringLiteral("seed %1, step %2: the main window does not become active again").arg(seed_).arg(step)));
    }

    QStringList counts;
    for (const auto &entry : actionCounts_)
        counts << QStringLiteral("%1 %2 (%3 ms)").arg(entry.first).arg(entry.second).arg(actionTimes_[entry.first] / 1000000);
    counts << QStringLiteral("activate %1 ms").arg(actionTimes_[QStringLiteral("(activate)")] / 1000000);
    qInfo("%llu steps in %lld ms: %d sessions, %lld rounds of 1 : 10, %lld of Lucky 10, %lld message boxes, "
          "%lld Alt+L clicks",
          steps, clock.elapsed(), sessions_, oneInTenRounds_, lucky10Rounds_, boxesSeen_, altLClicks_);
    qInfo("actions: %s", qPrintable(counts.join(QLatin1String(", "))));
    QStringList ticked;
    for (const auto &entry : tickedAtRequest_)
        ticked << QStringLiteral("%1:%2").arg(entry.first).arg(entry.second);
    QStringList titles;
    for (const auto &entry : boxTitles_)
        titles << QStringLiteral("%1 %2").arg(entry.first).arg(entry.second);
    qInfo("Šťastných 10 draw requests by ticked count: %s; boxes: %s; stake pushed past 1000 %lld times, "
          "below 10 %lld times",
          qPrintable(ticked.join(QLatin1Char(' '))), qPrintable(titles.join(QLatin1String(", "))),
          stakePushedPastTop_, stakePushedPastBottom_);
    session_.reset();
    answerer_.reset();
}

KULOMAT_TEST_MAIN(TestStress)
#include "tst_stress.moc"
