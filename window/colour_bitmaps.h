// The twelve band pictures: their files below the working directory and their
// loading at start. The main window owns the loaded pictures.
#pragma once

#include "colour_table.h"

#include <QPixmap>
#include <QString>

#include <array>

// Picture files by picture index 1..12 (index 0 is unused): the colour
// table's files, silver, gold, then black to white.
inline constexpr std::array<const char *, 13> ColorPictureFiles = [] {
    std::array<const char *, 13> files{};
    for (std::size_t i = 0; i < ColourTable.size(); ++i)
        files[i + 1] = ColourTable[i].pictureFile;
    return files;
}();

// Band pictures by picture index 1..12; index 0 stays empty.
using ColourBitmapArray = std::array<QPixmap, 13>;

// Empties all twelve pictures, then loads them from their files in index
// order. A file that fails throws KaltrinError and leaves it and every later
// picture empty.
void LoadColorBitmaps(ColourBitmapArray &ColorBitmaps);
