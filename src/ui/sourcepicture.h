#pragma once

#include <QColor>
#include <QImage>

// The picture in the about window: a piece of the game's own source text as
// the editor shows it, cut at the picture's edges.
inline const QColor kSourceBackground{160, 160, 164};

QImage DrawSourcePicture();   // 197 x 195, Format_RGB32
