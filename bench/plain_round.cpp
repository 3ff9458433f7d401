// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A reference for the time from a click on Losuj to the drawn digit on
// screen: plain Qt making the changes a lost "1 : 10" round makes on screen,
// in the same fonts and places, with plain labels of a fixed size and no
// pause, cursor or measuring: the big digit, one label of the strip (its text
// and colour), one count of the grid, the count of lost rounds and the
// balance. The labels lie in Qt's own group boxes where the game's window
// frames them: the strip, the counts, and the lost count with the balance. A
// label that changes inside a box has the box paint beneath it, as in any Qt
// window laid out so. Whatever this costs over kulomat-click-floor, which
// changes the big digit alone, any Qt program that shows a round pays as well.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QWidget>

namespace {

QLabel *Label(QWidget *parent, const QRect &place, int pixels, bool bold, const QColor &color,
              const QString &text = QString())
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(place);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Kulomat plain round"));
    window.setFixedSize(524, 366);
    window.move(491, 95);

    QPushButton button(QStringLiteral("Losuj"), &window);
    button.setGeometry(456, 200, 73, 33);
    QLabel *digit = Label(&window, {440, 256, 60, 46}, 35, true, Qt::red);
    // The boxes of the game's layout; each box's own place is taken off the
    // places of the labels in it.
    QFont caption(QStringLiteral("DejaVu Sans"));
    caption.setPixelSize(13);
    const auto box = [&](const QString &title, const QRect &place) {
        auto *groupBox = new QGroupBox(title, &window);
        groupBox->setGeometry(place);
        groupBox->setFont(caption);
        return groupBox;
    };
    QGroupBox *stripBox = box(QStringLiteral("Historie generátoru "), {8, 240, 335, 41});
    QGroupBox *countsBox = box(QStringLiteral("Četnost vylosovaných čísel"), {8, 288, 225, 73});
    QGroupBox *statusBox = box(QStringLiteral("Stav "), {240, 288, 137, 73});
    const auto in = [](QWidget *parent, const QRect &place) { return place.translated(-parent->pos()); };
    QList<QLabel *> strip;
    for (int slot = 0; slot < 20; ++slot)
        strip.append(Label(stripBox, in(stripBox, {16 + 16 * slot, 256, 16, 16}), 13, false, Qt::gray,
                           QStringLiteral("#")));
    QList<QLabel *> counts;
    for (int column = 0; column < 10; ++column)
        counts.append(Label(countsBox, in(countsBox, {17 + 21 * column, 329, 18, 18}), 13, false, Qt::black,
                            QStringLiteral("#")));
    QLabel *lost = Label(statusBox, in(statusBox, {352, 333, 24, 16}), 13, false, Qt::gray, QStringLiteral("0"));
    QLabel *balance = Label(statusBox, in(statusBox, {248, 328, 56, 20}), 16, true, Qt::gray, QStringLiteral("1000"));

    int round = 0;
    int counted[10] = {};
    QObject::connect(&button, &QPushButton::clicked, [&] {
        const int drawn = round % 10;
        digit->setText(QString::number(drawn));
        QLabel *slot = strip.at(round % 20);
        slot->setText(QString::number(drawn));
        QPalette palette = slot->palette();
        palette.setColor(QPalette::WindowText, (round / 20) % 2 ? Qt::red : Qt::blue);
        slot->setPalette(palette);
        counts.at(drawn)->setText(QString::number(++counted[drawn]));
        ++round;
        lost->setText(QString::number(round));
        balance->setText(QString::number(1000 - 10 * round));
    });
    window.show();
    return app.exec();
}
