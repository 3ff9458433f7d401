// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's self-sizing label: once it is about to be shown its size
// follows its text and font however often they change, from its left edge or,
// aligned right, from its right edge; an empty label takes no room; and a label
// with a text colour of its own looks exactly like a plain QLabel whose
// palette holds that colour.
#include "toolkit/application.h"
#include "toolkit/label.h"
#include "toolkit/fonts.h"

#include <QLabel>
#include <QtTest>

namespace {

// The size a label must have for its text: the text's advance by the font's
// line height; nothing for no text.
QSize TextSize(const QFont &font, const QString &text)
{
    if (text.isEmpty())
        return QSize(0, 0);
    const QFontMetrics metrics(font);
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

} // namespace

class LabelTest : public QObject
{
    Q_OBJECT

private slots:
    void sizeFollowsCaptionsAndFont_data();
    void sizeFollowsCaptionsAndFont();
    void numbersMeasureAsShapedText_data();
    void numbersMeasureAsShapedText();
    void anchoredLabelKeepsItsRightEdge();
    void ownColourLooksLikeQLabel_data();
    void ownColourLooksLikeQLabel();
};

void LabelTest::sizeFollowsCaptionsAndFont_data()
{
    // Captions set one after another; "font:N" switches the label to DejaVu
    // Sans of N pixels instead. Captions come back to earlier ones on purpose.
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("back and forth") << QStringList{"1000", "#", "1000", "-199999000", "#", ""};
    QTest::newRow("same text in two fonts") << QStringList{"45", "font:35", "45", "font:13", "45", "Šťastných 10"};
    QTest::newRow("font change keeps the text") << QStringList{"vybraných čísel:", "font:19", "font:11"};
    QTest::newRow("many texts") << QStringList{"1", "22", "333", "font:16", "4444", "1", "22", "333"};
}

void LabelTest::sizeFollowsCaptionsAndFont()
{
    QFETCH(QStringList, steps);
    QWidget parent;
    parent.setFont(WindowFont());
    TLabel label(QStringLiteral("Label1"), &parent, {8, 16}, QString(), Verdana(13), Qt::black);
    parent.show();   // labels measure their texts on screen
    QCOMPARE(label.size(), TextSize(label.font(), QString()));
    for (const QString &step : std::as_const(steps)) {
        if (step.startsWith(QLatin1String("font:")))
            label.setFont(Verdana(step.mid(5).toInt()));
        else
            label.setCaption(step);
        QCOMPARE(label.size(), TextSize(label.font(), label.caption()));
        QCOMPARE(label.pos(), QPoint(8, 16));
    }
    // A label added later measures once it is shown; one whose box is hidden
    // measures when the box comes on screen.
    TLabel other(QStringLiteral("Label2"), &parent, {0, 0}, steps.last(), label.font(), Qt::black);
    other.show();
    QCOMPARE(other.size(), TextSize(other.font(), other.caption()));
    QWidget box(&parent);
    box.hide();
    TLabel inBox(QStringLiteral("Label3"), &box, {0, 0}, QString(), label.font(), Qt::black);
    inBox.setCaption(steps.first());
    box.show();
    QCOMPARE(inBox.size(), TextSize(inBox.font(), inBox.caption()));
}

void LabelTest::numbersMeasureAsShapedText_data()
{
    QTest::addColumn<QFont>("font");
    QTest::newRow("balance") << Verdana(16, true);
    QTest::newRow("counts") << Verdana(13);
    QTest::newRow("big number") << Verdana(35, true);
    QTest::newRow("window font") << WindowFont();
    QTest::newRow("about title") << Courier(20, true);
}

void LabelTest::numbersMeasureAsShapedText()
{
    // A label that keeps showing new numbers, as the balance does, round
    // after round: each is exactly as wide as the shaped text, also once the
    // font measures numbers without shaping them.
    QFETCH(QFont, font);
    QWidget parent;
    TLabel label(QStringLiteral("Label3"), &parent, {8, 40}, QString(), font, Qt::black);
    parent.show();
    int balance = 1000;
    for (int round = 0; round < 400; ++round) {
        balance += round % 3 == 0 ? 9 * (10 + round) : -(10 * round);
        const QString shown = QString::number(balance);
        label.setCaption(shown);
        QVERIFY2(label.size() == TextSize(font, shown), qPrintable(shown));
    }
    // Texts that are not numbers are shaped as before.
    for (const QString &text : {QStringLiteral("1:10 > 9x"), QStringLiteral("10 000x"), QStringLiteral("-")}) {
        label.setCaption(text);
        QCOMPARE(label.size(), TextSize(font, text));
    }
}

void LabelTest::anchoredLabelKeepsItsRightEdge()
{
    // A caption whose text ends at x 52 whatever its width, as in the game
    // information window.
    QWidget parent;
    TLabel label(QStringLiteral("Label9"), &parent, {0, 36}, QStringLiteral("statistika:"), WindowFont(), Qt::black);
    label.anchorRightEdge(52);
    parent.show();
    for (const QString &text : {QStringLiteral("statistika:"), QStringLiteral("info:"), QStringLiteral("výsledky:")}) {
        label.setCaption(text);
        QCOMPARE(label.size(), TextSize(label.font(), text));
        QCOMPARE(label.geometry().right() + 1, 52);
        QCOMPARE(label.y(), 36);
    }
}

void LabelTest::ownColourLooksLikeQLabel_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("red") << QColor(255, 0, 0) << true;
    QTest::newRow("green") << QColor(0, 128, 0) << true;
    QTest::newRow("silver, disabled") << QColor(192, 192, 192) << false;
}

void LabelTest::ownColourLooksLikeQLabel()
{
    QFETCH(QColor, colour);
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
    label.setFontColor(colour);
    label.setCaption(text);
    label.setEnabled(enabled);
    QCOMPARE(label.fontColor(), colour);

    QLabel plain(text, &window);
    plain.setTextFormat(Qt::PlainText);
    plain.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    plain.setFont(Verdana(15));
    QPalette pal = plain.palette();
    pal.setColor(QPalette::WindowText, colour);
    plain.setPalette(pal);
    window.show();
    plain.setGeometry(QRect(QPoint(4, 44), label.size()));
    plain.setEnabled(enabled);

    const QImage shot = window.grab().toImage();
    const QImage own = shot.copy(QRect(label.pos(), label.size()));
    const QImage expected = shot.copy(plain.geometry());
    QCOMPARE(own, expected);
    // The text is there in that colour, not an empty area on both sides.
    bool coloured = false;
    for (int y = 0; y < own.height() && !coloured; ++y)
        for (int x = 0; x < own.width() && !coloured; ++x)
            coloured = QColor(own.pixel(x, y)) == colour;
    QVERIFY(coloured || !enabled);
}

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    LabelTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_label.moc"
