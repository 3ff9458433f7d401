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
    QAccessibleAnnouncementEvent event(window_, text);
    QAccessible::updateAccessibility(&event);
#else
    // The same text twice is a new notification too: it is hidden first,
    // then named, then shown.
    notification_->hide();
    notification_->setAccessibleName(text);
    notification_->show();
#endif
}
