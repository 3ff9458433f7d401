// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/image.h"

#include <QMouseEvent>
#include <QPainter>

TImage::TImage(const QString &objectName, QWidget *parent, const QRect &place, PictureDrawer draw)
    : QWidget(parent)
    , draw_(std::move(draw))
{
    setObjectName(objectName);
    setGeometry(place);
}

const QImage &TImage::picture() const
{
    // A window that moves to a screen of another ratio is painted anew in
    // full, its backing store rebuilt for that ratio; the first paint there
    // finds the picture drawn for the old one and draws it again.
    const qreal ratio = devicePixelRatioF();
    if (picture_.isNull() || picture_.devicePixelRatio() != ratio)
        picture_ = draw_(ratio);
    return picture_;
}

void TImage::paintEvent(QPaintEvent *)
{
    // At the box's ratio the picture's device pixels are the screen's, one
    // for one.
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), picture());
}

void TImage::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void TImage::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}
