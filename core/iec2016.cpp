// Reading colour codes by the meanings of IEC 60062:2016.
#include "iec2016.h"

namespace kaltrin {

std::optional<Reading2016> Decode2016(std::span<const int> colours)
{
    if (colours.size() < 3)
        return std::nullopt;
    const auto read = DecodeIn(colours, Edition::Iec2016, 3);
    if (const auto *exact = std::get_if<ExactReading>(&read))
        return Reading2016{exact->amount, exact->tolerance, exact->tempCoef};
    return std::nullopt;
}

std::string Reading2016Text(const Reading2016 &reading)
{
    std::string out = ValueTextIn(reading.milliohms, 3) + " " + ToleranceText(reading.tolerance);
    if (reading.tempCoef > 0)
        out += ", ТКС ±" + std::to_string(reading.tempCoef) + " ppm/°C";
    return out;
}

std::string Range2016Text(const Reading2016 &reading)
{
    return RangeTextIn(reading.milliohms, 3, reading.tolerance);
}

const char *ColourNameWith2016(int colour)
{
    return colour >= 0 && colour < int(ColoursWith2016.size()) ? ColoursWith2016[std::size_t(colour)].name : "—";
}

} // namespace kaltrin
