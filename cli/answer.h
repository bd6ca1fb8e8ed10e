// The pieces kaltrin-code's answers are made of, shared by the commands and
// rendered the same way by the text and the JSON renderer.
#pragma once

#include "colour_code.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kaltrin_code {

// A value as a marking gives it, exactly.
struct Measured {
    std::string text; // "4,7 кОм ±5%"
    kaltrin::Resistance value;
    int tolerance = 0; // hundredths of a percent, 0 for none
    int tempCoef = 0;  // ppm/°C, 0 for none
};

// One reading of a code's colours by one table, or why that table reads
// none.
struct CodeReading {
    std::vector<int> colours;
    std::optional<Measured> value; // none where the table reads no value
    std::optional<kaltrin::Edition> edition;
    std::optional<std::string> fault; // why the window's table reads no value
};

// The colours a value takes in its default band count, or why none.
struct DefaultCode {
    std::vector<int> colours;
    std::string whyNone;
};
DefaultCode DefaultCodeOf(kaltrin::Resistance value);

} // namespace kaltrin_code
