// The meanings IEC 60062:2016 adds to the program's table of colours, which
// the window does not read: orange ±0,05% and yellow ±0,02% as tolerances,
// black 250, green 20 and grey 1 ppm/°C as temperature coefficients, and a
// thirteenth colour, pink, as the multiplier ×0,001. kaltrin-code reads a
// code by them where the window's table refuses it, and says so.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace kaltrin {

// Pink, as a colour index after the twelve of Colours.
inline constexpr int Pink = 12;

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

// The tolerance and temperature coefficient colours of the 2016 table, if
// any has the meaning.
std::optional<int> Tolerance2016Colour(int tolerance);
std::optional<int> TempCoef2016Colour(int tempCoef);

// The name a colour is written with, pink included ("Розовый"); "—" for
// none.
const char *ColourNameWith2016(int colour);

} // namespace kaltrin
