// The colour lists that the band positions offer, in the order the selectors
// show them, and the table of the three band-count modes, all derived when
// compiled from the colour-code core: a position's list is the core's colours
// that its role offers, in the core's order, and a mode's positions take the
// roles the core gives a code of that many bands. Lists are indexed from 0.
#pragma once

#include "colour_code.h"
#include "colour_table.h"

#include "band_modes.h"

#include <QStringView>

#include <array>
#include <span>

constexpr std::size_t OfferedCount(kaltrin::Role role)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < kaltrin::Colours.size(); ++i)
        count += kaltrin::Offers(role, int(i)) ? 1 : 0;
    return count;
}

template <kaltrin::Role role>
constexpr std::array<QStringView, OfferedCount(role)> OfferedList()
{
    std::array<QStringView, OfferedCount(role)> names{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < kaltrin::Colours.size(); ++i)
        if (kaltrin::Offers(role, int(i)))
            names[n++] = ColourName(i);
    return names;
}

inline constexpr auto FirstDigitColors = OfferedList<kaltrin::Role::FirstDigit>();
inline constexpr auto DigitColors = OfferedList<kaltrin::Role::Digit>();
// The only list with all twelve colours, in the colour table's order, which
// is also that of the band pictures.
inline constexpr auto MultiplierColors = OfferedList<kaltrin::Role::Multiplier>();
inline constexpr auto ToleranceColors = OfferedList<kaltrin::Role::Tolerance>();
inline constexpr auto TempCoefColors = OfferedList<kaltrin::Role::TempCoef>();
static_assert(MultiplierColors.size() == ColourTable.size());

// The Qt lists of the form's lists.
constexpr std::span<const QStringView> ListOf(kaltrin_form::List list)
{
    switch (list) {
    case kaltrin_form::List::FirstDigit: return FirstDigitColors;
    case kaltrin_form::List::Digit: return DigitColors;
    case kaltrin_form::List::Multiplier: return MultiplierColors;
    case kaltrin_form::List::Tolerance: return ToleranceColors;
    case kaltrin_form::List::TempCoef: return TempCoefColors;
    case kaltrin_form::List::None: break;
    }
    return {};
}

constexpr std::span<const QStringView> ListOf(kaltrin::Role role)
{
    return ListOf(kaltrin_form::ListFor(role));
}

using kaltrin_form::BandMode;

// One column of the band-count mode table (the form's, band_modes.h): the
// three mode flags and the list that each of the six positions offers,
// empty where the mode does not use it.
struct BandModeColumn {
    bool FourBands;
    bool FiveBands;
    bool SixBands;
    std::array<std::span<const QStringView>, 6> PositionLists;

    bool uses(int position) const { return !PositionLists[position - 1].empty(); }
};

constexpr BandModeColumn ColumnOf(const kaltrin_form::ModeColumn &mode)
{
    BandModeColumn column{mode.fourBands, mode.fiveBands, mode.sixBands, {}};
    for (std::size_t i = 0; i < mode.lists.size(); ++i)
        column.PositionLists[i] = ListOf(mode.lists[i]);
    return column;
}

inline constexpr std::array<BandModeColumn, 3> ModeTable = {
    ColumnOf(kaltrin_form::Modes[0]), ColumnOf(kaltrin_form::Modes[1]), ColumnOf(kaltrin_form::Modes[2])};

constexpr const BandModeColumn &ModeColumn(BandMode mode)
{
    return ModeTable[static_cast<int>(mode)];
}
