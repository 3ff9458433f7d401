/*
 * Shows a plain-text message with a single OK button and returns once it is closed, or at once,
 * showing nothing, when the program's end has been requested.
 */
#include "ui/toolkit/messagebox.h"

#include "ui/toolkit/application.h"

#include <QMessageBox>

void ShowMessageBox(QWidget *owner, const QString &text, const QString &caption, MessageIcon icon)
{
    if (Application::EndRequested())
        return;
    QMessageBox::Icon boxIcon = QMessageBox::Information;
    switch (icon) {
    case MessageIcon::Information: boxIcon = QMessageBox::Information; break;
    case MessageIcon::Warning: boxIcon = QMessageBox::Warning; break;
    case MessageIcon::Stop: boxIcon = QMessageBox::Critical; break;
    }
    QMessageBox box(boxIcon, caption, text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // exec() runs its own event loop, so timers still fire while the caller waits here.
    box.exec();
}
