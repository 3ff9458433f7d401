// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/messagebox.h"

#include "toolkit/application.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMessageBox>

// Maps the icon to Qt's own, then runs the box in a nested event loop, so the call returns only
// after the player has dismissed it. An end request is checked first, before the cursor or a box
// is touched.
void ShowMessageBox(QWidget *owner, const QString &text, const QString &caption, MessageIcon icon)
{
    if (TApplication::instance()->endRequested())
        return;
    QMessageBox::Icon boxIcon = QMessageBox::Information;
    switch (icon) {
    case MessageIcon::Information: boxIcon = QMessageBox::Information; break;
    case MessageIcon::Warning: boxIcon = QMessageBox::Warning; break;
    case MessageIcon::Stop: boxIcon = QMessageBox::Critical; break;
    }
    // The box shows the ordinary arrow also while the program is busy.
    const bool busy = QGuiApplication::overrideCursor() != nullptr;
    if (busy)
        QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    QMessageBox box(boxIcon, caption, text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    // Pops only the arrow pushed above, under the same condition, so the busy cursor beneath it
    // shows again.
    if (busy)
        QGuiApplication::restoreOverrideCursor();
}
