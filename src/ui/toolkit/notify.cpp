/*
 * Reports a control's change to assistive technology while that is active; a negative child means
 * the control itself.
 */
#include "ui/toolkit/notify.h"

void NotifyAccessibility(QObject *control, QAccessible::Event what, int child)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(control, what);
    if (child >= 0)
        event.setChild(child);
    QAccessible::updateAccessibility(&event);
}
