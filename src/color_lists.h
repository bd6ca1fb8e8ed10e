// The colour lists that the band positions offer, in the order the selectors
// show them, and the table of the three band-count modes. Lists are indexed
// from 0. Names are compared as Windows-1251 bytes, so they are written
// exactly so: capital first letter, "ё" kept.
#pragma once

#include "colour_table.h"

#include <QStringView>

#include <array>
#include <span>

inline constexpr std::array<QStringView, 9> FirstDigitColors = {
    u"Коричневый", u"Красный", u"Оранжевый", u"Жёлтый", u"Зелёный",
    u"Голубой", u"Фиолетовый", u"Серый", u"Белый"};

inline constexpr std::array<QStringView, 10> DigitColors = {
    u"Чёрный", u"Коричневый", u"Красный", u"Оранжевый", u"Жёлтый",
    u"Зелёный", u"Голубой", u"Фиолетовый", u"Серый", u"Белый"};

// The only list with all twelve colours, in the colour table's order, which
// is also that of the band pictures.
inline constexpr std::array<QStringView, 12> MultiplierColors = [] {
    std::array<QStringView, 12> names{};
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = ColourTable[i].name;
    return names;
}();

inline constexpr std::array<QStringView, 8> ToleranceColors = {
    u"Серебристый", u"Золотистый", u"Коричневый", u"Красный",
    u"Зелёный", u"Голубой", u"Фиолетовый", u"Серый"};

inline constexpr std::array<QStringView, 7> TempCoefColors = {
    u"Коричневый", u"Красный", u"Оранжевый", u"Жёлтый", u"Голубой", u"Фиолетовый", u"Белый"};

// One column of the band-count mode table: the three mode flags and the list
// that each of the six positions offers, empty where the mode does not use it.
struct BandModeColumn {
    bool FourBands;
    bool FiveBands;
    bool SixBands;
    std::array<std::span<const QStringView>, 6> PositionLists;

    bool uses(int position) const { return !PositionLists[position - 1].empty(); }
};

enum class BandMode { Four, Five, Six };

inline constexpr std::array<BandModeColumn, 3> ModeTable = {{
    {true, false, false, {FirstDigitColors, DigitColors, MultiplierColors, ToleranceColors, {}, {}}},
    {false, true, false,
     {FirstDigitColors, DigitColors, DigitColors, MultiplierColors, ToleranceColors, {}}},
    {false, false, true,
     {FirstDigitColors, DigitColors, DigitColors, MultiplierColors, ToleranceColors,
      TempCoefColors}},
}};

constexpr const BandModeColumn &ModeColumn(BandMode mode)
{
    return ModeTable[static_cast<int>(mode)];
}
