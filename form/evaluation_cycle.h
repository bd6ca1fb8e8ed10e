// The evaluation cycle up to the drawing, without a toolkit: the six band
// texts stored as band names and handed to the evaluation library with the
// mode flags, which writes the nominal value into NominalText; and the
// lookup from a band name to its band picture. A window reads its selectors'
// texts, calls EvaluateTexts, draws the slots from the band names with
// FindColorIndex and shows NominalText.
#pragma once

#include "Kaltrin_Library_2.h"

#include <array>
#include <string>
#include <string_view>

// Six band names by band position 1..6; index 0 is unused. Zero bytes, that
// is six empty names, until the first evaluation.
struct BandNameArray {
    std::array<BandName, 7> names{};

    BandName &operator[](int position) { return names[static_cast<std::size_t>(position)]; }
    const BandName &operator[](int position) const { return names[static_cast<std::size_t>(position)]; }
};

// The band-count mode flags handed to the library; all false until start-up
// sets the four-band ones.
extern bool FourBands;
extern bool FiveBands;
extern bool SixBands;

// Where the library writes its answer.
extern BandName NominalText;

// Empties NominalText, stores the texts (Windows-1251 bytes, band positions
// 1..6 at 0..5) into BandNames, each cut to 255 bytes, and calls
// GetResistNominal with them, the mode flags and NominalText.
void EvaluateTexts(BandNameArray &BandNames, const std::array<std::string_view, 6> &texts);

// The twelve colour names by picture index 1..12, as Windows-1251 bytes: the
// core's names in its order (that of the multiplier's list). Index 0 is the
// empty name.
const std::array<std::string, 13> &ColorNameBytes();

// The result of the last lookup: a picture index 1..12, or 0 for no picture.
extern int ColorIndex;

// Sets ColorIndex to the first index whose name equals `name` byte for byte,
// or to 0 when none does.
void FindColorIndex(const BandName &name);
