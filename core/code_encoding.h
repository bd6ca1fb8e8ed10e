// Writing a value as a colour code: the colours of its 4-, 5- or 6-band code.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace kaltrin {

struct EncodeRequest {
    std::uint64_t hundredths; // the value in 0.01 Ω
    int bands;                // 4, 5 or 6
    int tolerance;            // hundredths of a percent
    int tempCoef;             // ppm/°C, for six bands
};

// The colour indexes in band order, or why the code cannot write the value
// (a UTF-8 sentence).
std::variant<std::vector<int>, std::string> Encode(const EncodeRequest &request);

// How many bands a value needs by default: four when two significant
// digits hold it, else five.
int DefaultBands(std::uint64_t hundredths);

} // namespace kaltrin
