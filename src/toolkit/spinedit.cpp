// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/spinedit.h"

#include "toolkit/focus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

// Sets up a spin box with a read-only text and filters its events before QSpinBox sees them. The
// range is set before the value, which would otherwise be clamped to QSpinBox's default limits of
// 0 to 99.
TCSpinEdit::TCSpinEdit(const QString &objectName, QWidget *parent, const QRect &place, int minimum,
                       int maximum, int increment, int value)
    : QSpinBox(parent)
{
    setObjectName(objectName);
    setRange(minimum, maximum);
    setSingleStep(increment);
    setValue(value);
    setAccelerated(false);
    lineEdit()->setReadOnly(true);
    setGeometry(place);
}

bool TCSpinEdit::focusNextPrevChild(bool next)
{
    // Returning true tells Qt that the focus has been dealt with, so it does not move on.
    if (KeepsFocusWhileDisabled(this))
        return true;
    return QSpinBox::focusNextPrevChild(next);
}

void TCSpinEdit::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        QSpinBox::keyPressEvent(event);
        return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        event->accept();
        return;
    default:
        break;
    }
    // Return, Enter, Escape and Tab carry a text too, but go on to the base class without a beep.
    if (!event->text().isEmpty() && event->modifiers() == Qt::NoModifier
        && event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter
        && event->key() != Qt::Key_Escape && event->key() != Qt::Key_Tab) {
        QApplication::beep();
        event->accept();
        return;
    }
    QSpinBox::keyPressEvent(event);
}

void TCSpinEdit::wheelEvent(QWheelEvent *event)
{
    // Ignored, so the wheel leaves the value alone and the event goes on to the parent.
    event->ignore();
}
