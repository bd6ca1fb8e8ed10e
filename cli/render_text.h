// The text renderer's shared pieces: colour names, a value's lines (range,
// series, nearest standard values), deviations.
#pragma once

#include "answer.h"

#include "decimal_text.h"

#include <span>
#include <string>

namespace kaltrin_code {

// "Жёлтый Фиолетовый Красный Золотистый".
std::string ColourNames(std::span<const int> colours);
// The colours of a value's default code, or its reason in brackets.
std::string DefaultCodeText(const DefaultCode &code);
// The value's text, its range and its series, a line each, and the nearest
// E24 and E96 values where it is in no series; a zero-ohm link has neither
// range nor series.
std::string ValueLines(const Measured &value);
// A code's reading: the value's lines, marked "по IEC 60062:2016: " for the
// 2016 table, or the fault.
std::string ReadingLines(const CodeReading &reading);
// How far `to` lies from `from` in percent, in the style: "-2,1" and "+6,3"
// in text (to a tenth, `plus` writing the sign of a rise), "-2.1" and "6.3"
// for JSON.
std::string DeviationPercent(kaltrin::Resistance from, kaltrin::Resistance to,
                             kaltrin::DecimalStyle style = {1, ',', true}, bool plus = true);

} // namespace kaltrin_code
