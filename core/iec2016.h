// Readings by the meanings of IEC 60062:2016, which the window does not read:
// the table's own column beside the window's (colour_code.h), pink's
// ×0,001 reaching a thousandth of an ohm. kaltrin-code reads a code by them
// beside the window's table, and says so.
#pragma once

#include "colour_code.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace kaltrin {

// A reading by the 2016 table: pink reaches a thousandth of an ohm.
struct Reading2016 {
    std::uint64_t milliohms;
    int tolerance; // hundredths of a percent
    int tempCoef;  // ppm/°C; 0 with fewer than six bands
};

// The reading of 3- to 6-band colours by the 2016 table, if it reads them.
std::optional<Reading2016> Decode2016(std::span<const int> colours);

// "4,7 кОм ±1%, ТКС ±20 ppm/°C" and its range, as for the window's table.
std::string Reading2016Text(const Reading2016 &reading);
std::string Range2016Text(const Reading2016 &reading);

// The name a colour is written with, pink included ("Розовый"); "—" for
// none.
const char *ColourNameWith2016(int colour);

} // namespace kaltrin
