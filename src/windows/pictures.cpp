// SPDX-FileCopyrightText: 2026 The Kulomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/pictures.h"

#include "toolkit/colors.h"
#include "toolkit/drawnicon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace {

constexpr int kSide = 25;

const QColor kOutline{110, 60, 10};     // brown outlines of face and hand
const QColor kFaceLight{255, 250, 140};
const QColor kFace{255, 220, 0};
const QColor kFaceShade{235, 170, 0};
const QColor kLid{250, 200, 0};
const QColor kPupil{40, 20, 0};
const QColor kMouthInside{200, 20, 20};
const QColor kTear{70, 150, 255};

// Coordinates below are in pixels of the 25 x 25 picture; a 1 px line at
// x + 0.5 covers exactly pixel column x.

QPen Outline(qreal width = 1.0)
{
    return QPen(kOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QBrush FaceBrush(const QRectF &r)
{
    // Lit from the upper left, a little deeper towards the lower right.
    QRadialGradient g(r.center(), r.width() * 0.62, r.topLeft() + QPointF(r.width() * 0.35, r.height() * 0.3));
    g.setColorAt(0.0, kFaceLight);
    g.setColorAt(0.45, kFace);
    g.setColorAt(1.0, kFaceShade);
    return QBrush(g);
}

void Head(QPainter &p)
{
    const QRectF r(1.5, 1.5, 22, 22);
    p.setPen(Outline());
    p.setBrush(FaceBrush(r));
    p.drawEllipse(r);
}

// The two eyes sit at x 5..10 and 14..19, their outlines on pixel centres.
constexpr QPointF kLeftEye{8.0, 9.0};
constexpr QPointF kRightEye{17.0, 9.0};

// An open eye: white with a brown rim and a dark pupil. 'pupil' moves the
// pupil from the eye's centre.
void Eye(QPainter &p, QPointF c, qreal rx = 2.5, qreal ry = 3.5, QPointF pupil = {0, 1}, qreal pr = 1.2)
{
    p.setPen(Outline());
    p.setBrush(Qt::white);
    p.drawEllipse(c, rx, ry);
    p.setPen(Qt::NoPen);
    p.setBrush(kPupil);
    p.drawEllipse(c + pupil, pr, pr * 1.2);
}

// Covers the top of an eye with a lid down to 'y' at its centre; 'droop'
// lowers the lid's outer end (towards the picture's edge) by that much.
void Lid(QPainter &p, QPointF c, qreal y, qreal droop, qreal rx = 2.5, qreal ry = 3.5)
{
    const QRectF eye(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
    const qreal side = c.x() < 12.5 ? -1 : 1;  // which way is outwards
    const qreal slope = droop / rx * side;
    const QPointF a(eye.left() - 1, y + slope * (eye.left() - 1 - c.x()));
    const QPointF b(eye.right() + 1, y + slope * (eye.right() + 1 - c.x()));
    QPainterPath lid(QPointF(a.x(), eye.top() - 1));
    lid.lineTo(b.x(), eye.top() - 1);
    lid.lineTo(b);
    lid.lineTo(a);
    lid.closeSubpath();
    QPainterPath ball;
    ball.addEllipse(eye);
    p.setPen(Qt::NoPen);
    p.setBrush(kLid);
    p.drawPath(ball.intersected(lid));
    p.save();
    p.setClipPath(ball);
    p.setPen(Outline(1.2));
    p.drawLine(a, b);
    p.restore();
    p.setPen(Outline());
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(eye);
}

void Line(QPainter &p, QPointF a, QPointF b, qreal width = 1.1)
{
    p.setPen(Outline(width));
    p.drawLine(a, b);
}

void Curve(QPainter &p, QPointF a, QPointF ctrl, QPointF b, qreal width = 1.2)
{
    QPainterPath path(a);
    path.quadTo(ctrl, b);
    p.setPen(Outline(width));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void DrawSmiling(QPainter &p)
{
    Head(p);
    Eye(p, kLeftEye);
    Eye(p, kRightEye);
    Curve(p, {6.5, 15.0}, {12.5, 21.5}, {18.5, 15.0});
}

void DrawLaughing(QPainter &p)
{
    Head(p);
    Eye(p, kLeftEye + QPointF(0, -0.5), 2.5, 3.0, {0, 0.5});
    Eye(p, kRightEye + QPointF(0, -0.5), 2.5, 3.0, {0, 0.5});
    QPainterPath mouth({5.5, 13.5});
    mouth.lineTo(19.5, 13.5);
    mouth.cubicTo(19.5, 19, 16.5, 21.5, 12.5, 21.5);
    mouth.cubicTo(8.5, 21.5, 5.5, 19, 5.5, 13.5);
    mouth.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kMouthInside);
    p.drawPath(mouth);
    p.save();
    p.setClipPath(mouth);
    p.setBrush(Qt::white);  // upper teeth
    p.drawRect(QRectF(5, 13.5, 15, 1.7));
    p.setBrush(QColor(255, 120, 120));  // tongue
    p.drawEllipse(QPointF(12.5, 21.5), 4.5, 2.6);
    p.restore();
    p.setPen(Outline());
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
}

void DrawSunglasses(QPainter &p)
{
    Head(p);
    QLinearGradient tint(0, 7, 0, 13);
    tint.setColorAt(0, QColor(50, 80, 190));
    tint.setColorAt(1, QColor(5, 10, 70));
    QPainterPath lenses;
    lenses.addRoundedRect(QRectF(3.5, 7.5, 8, 5), 1.5, 2.5);
    lenses.addRoundedRect(QRectF(13.5, 7.5, 8, 5), 1.5, 2.5);
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(tint);
    p.drawPath(lenses);
    p.drawLine(QPointF(11.5, 8.5), QPointF(13.5, 8.5));  // bridge
    p.drawLine(QPointF(3.5, 8.5), QPointF(2.0, 7.5));    // arms
    p.drawLine(QPointF(21.5, 8.5), QPointF(23.0, 7.5));
    p.setPen(QPen(QColor(180, 210, 255), 1.0, Qt::SolidLine, Qt::RoundCap));  // glints
    p.drawLine(QPointF(5.5, 9.0), QPointF(6.5, 9.0));
    p.drawLine(QPointF(15.5, 9.0), QPointF(16.5, 9.0));
    // One corner of the smile rises higher than the other.
    QPainterPath smile({8.0, 16.5});
    smile.cubicTo(10.5, 20.0, 15.5, 19.5, 18.5, 14.0);
    p.setPen(Outline(1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);
}

void DrawSad(QPainter &p)
{
    Head(p);
    const QPointF down(0, 1.5);
    Eye(p, kLeftEye + down, 2.5, 3.0, {0, 1.2});
    Eye(p, kRightEye + down, 2.5, 3.0, {0, 1.2});
    Lid(p, kLeftEye + down, 10.5, 1.2, 2.5, 3.0);
    Lid(p, kRightEye + down, 10.5, 1.2, 2.5, 3.0);
    // Brows rise towards the middle, with a furrow between them.
    Line(p, {5.0, 6.2}, {10.5, 4.5}, 1.2);
    Line(p, {20.0, 6.2}, {14.5, 4.5}, 1.2);
    Line(p, {12.5, 4.5}, {12.5, 6.5}, 0.9);
    Curve(p, {7.5, 19.5}, {12.5, 13.5}, {17.5, 19.5}, 1.3);
}

void DrawSceptical(QPainter &p)
{
    Head(p);
    Eye(p, kLeftEye, 2.5, 3.5, {0.3, 0.5});
    Eye(p, kRightEye + QPointF(0, 1), 2.5, 2.5, {-0.3, 1.0});
    Lid(p, kRightEye + QPointF(0, 1), 10.0, 0.0, 2.5, 2.5);
    Curve(p, {4.8, 5.0}, {8.0, 1.0}, {11.2, 4.2}, 1.5);  // raised brow
    Line(p, {14.0, 6.5}, {20.0, 6.5}, 1.3);             // low brow over the shut eye
    QPainterPath mouth({7.0, 18.5});
    mouth.cubicTo(8.0, 16.0, 10.0, 15.5, 11.5, 17.0);
    mouth.cubicTo(13.0, 18.5, 15.0, 15.5, 18.0, 18.0);
    p.setPen(Outline(1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
}

void DrawCrying(QPainter &p)
{
    Head(p);
    for (QPointF c : {kLeftEye, kRightEye}) {
        c += QPointF(0, 1);
        Eye(p, c, 2.5, 3.5, {0, 0.3}, 1.7);
        QPainterPath eye;
        eye.addEllipse(c, 2.0, 3.0);
        QPainterPath pool;
        pool.addRect(QRectF(c.x() - 3, c.y() + 1.5, 6, 3));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 180, 255));  // water along the lower edge
        p.drawPath(eye.intersected(pool));
        p.setBrush(Qt::white);  // glint
        p.drawRect(QRectF(c.x() - 1, c.y() - 1, 1, 1));
    }
    // Raised brows, higher at the inner ends.
    Line(p, {5.0, 5.0}, {10.5, 3.5}, 1.3);
    Line(p, {20.0, 5.0}, {14.5, 3.5}, 1.3);
    // The tear runs down the cheek on the picture's left.
    QPainterPath tear({5.5, 14.0});
    tear.cubicTo(6.5, 16.0, 7.5, 17.0, 7.5, 18.5);
    tear.cubicTo(7.5, 20.2, 3.5, 20.2, 3.5, 18.5);
    tear.cubicTo(3.5, 17.0, 4.5, 16.0, 5.5, 14.0);
    p.setPen(QPen(QColor(0, 60, 200), 0.9));
    p.setBrush(kTear);
    p.drawPath(tear);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 230, 255));
    p.drawRect(QRectF(4.5, 17.5, 1, 1));
    Curve(p, {9.5, 19.5}, {12.5, 15.5}, {15.5, 19.5});
}

void DrawThumbsUp(QPainter &p)
{
    p.setPen(Outline());
    p.setBrush(FaceBrush(QRectF(3, 3, 19, 19)));
    // Curled fingers to the right of the palm, then the palm, then the thumb.
    for (int i = 0; i < 4; ++i)
        p.drawRoundedRect(QRectF(13.5, 10.5 + i * 3, 7, 3), 1.5, 1.5);
    p.drawRoundedRect(QRectF(5.5, 10.5, 10, 12), 2, 2);
    QPainterPath thumb({7.5, 12.5});
    thumb.lineTo(7.5, 6.0);
    thumb.cubicTo(7.5, 3.0, 8.5, 1.5, 10.5, 1.5);
    thumb.cubicTo(12.5, 1.5, 13.5, 3.0, 13.0, 6.0);
    thumb.lineTo(12.5, 10.5);
    thumb.lineTo(15.5, 10.5);
    p.drawPath(thumb);
    // Cuff of the sleeve at the wrist.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 12.5, 3, 9));
}

// An image of side x side pixels of the window for the given device pixel
// ratio. The product is taken up to the next whole device pixel, so that the
// picture covers its place, but not past a pixel that only rounding errors
// of the ratio would add.
QImage BlankImage(int side, qreal devicePixelRatio, QImage::Format format)
{
    const int device = qMax(1, qCeil(side * devicePixelRatio - 1e-6));
    QImage image(device, device, format);
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

void DrawOn(QImage &image, void (*draw)(QPainter &))
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
}

} // namespace

QImage DrawPicture(Picture which, qreal devicePixelRatio)
{
    // The painter works in the picture's own 25 x 25 pixels whatever the
    // ratio; it draws the curves at the resolution of the image.
    QImage image = BlankImage(kSide, devicePixelRatio, QImage::Format_RGB32);
    image.fill(clNavy);
    switch (which) {
    case Picture::Laughing: DrawOn(image, DrawLaughing); break;
    case Picture::Sceptical: DrawOn(image, DrawSceptical); break;
    case Picture::Smiling: DrawOn(image, DrawSmiling); break;
    case Picture::Sad: DrawOn(image, DrawSad); break;
    case Picture::Sunglasses: DrawOn(image, DrawSunglasses); break;
    case Picture::Crying: DrawOn(image, DrawCrying); break;
    case Picture::ThumbsUp: DrawOn(image, DrawThumbsUp); break;
    }
    return image;
}

QImage DrawKulomatIcon(int size, qreal devicePixelRatio)
{
    QImage image = BlankImage(size, devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // Drawn on a 32 x 32 grid. Up to 32 px this is the window icon, the ball
    // in the upper right 24 x 24; the larger theme sizes, shown alone in
    // launchers and menus, centre the ball in the square. In up to 32 device
    // pixels the edges are hard, in a handful of colours; more pixels, on a
    // screen of a higher ratio or for the theme, make them smooth.
    p.scale(size / 32.0, size / 32.0);
    if (image.width() > 32)
        p.setRenderHint(QPainter::Antialiasing);
    if (size > 32)
        p.translate(-4, 4);
    p.setPen(Qt::NoPen);
    // Nested discs, each touching the ball's upper left edge, leave a red
    // rim and olive shading towards the lower right; the highlight sits on
    // the upper left.
    p.setBrush(clRed);
    p.drawEllipse(QRectF(8, 0, 24, 24));
    p.setBrush(clOlive);
    p.drawEllipse(QRectF(8, 0, 23, 23));
    // A dithered half shade; the pattern stays one device pixel fine at any
    // size, so the large icons show it as a smooth blend.
    p.setBrush(QBrush(clYellow, Qt::Dense4Pattern));
    p.drawEllipse(QRectF(8, 0, 21.5, 21.5));
    p.setBrush(clYellow);
    p.drawEllipse(QRectF(8, 0, 19.5, 19.5));
    p.setBrush(clSilver);
    p.drawEllipse(QRectF(11, 3, 7, 6));
    p.setBrush(clWhite);
    p.drawEllipse(QRectF(12, 4, 4, 3));
    return image;
}

// The window icon. The desktop takes larger sizes from the installed icon
// theme.
QIcon KulomatIcon()
{
    return DrawnIcon(DrawKulomatIcon, {16, 32, 48});
}
