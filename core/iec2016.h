// Readings by the meanings of IEC 60062:2016, which the window does not read:
// the table's own column beside the window's (colour_code.h), pink's
// ×0,001 reaching a thousandth of an ohm. kaltrin-code reads a code by them
// beside the window's table, and says so.
#pragma once

#include "colour_code.h"

#include <optional>
#include <span>
#include <string>

namespace kaltrin {

// The reading of 3- to 6-band colours by the 2016 table, if it reads them
// (the same as Decode by Edition::Iec2016, which also reads the zero-ohm
// link).
std::optional<Reading> Decode2016(std::span<const int> colours);

// The name a colour is written with, pink included ("Розовый"); "—" for
// none.
const char *ColourNameWith2016(int colour);

} // namespace kaltrin
