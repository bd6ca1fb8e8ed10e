// The JSON renderer's shared pieces: every number is the double nearest to
// the exact decimal the text shows, with the exact decimal beside it.
#pragma once

#include "answer.h"

#include <nlohmann/json.hpp>

#include <span>
#include <string>

namespace kaltrin_code {

// The double nearest to a decimal text with a point ("0.0987525").
double NearestDouble(const std::string &decimal);
// The names as an array, or null for none.
nlohmann::json ColoursJson(std::span<const int> colours);
// text, ohms, ohms_exact, tolerance_percent, tempco_ppm, min_ohms,
// max_ohms, min_ohms_exact, max_ohms_exact, series, nearest.
nlohmann::json ValueJson(const Measured &value);
// A value's fields, or nulls for a reading without one, with table,
// colours and fault.
nlohmann::json ReadingJson(const CodeReading &reading);

} // namespace kaltrin_code
