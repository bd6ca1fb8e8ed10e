// Writing a value as a colour code: the colours of its 4-, 5- or 6-band code,
// or why the code cannot write it.
#pragma once

#include "colour_code.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace kaltrin {

struct EncodeRequest {
    Resistance value;
    int bands;                         // 1 (zero-ohm link), 3, 4, 5 or 6
    int tolerance;                     // hundredths of a percent; NoBandTolerance for three bands
    int tempCoef;                      // ppm/°C, for six bands
    Edition edition = Edition::Window; // the table every band's colour comes from (pink's ×0,001 is 2016's)
};

enum class EncodeError {
    BandCount,          // not 1, 3, 4, 5 or 6 bands
    Zero,               // 0 Ω is one black band, not a code of several
    OneBandNotZero,     // one band is the zero-ohm link only
    ThreeBandTolerance, // three bands have no tolerance band: always ±20%
    TooManyDigits,      // more significant digits than the bands hold
    TooFine,            // would need a multiplier below ×0,01
    TooLarge,           // would need a multiplier above ×1 Г
    NoTolerance,        // no colour has this tolerance
    NoTempCoef,         // no colour has this temperature coefficient
};

// The colour indexes in band order, or why the code cannot write the value.
std::variant<std::vector<int>, EncodeError> Encode(const EncodeRequest &request);

// A sentence (UTF-8) on why the request cannot be written. Without
// `namesBands` it speaks of the colour code as a whole, for a band count that
// was chosen rather than asked for (after four bands, five were tried).
std::string EncodeErrorText(EncodeError error, const EncodeRequest &request, bool namesBands = true);

// How many significant digits a value has (0 for zero): 4,75 кОм has three.
int SignificantDigits(Resistance value);
// How many significant digits a code of this many bands holds: 2 or 3 (0
// for the zero-ohm link and for a count no code has).
int DigitsOf(int bands);

// The tolerance a code of this many bands gets when none is asked for:
// ±20% for three (no tolerance band), ±5% for four, ±1% for five and six.
int DefaultTolerance(int bands);

// How many bands a value needs by default: one for 0 Ω (the zero-ohm
// link), four when two significant digits hold it and the multipliers reach
// it, else five.
int DefaultBands(Resistance value, Edition edition = Edition::Window);

} // namespace kaltrin
