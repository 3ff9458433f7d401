// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/drawnicon.h"
#include "toolkit/drawnicon_p.h"

#include <QIconEngine>
#include <QLibraryInfo>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QVersionNumber>

#include <utility>

namespace {

// What QIcon::pixmap(size, ratio) hands its engine as the size: Qt 6.4
// (Debian 12) the device pixels, size x ratio; Qt 6.8 (Debian 13) the size in
// the window's pixels as the caller gave it. The versions between, which no
// Debian release has, are taken as 6.4. The Qt that runs decides, not the one
// built against: a program built on Debian 12's Qt 6.4 runs on Debian 13's.
bool EngineGetsDevicePixels(const QVersionNumber &runningQt)
{
    return runningQt < QVersionNumber(6, 8);
}

class DrawnIconEngine : public QIconEngine
{
public:
    DrawnIconEngine(IconDrawer draw, QList<int> sizes, bool devicePixels)
        : draw_(std::move(draw))
        , sizes_(std::move(sizes))
        , devicePixels_(devicePixels)
    {
    }

    QIconEngine *clone() const override { return new DrawnIconEngine(draw_, sizes_, devicePixels_); }
    QString key() const override { return QStringLiteral("drawn"); }
    bool isNull() override { return false; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : std::as_const(sizes_))
            sizes << QSize(side, side);
        return sizes;
    }

    // The icon is square; a rectangle asked for gets the largest square in it.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(size.width(), size.height());
        return QSize(side, side);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return draw(qMin(size.width(), size.height()), 1.0);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode, QIcon::State, qreal scale) override
    {
        scale = qMax(scale, qreal(1));
        const int side = qMin(size.width(), size.height());
        if (devicePixels_)
            return drawForDevicePixels(side, scale);
        return drawForDevicePixels(qRound(side * scale), scale);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? qMax(painter->device()->devicePixelRatioF(), qreal(1)) : 1.0;
        const int side = actualSize(rect.size(), mode, state).width();
        const QPixmap pixmap = drawForDevicePixels(qRound(side * scale), scale);
        const QSizeF drawn = pixmap.deviceIndependentSize();
        painter->drawPixmap(QRectF(QPointF(rect.x() + (rect.width() - drawn.width()) / 2,
                                           rect.y() + (rect.height() - drawn.height()) / 2),
                                   drawn),
                            pixmap, QRectF(pixmap.rect()));
    }

private:
    QPixmap draw(int side, qreal ratio) const
    {
        if (side < 1)
            return {};
        return QPixmap::fromImage(draw_(side, ratio));
    }

    // Exactly `device` device pixels, for the size in the window's pixels
    // that they make at `scale`.
    QPixmap drawForDevicePixels(int device, qreal scale) const
    {
        if (device < 1)
            return {};
        const int side = qMax(1, qRound(device / scale));
        return draw(side, qreal(device) / side);
    }

    IconDrawer draw_;
    QList<int> sizes_;
    bool devicePixels_;
};

} // namespace

QIconEngine *NewDrawnIconEngine(IconDrawer draw, QList<int> sizes, const QVersionNumber &runningQt)
{
    return new DrawnIconEngine(std::move(draw), std::move(sizes), EngineGetsDevicePixels(runningQt));
}

QIcon DrawnIcon(IconDrawer draw, QList<int> sizes)
{
    static const QVersionNumber runningQt = QLibraryInfo::version();
    return QIcon(NewDrawnIconEngine(std::move(draw), std::move(sizes), runningQt));
}
