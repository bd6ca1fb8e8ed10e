// Writing numbers as decimal text: the one rule every number the program
// shows follows (values, ranges, tolerances, deviations, JSON's exact
// decimals). A number is a fraction, numerator / denominator; it is written
// to a number of places, rounded half away from zero, with a decimal comma
// for Russian text or a point for JSON and scripts, and a resistance in the
// unit its size calls for (Ом, кОм, МОм, ГОм).
#pragma once

#include "resistance.h"
#include "wide_unsigned.h"

#include <string>

namespace kaltrin {

struct DecimalStyle {
    int places = 0;         // decimal places at most (0 to 38)
    char sign = ',';        // ',' in text, '.' for JSON and scripts
    bool keepZeros = false; // write all `places` digits, else drop the fraction's trailing zeros
};

// numerator / denominator (which is not 0) in that style: "4,7", "0.047".
void AppendDecimal(std::string &out, WideUnsigned numerator, WideUnsigned denominator, DecimalStyle style);
std::string DecimalText(WideUnsigned numerator, WideUnsigned denominator, DecimalStyle style);
// The same with its direction: "-" before a value below zero, "+" before
// one above where `plus` asks for it; a value that is zero has neither.
std::string SignedDecimalText(bool negative, WideUnsigned numerator, WideUnsigned denominator, DecimalStyle style,
                              bool plus = false);

// "4,7 кОм": the value exactly, in its unit.
std::string ResistanceText(Resistance value);
void AppendResistance(std::string &out, Resistance value);
// The same for numerator / denominator Ω rounded to `places` places of an
// ohm, in the unit of the rounded value ("777,071429 Ом").
std::string OhmsText(WideUnsigned numerator, WideUnsigned denominator, int places);
// "4700", "0.047": the value in ohms exactly, with a point.
std::string OhmsDecimal(Resistance value);

// "±5%", "±0,05%": a tolerance in hundredths of a percent.
std::string ToleranceText(int tolerance);
void AppendTolerance(std::string &out, int tolerance);
// "5", "0.05": the same as a number of percent, with a point.
std::string PercentDecimal(int hundredths);

// The ends of the range a tolerance (hundredths of a percent) allows around
// a value, exactly: a tolerance of 100% or more starts at 0.
struct ExactRange {
    WideUnsigned low, high; // in 10^-(Resistance::Decimals + 4) Ω
};
ExactRange RangeOf(Resistance value, int tolerance);
// "4,465 … 4,935 кОм", in the value's unit.
std::string RangeText(Resistance value, int tolerance);
// "4465", "4935": the ends in ohms with a point.
struct RangeDecimals {
    std::string low, high;
};
RangeDecimals RangeDecimalsOf(Resistance value, int tolerance);

} // namespace kaltrin
