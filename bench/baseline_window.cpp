// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for the game's start-up: a bare Qt window of the main window's
// size and place holding one label, built with the same compiler flags.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Kulomat baseline"));
    window.setFixedSize(524, 366);
    window.move(491, 95);
    QLabel label(QStringLiteral("Kulomat baseline"), &window);
    label.move(16, 16);
    window.show();
    return app.exec();
}
