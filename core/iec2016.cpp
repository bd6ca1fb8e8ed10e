// Reading colour codes by the meanings of IEC 60062:2016.
#include "iec2016.h"

namespace kaltrin {

std::optional<Reading> Decode2016(std::span<const int> colours)
{
    if (colours.size() < 3)
        return std::nullopt;
    const auto read = Decode(colours, Edition::Iec2016);
    if (const auto *reading = std::get_if<Reading>(&read))
        return *reading;
    return std::nullopt;
}

const char *ColourNameWith2016(int colour)
{
    return colour >= 0 && colour < int(ColoursWith2016.size()) ? ColoursWith2016[std::size_t(colour)].name : "—";
}

} // namespace kaltrin
