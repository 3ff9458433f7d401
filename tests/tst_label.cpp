// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's self-sizing label, as a player would see it go wrong: once it
// is on screen, however often its text and font changed, the whole text shows,
// none of its ink cut off by the label's edges, from its left edge or, anchored,
// ending at its right edge; an empty label takes no room, so that it takes no
// clicks meant for what lies around it; and a label with a text colour of its
// own looks exactly like a plain QLabel whose palette holds that colour.
#include "toolkit/application.h"
#include "toolkit/fonts.h"
#include "toolkit/label.h"

#include <QLabel>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

const QColor kBackground(0, 0, 128);

// A navy surface like the main window's, for a label to sit on.
std::unique_ptr<QWidget> Surface()
{
    auto surface = std::make_unique<QWidget>();
    QPalette pal = surface->palette();
    pal.setColor(QPalette::Window, kBackground);
    pal.setColor(QPalette::WindowText, Qt::white);
    surface->setPalette(pal);
    surface->setAutoFillBackground(true);
    surface->resize(720, 120);
    return surface;
}

// Checks that `label`, on its surface, shows its whole text: the surface looks
// exactly as it does with a plain QLabel of the same text and font that is
// far larger than the text, at the same place, and all the ink of that text
// lies inside the label.
void CheckWholeTextShows(const TLabel &label)
{
    QWidget *surface = label.parentWidget();
    const QImage shown = surface->grab().toImage().convertToFormat(QImage::Format_RGB32);

    auto reference = Surface();
    reference->resize(surface->size());
    QLabel plain(label.text(), reference.get());
    plain.setTextFormat(Qt::PlainText);
    plain.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    plain.setFont(label.font());
    plain.setGeometry(QRect(label.pos(), QSize(reference->width() - label.x(), reference->height() - label.y())));
    const QImage whole = reference->grab().toImage().convertToFormat(QImage::Format_RGB32);

    QRect ink;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x)
            if (QColor(whole.pixel(x, y)) != kBackground)
                ink |= QRect(x, y, 1, 1);
    const QString what = QStringLiteral("\"%1\" in %2 px %3: label %4,%5 %6x%7, ink %8,%9 %10x%11")
                             .arg(label.text(), QString::number(label.font().pixelSize()), label.font().family())
                             .arg(label.x()).arg(label.y()).arg(label.width()).arg(label.height())
                             .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height());
    QVERIFY2(label.text().trimmed().isEmpty() || !ink.isEmpty(), qPrintable(what));
    QVERIFY2(label.geometry().contains(ink) || ink.isEmpty(), qPrintable(what));
    QVERIFY2(shown == whole, qPrintable(what));
}

} // namespace

class LabelTest : public QObject
{
    Q_OBJECT

private slots:
    void wholeTextShowsAsCaptionsAndFontChange_data();
    void wholeTextShowsAsCaptionsAndFontChange();
    void everyBalanceShowsWhole_data();
    void everyBalanceShowsWhole();
    void anchoredLabelEndsAtItsRightEdge();
    void ownColorLooksLikeQLabel_data();
    void ownColorLooksLikeQLabel();
};

void LabelTest::wholeTextShowsAsCaptionsAndFontChange_data()
{
    // Captions set one after another; "font:N" switches the label to DejaVu
    // Sans of N pixels instead. Captions come back to earlier ones on purpose.
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("back and forth") << QStringList{u"1000"_s, u"#"_s, u"1000"_s, u"-199999000"_s, u"#"_s, u""_s};
    QTest::newRow("same text in two fonts") << QStringList{u"45"_s, u"font:35"_s, u"45"_s, u"font:13"_s, u"45"_s, u"Šťastných 10"_s};
    QTest::newRow("font change keeps the text") << QStringList{u"vybraných čísel:"_s, u"font:19"_s, u"font:11"_s};
    QTest::newRow("many texts") << QStringList{u"1"_s, u"22"_s, u"333"_s, u"font:16"_s, u"4444"_s, u"1"_s, u"22"_s, u"333"_s};
}

void LabelTest::wholeTextShowsAsCaptionsAndFontChange()
{
    QFETCH(QStringList, steps);
    auto surface = Surface();
    surface->setFont(WindowFont());
    TLabel label(QStringLiteral("Label1"), surface.get(), {8, 16}, QString(), Verdana(13), Qt::white);
    surface->show();
    QCOMPARE(label.size(), QSize(0, 0));
    for (const QString &step : std::as_const(steps)) {
        if (step.startsWith(QLatin1String("font:")))
            label.setFont(Verdana(step.mid(5).toInt()));
        else
            label.setCaption(step);
        CheckWholeTextShows(label);
        QCOMPARE(label.pos(), QPoint(8, 16));
        if (label.caption().isEmpty())
            QCOMPARE(label.size(), QSize(0, 0));
    }
    // A label added later shows its whole text once it is shown; one whose
    // box is hidden when its text changes, once the box comes on screen.
    auto later = Surface();
    later->show();
    TLabel other(QStringLiteral("Label2"), later.get(), {8, 16}, steps.first(), label.font(), Qt::white);
    other.show();
    CheckWholeTextShows(other);
    auto hidden = Surface();
    hidden->show();
    auto *box = new QWidget(hidden.get());
    box->setGeometry(0, 0, hidden->width(), hidden->height());
    box->hide();
    TLabel inBox(QStringLiteral("Label3"), box, {8, 16}, QString(), label.font(), Qt::white);
    inBox.setCaption(steps.first());
    box->show();
    CheckWholeTextShows(inBox);
}

void LabelTest::everyBalanceShowsWhole_data()
{
    QTest::addColumn<QFont>("font");
    QTest::newRow("balance") << Verdana(16, true);
    QTest::newRow("counts") << Verdana(13);
    QTest::newRow("big number") << Verdana(35, true);
    QTest::newRow("window font") << WindowFont();
    QTest::newRow("about title") << Courier(20, true);
}

void LabelTest::everyBalanceShowsWhole()
{
    // A label that keeps showing new numbers, as the balance does, round
    // after round, shows each whole; and then texts of other kinds.
    QFETCH(QFont, font);
    auto surface = Surface();
    TLabel label(QStringLiteral("Label3"), surface.get(), {8, 40}, QString(), font, Qt::white);
    surface->show();
    int balance = 1000;
    for (int round = 0; round < 120; ++round) {
        balance += round % 3 == 0 ? 9 * (10 + round) : -(10 * round);
        label.setCaption(QString::number(balance));
        CheckWholeTextShows(label);
    }
    // Texts of the windows whose last glyph reaches past its advance.
    for (const QString &text : {QStringLiteral("1:10 > 9x"), QStringLiteral("10 000x"), QStringLiteral("-"),
                                QStringLiteral("kdybych uměl lépe programovat délka by"),
                                QStringLiteral("https://www.example.org/stastnych10/")}) {
        label.setCaption(text);
        CheckWholeTextShows(label);
    }
}

void LabelTest::anchoredLabelEndsAtItsRightEdge()
{
    // A caption whose text ends at x 52 whatever its width, as in the game
    // information window; the whole text shows left of that edge.
    auto surface = Surface();
    TLabel label(QStringLiteral("Label9"), surface.get(), {0, 36}, QStringLiteral("statistika:"), WindowFont(),
                 Qt::white);
    label.anchorRightEdge(52);
    surface->show();
    for (const QString &text : {QStringLiteral("statistika:"), QStringLiteral("info:"), QStringLiteral("výsledky:")}) {
        label.setCaption(text);
        CheckWholeTextShows(label);
        QCOMPARE(label.geometry().right() + 1, 52);
        QCOMPARE(label.y(), 36);
    }
}

void LabelTest::ownColorLooksLikeQLabel_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("red") << QColor(255, 0, 0) << true;
    QTest::newRow("green") << QColor(0, 128, 0) << true;
    QTest::newRow("silver, disabled") << QColor(192, 192, 192) << false;
}

void LabelTest::ownColorLooksLikeQLabel()
{
    QFETCH(QColor, color);
    QFETCH(bool, enabled);
    const QString text = QStringLiteral("Šťastných 10: 45");
    QWidget window;
    QPalette windowPalette = window.palette();
    windowPalette.setColor(QPalette::Window, QColor(0, 0, 128));
    window.setPalette(windowPalette);
    window.setAutoFillBackground(true);
    window.resize(300, 80);

    TLabel label(QStringLiteral("Label1"), &window, {4, 4}, QString(), Verdana(15), Qt::black);
    label.setFontColor(Qt::blue);   // changed twice: only the last colour counts
    label.setFontColor(color);
    label.setCaption(text);
    label.setEnabled(enabled);
    QCOMPARE(label.fontColor(), color);

    QLabel plain(text, &window);
    plain.setTextFormat(Qt::PlainText);
    plain.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    plain.setFont(Verdana(15));
    QPalette pal = plain.palette();
    pal.setColor(QPalette::WindowText, color);
    plain.setPalette(pal);
    window.show();
    plain.setGeometry(QRect(QPoint(4, 44), label.size()));
    plain.setEnabled(enabled);

    const QImage shot = window.grab().toImage();
    const QImage own = shot.copy(QRect(label.pos(), label.size()));
    const QImage expected = shot.copy(plain.geometry());
    QCOMPARE(own, expected);
    // The text is there in that colour, not an empty area on both sides.
    bool colored = false;
    for (int y = 0; y < own.height() && !colored; ++y)
        for (int x = 0; x < own.width() && !colored; ++x)
            colored = QColor(own.pixel(x, y)) == color;
    QVERIFY(colored || !enabled);
}

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    LabelTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_label.moc"
