/*
 * Draws a mood picture on each call, but returns the others as functions not yet run.
 */
#include "ui/picturebank.h"

#include "ui/prizetablepicture.h"
#include "ui/sourcepicture.h"

QImage MoodPicture(Picture which)
{
    return DrawPicture(which);
}

PictureDrawer PrizeTablePicture()
{
    return DrawPrizeTablePicture;
}

PictureDrawer SourcePicture()
{
    return DrawSourcePicture;
}
