// The evaluation step: stores the six band texts as band names and asks the
// evaluation library for the nominal value, which it leaves in NominalText.
#pragma once

#include "Kaltrin_Library_2.h"

#include <QByteArray>

#include <array>

// Six band names by band position 1..6; index 0 is unused. Zero bytes, that
// is six empty names, until the first evaluation.
struct BandNameArray {
    std::array<BandName, 7> names{};

    BandName &operator[](int position) { return names[static_cast<std::size_t>(position)]; }
    const BandName &operator[](int position) const { return names[static_cast<std::size_t>(position)]; }
};

// Six Windows-1251 band texts in band order, positions 1..6 at indexes 0..5.
using BandTexts = std::array<QByteArray, 6>;

// The band-count mode flags handed to the library; all false until start-up
// sets the four-band ones.
extern bool FourBands;
extern bool FiveBands;
extern bool SixBands;

// Where the library writes its answer.
extern BandName NominalText;

// Empties NominalText, stores the texts into BandNames (each cut to 255
// bytes) and calls GetResistNominal with them, the mode flags and NominalText.
void Evaluate(BandNameArray &BandNames, const BandTexts &texts);
