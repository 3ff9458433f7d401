#pragma once

#include <QIcon>
#include <QImage>

// The small pictures of the main window, drawn in code. Each is 25 x 25
// pixels on the window's navy, so it blends into the window when shown
// unscaled.
enum class Picture { Laughing, Sceptical, Smiling, Sad, Sunglasses, Crying, ThumbsUp };

// 25 x 25, QImage::Format_RGB32, fully opaque.
QImage DrawPicture(Picture which);

// The program icon, a shiny yellow ball, size x size,
// QImage::Format_ARGB32_Premultiplied. Up to 32 px, the window icon: hard
// edges in at most 16 colours, the ball in the upper right 3/4 of the square,
// fully transparent elsewhere. Larger sizes, for the icon theme: smooth, the
// ball centred.
QImage DrawKulomatIcon(int size = 32);

// The icon with 16, 32, 48, 64, 128 and 256 pixel images.
QIcon KulomatIcon();
