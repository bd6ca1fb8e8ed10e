// The twelve band pictures: their files below the working directory and their
// loading at start. The main window owns the loaded pictures.
#pragma once

#include <QPixmap>
#include <QString>

#include <array>

// Picture files by picture index 1..12 (index 0 is unused), in the order of
// MultiplierColors: silver, gold, then black to white.
inline constexpr std::array<const char *, 13> ColorPictureFiles = {
    nullptr,
    "color lines/s_silver.bmp", "color lines/s_gold.bmp",   "color lines/b_black.bmp",
    "color lines/b_brown.bmp",  "color lines/b_red.bmp",    "color lines/b_orange.bmp",
    "color lines/b_yellow.bmp", "color lines/b_green.bmp",  "color lines/b_blue.bmp",
    "color lines/b_violet.bmp", "color lines/b_grey.bmp",   "color lines/b_white.bmp",
};

// Band pictures by picture index 1..12; index 0 stays empty.
using ColorBitmapArray = std::array<QPixmap, 13>;

// Empties all twelve pictures, then loads them from their files in index
// order. A file that fails throws KaltrinError and leaves it and every later
// picture empty.
void LoadColorBitmaps(ColorBitmapArray &ColorBitmaps);
