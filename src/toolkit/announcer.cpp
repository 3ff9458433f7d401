// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/announcer.h"

#include <QAccessible>
#include <QWidget>

TNotification::TNotification(QWidget *window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("notification"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // A screen reader looks for a notification where it is shown; one
    // pixel in the corner, painted by nothing, keeps it on screen.
    setGeometry(0, 0, 1, 1);
    hide();
}

TAnnouncer::TAnnouncer(QWidget *window)
    : QObject(window)
    , window_(window)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    notification_ = new TNotification(window);
#endif
}

void TAnnouncer::announce(const QString &text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Polite: the screen reader says it after what it is saying, such as
    // the new state of the box just ticked, instead of cutting that short.
    QAccessibleAnnouncementEvent event(window_, text);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#else
    // The same text twice is a new notification too: it is hidden first,
    // then named, then shown. A screen reader queues it after what it is
    // saying (Orca 43 cancels no speech of its own), so the state of a box
    // just ticked is heard in full before it.
    notification_->hide();
    notification_->setAccessibleName(text);
    notification_->show();
#endif
}
