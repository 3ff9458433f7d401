// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// Draws a picture for a device pixel ratio: an image of that many device
// pixels per pixel of the window, carrying the ratio. A TImage given one
// calls it only when it needs the picture.
using PictureDrawer = std::function<QImage(qreal devicePixelRatio)>;

// A picture drawn at its top-left corner in its own size, neither scaled nor
// centred. It takes the clicks on it; clicked() reports them.
class TImage : public QWidget
{
    Q_OBJECT
public:
    // The picture is drawn the first time the box paints or is asked for it,
    // so that a box in a window not opened yet, or a picture not shown yet,
    // costs no drawing. It is drawn for the device pixel ratio of the screen
    // the box is on, and drawn anew when the box next needs it on a screen of
    // another ratio.
    TImage(const QString &objectName, QWidget *parent, const QRect &place, PictureDrawer draw);

    // The picture for the box's present ratio; its size in the window's
    // pixels is its deviceIndependentSize().
    const QImage &picture() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    mutable QImage picture_;
    PictureDrawer draw_;
    bool pressed_ = false;
};
