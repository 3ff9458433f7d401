// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The yardstick for the time from a click on Losuj to the drawn digit on
// screen: a bare Qt window of the main window's size and place, with a push
// button where Losuj is and a label where the game shows the drawn digit, in
// the same font (DejaVu Sans 35 px bold) and colour (red). Each click writes
// the next digit into the label, so that every click changes its text.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Kulomat click floor"));
    window.setFixedSize(524, 366);
    window.move(491, 95);

    QPushButton button(QStringLiteral("Losuj"), &window);
    button.setGeometry(456, 200, 73, 33);

    QLabel digit(&window);
    digit.setGeometry(440, 256, 60, 46);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(35);
    font.setBold(true);
    digit.setFont(font);
    QPalette palette = digit.palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    digit.setPalette(palette);

    int next = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        digit.setText(QString::number(next));
        next = (next + 1) % 10;
    });
    window.show();
    return app.exec();
}
