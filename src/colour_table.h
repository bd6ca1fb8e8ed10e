// The twelve colours of the resistor colour code in one table: the name the
// selectors show (and the evaluator is handed, as Windows-1251 bytes), the
// band picture's file below the working directory, and the paint the artwork
// tool draws that picture with. Its order, silver, gold, then black to white,
// is the order of MultiplierColors and of the picture index: row r of this
// 0-based table is picture index r + 1. Adding or reordering a colour is an
// edit here alone.
#pragma once

#include <QRgb>
#include <QStringView>

#include <array>

struct ColourEntry {
    QStringView name;        // capital first letter, "ё" kept: compared byte for byte
    const char *pictureFile; // relative to the working directory
    QRgb paint;
    bool metallic;           // drawn with a stronger highlight
};

inline constexpr std::array<ColourEntry, 12> ColourTable = {{
    {u"Серебристый", "color lines/s_silver.bmp", qRgb(178, 182, 188), true},
    {u"Золотистый", "color lines/s_gold.bmp", qRgb(196, 154, 48), true},
    {u"Чёрный", "color lines/b_black.bmp", qRgb(24, 24, 24), false},
    {u"Коричневый", "color lines/b_brown.bmp", qRgb(122, 66, 24), false},
    {u"Красный", "color lines/b_red.bmp", qRgb(212, 28, 28), false},
    {u"Оранжевый", "color lines/b_orange.bmp", qRgb(244, 128, 16), false},
    {u"Жёлтый", "color lines/b_yellow.bmp", qRgb(246, 214, 20), false},
    {u"Зелёный", "color lines/b_green.bmp", qRgb(28, 150, 56), false},
    {u"Голубой", "color lines/b_blue.bmp", qRgb(36, 92, 214), false},
    {u"Фиолетовый", "color lines/b_violet.bmp", qRgb(132, 52, 176), false},
    {u"Серый", "color lines/b_grey.bmp", qRgb(132, 132, 132), false},
    {u"Белый", "color lines/b_white.bmp", qRgb(246, 246, 242), false},
}};

// The row of the colour named `name` exactly, or -1.
constexpr int ColourRow(QStringView name)
{
    for (std::size_t row = 0; row < ColourTable.size(); ++row)
        if (ColourTable[row].name == name)
            return int(row);
    return -1;
}
