/*
 * Every font here comes from one helper taking pixels and weight; the families requested differ
 * from the function names, so Verdana() asks for DejaVu Sans.
 */
#include "ui/toolkit/fonts.h"

namespace {

QFont MakeFont(const QString &family, int pixels, bool bold)
{
    QFont font(family);
    // Pixels, unlike points, keep the text from growing with the screen's DPI.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

QFont Verdana(int pixels, bool bold)
{
    return MakeFont(QStringLiteral("DejaVu Sans"), pixels, bold);
}

QFont MsSansSerif(int pixels, bool bold)
{
    return MakeFont(QStringLiteral("Liberation Sans"), pixels, bold);
}

QFont Courier(int pixels, bool bold)
{
    return MakeFont(QStringLiteral("Liberation Mono"), pixels, bold);
}

QFont CaptionFont()
{
    return Verdana(13);
}

QFont WindowFont()
{
    return MsSansSerif(11);
}
