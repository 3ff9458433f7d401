#pragma once

#include "ui/pictures.h"

#include <QImage>

// The pictures the windows show, all drawn in code. At start-up they are drawn
// on a second thread while the windows are being built, which keeps the text
// rendering and font loading of the two large pictures off the way to the
// first window on screen. Without that, each is drawn when asked for.
//
// While an object of this class lives, the pictures come from that thread; it
// is done with them before the object goes, and so before the application.
class PictureDrawing
{
public:
    PictureDrawing();
    ~PictureDrawing();
    PictureDrawing(const PictureDrawing &) = delete;
    PictureDrawing &operator=(const PictureDrawing &) = delete;
};

QImage MoodPicture(Picture which);
QImage PrizeTablePicture();
QImage SourcePicture();
