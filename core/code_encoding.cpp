// Encoding a value into the colours of its code.
#include "code_encoding.h"

#include "colour_code.h"

namespace kaltrin {

namespace {

// The value as `digits` significant digits times a power of ten (of the
// hundredths), or nothing when it has more significant digits than that.
struct Split {
    std::uint64_t significand;
    int power; // of ten, on hundredths
};

std::variant<Split, std::string> SplitValue(std::uint64_t hundredths, int digits)
{
    std::uint64_t low = 1;
    for (int i = 1; i < digits; ++i)
        low *= 10;
    const std::uint64_t high = low * 10;
    std::uint64_t significand = hundredths;
    int power = 0;
    while (significand >= high) {
        if (significand % 10 != 0)
            return "для " + std::to_string(digits) + " цифр номинала нужно больше значащих цифр";
        significand /= 10;
        ++power;
    }
    while (significand < low) {
        significand *= 10;
        --power;
    }
    return Split{significand, power};
}

} // namespace

int DefaultBands(std::uint64_t hundredths)
{
    const auto split = SplitValue(hundredths, 2);
    if (const Split *s = std::get_if<Split>(&split); s && s->power - 2 >= -2 && s->power - 2 <= 9)
        return 4;
    return 5;
}

std::variant<std::vector<int>, std::string> Encode(const EncodeRequest &request)
{
    if (request.bands < 4 || request.bands > 6)
        return std::string("полос может быть 4, 5 или 6");
    if (request.hundredths == 0)
        return std::string("нулевое сопротивление цветным кодом не записывается");
    const int digits = request.bands == 4 ? 2 : 3;
    const auto split = SplitValue(request.hundredths, digits);
    if (const std::string *why = std::get_if<std::string>(&split))
        return "номинал не записывается " + std::to_string(request.bands) + " полосами: " + *why;
    const Split &s = std::get<Split>(split);
    // The multiplier band is a power of ten of whole ohms, from ×0,01 to ×1 Г.
    const int exponent = s.power - 2;
    if (exponent < -2)
        return std::string("номинал меньше, чем записывает цветной код с ") +
               std::to_string(request.bands) + " полосами";
    if (exponent > 9)
        return std::string("номинал больше, чем записывает цветной код с ") +
               std::to_string(request.bands) + " полосами";

    std::vector<int> colours;
    std::string text = std::to_string(s.significand);
    for (char digit : text)
        colours.push_back(digit - '0' + 2); // Colours: silver, gold, then black (0) to white (9)
    colours.push_back(exponent + 2);
    const auto tolerance = ToleranceColour(request.tolerance);
    if (!tolerance)
        return "нет полосы допуска " + ToleranceText(request.tolerance);
    colours.push_back(*tolerance);
    if (request.bands == 6) {
        const auto tempCoef = TempCoefColour(request.tempCoef);
        if (!tempCoef)
            return "нет полосы ТКС ±" + std::to_string(request.tempCoef) + " ppm/°C";
        colours.push_back(*tempCoef);
    }
    return colours;
}

} // namespace kaltrin
