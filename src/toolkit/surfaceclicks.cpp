// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/surfaceclicks.h"

#include <QMouseEvent>
#include <QWidget>

SurfaceClicks::SurfaceClicks(QWidget *surface)
    : QObject(surface)
    , surface_(surface)
{
    surface->installEventFilter(this);
}

bool SurfaceClicks::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != surface_)
        return false;
    // The second press of a double click arrives as MouseButtonDblClick
    // instead of a press: it starts a click like any other press, or a window
    // shown again under the pointer would miss a click that comes soon after
    // the one that closed it.
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (!press && event->type() != QEvent::MouseButtonRelease)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    // Events that a child passed on arrive here too; they are over that child.
    const QPoint pos = mouse->position().toPoint();
    const bool onSurface = surface_->rect().contains(pos) && !surface_->childAt(pos);
    if (press) {
        pressed_ = onSurface;
        return onSurface;
    }
    if (!pressed_)
        return false;
    pressed_ = false;
    if (onSurface)
        emit clicked();
    return true;
}
