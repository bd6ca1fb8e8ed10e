// One call of the evaluation library: six band names as Windows-1251 bytes
// ("" for a band with no colour), the three band-count flags and a capacity;
// the answer's bytes.
#pragma once

#include "Kaltrin_Library_2.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline std::string AskLibrary(const std::array<std::string, 6> &bands, uint32_t four, uint32_t five, uint32_t six,
                              int32_t capacity = 255)
{
    std::array<BandName, 6> names{};
    for (std::size_t i = 0; i < names.size(); ++i)
        StoreBandName(names[i], bands[i]);
    BandName result{};
    GetResistNominal(&names[0], &names[1], &names[2], &names[3], &names[4], &names[5], four, five, six, &result,
                     capacity);
    return std::string(BandNameText(result));
}
