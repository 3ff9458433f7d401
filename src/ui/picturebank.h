#pragma once

#include "ui/pictures.h"
#include "ui/toolkit/controls.h"

#include <QImage>

// The pictures the windows show, all drawn in code on the GUI thread. None of
// them shows when the main window first opens: the mood pictures wait for the
// first rounds, the prize table and the source picture for their windows. So
// their boxes get drawers and draw each picture when they first paint it, and
// start-up never waits for a picture.
QImage MoodPicture(Picture which);
PictureDrawer PrizeTablePicture();
PictureDrawer SourcePicture();
