// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A reference for the game's start-up: plain Qt showing what the main window
// shows at start, in the same fonts and places, without the game's toolkit
// layer, its other windows or its pictures: the seven push buttons, the
// captions, Qt's own group boxes where the game frames the strip, the counts
// and the status, the strip of twenty "#", the grid of counts as labels, the
// balance and the stake's spin box. Whatever this costs over the
// bare window of kulomat-baseline, any Qt program that shows the main window
// pays as well.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>

namespace {

QFont Font(const QString &family, int pixels, bool bold = false, int stretch = QFont::Unstretched)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStretch(stretch);
    return font;
}

QFont DejaVu(int pixels, bool bold = false)
{
    return Font(QStringLiteral("DejaVu Sans"), pixels, bold);
}

QFont Liberation(int pixels, bool bold = false)
{
    return Font(QStringLiteral("Liberation Sans"), pixels, bold, 92);
}

void Button(QWidget *parent, const QRect &place, const QString &text, const QFont &font)
{
    auto *button = new QPushButton(text, parent);
    button->setGeometry(place);
    button->setFont(font);
}

void Label(QWidget *parent, QPoint place, const QString &text, const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    label->move(place);
    label->adjustSize();
}

void Box(QWidget *parent, const QRect &place, const QString &title, const QFont &font)
{
    auto *box = new QGroupBox(title, parent);
    box->setGeometry(place);
    box->setFont(font);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Kulomat plain window"));
    window.setFixedSize(524, 366);
    window.move(491, 95);
    window.setFont(Liberation(11));
    const QFont caption = DejaVu(13);

    Button(&window, {456, 16, 73, 17}, QStringLiteral("1 : 10"), Liberation(11));
    Button(&window, {456, 32, 73, 17}, QStringLiteral("Šťastných 10"), Liberation(11));
    Button(&window, {456, 48, 73, 17}, QStringLiteral("Sportka"), Liberation(11));
    Button(&window, {456, 64, 73, 17}, QStringLiteral("Keno"), Liberation(11));
    Button(&window, {456, 200, 73, 33}, QStringLiteral("&Losuj"), Liberation(11, true));
    Button(&window, {432, 352, 49, 17}, QStringLiteral("techinfo"), DejaVu(11));
    Button(&window, {480, 352, 49, 17}, QStringLiteral("Konec"), DejaVu(11));

    // Made before the labels, which lie on the window above them.
    Box(&window, {8, 240, 335, 41}, QStringLiteral("Historie generátoru "), caption);
    Box(&window, {8, 288, 225, 73}, QStringLiteral("Četnost vylosovaných čísel "), caption);
    Box(&window, {240, 288, 137, 73}, QStringLiteral("Stav "), caption);

    Label(&window, {452, 0}, QStringLiteral("Vyber hru:"), caption);
    Label(&window, {352, 240}, QStringLiteral("sázka:"), caption);
    Label(&window, {416, 240}, QStringLiteral("GENERÁTOR:"), caption);
    auto *stake = new QSpinBox(&window);
    stake->setGeometry(352, 256, 49, 22);
    stake->setRange(10, 1000);
    stake->setEnabled(false);
    for (int slot = 0; slot < 20; ++slot)
        Label(&window, {16 + 16 * slot, 256}, QStringLiteral("#"), caption);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 10; ++column)
            Label(&window, {17 + 21 * column, 308 + 21 * row}, QStringLiteral("#"), caption);
    Label(&window, {248, 304}, QStringLiteral("konto:"), caption);
    Label(&window, {248, 328}, QStringLiteral("1000"), DejaVu(16, true));
    Label(&window, {304, 324}, QStringLiteral("$"), DejaVu(19));
    Label(&window, {384, 304}, QStringLiteral("zisk: "), caption);
    Label(&window, {384, 328}, QStringLiteral("výhra:"), caption);

    window.show();
    return app.exec();
}
