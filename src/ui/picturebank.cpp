#include "ui/picturebank.h"

#include "ui/prizetablepicture.h"
#include "ui/sourcepicture.h"

#include <array>
#include <future>

namespace {

constexpr int kMoods = int(Picture::ThumbsUp) + 1;

struct PictureSet
{
    std::array<QImage, kMoods> moods;
    QImage prizeTable;
    QImage source;
};

PictureSet DrawAll()
{
    PictureSet set;
    for (int i = 0; i < kMoods; ++i)
        set.moods[i] = DrawPicture(Picture(i));
    set.prizeTable = DrawPrizeTablePicture();
    set.source = DrawSourcePicture();
    return set;
}

std::shared_future<PictureSet> drawing;

} // namespace

PictureDrawing::PictureDrawing()
{
    // Painting on a QImage, text included, is safe outside the GUI thread.
    drawing = std::async(std::launch::async, DrawAll).share();
}

PictureDrawing::~PictureDrawing()
{
    drawing.wait();
    drawing = {};
}

QImage MoodPicture(Picture which)
{
    return drawing.valid() ? drawing.get().moods[int(which)] : DrawPicture(which);
}

QImage PrizeTablePicture()
{
    return drawing.valid() ? drawing.get().prizeTable : DrawPrizeTablePicture();
}

QImage SourcePicture()
{
    return drawing.valid() ? drawing.get().source : DrawSourcePicture();
}
