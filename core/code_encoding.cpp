// Encoding a value into the colours of its code.
#include "code_encoding.h"

#include "colour_code.h"
#include "decimal_digits.h"
#include "russian_numerals.h"

#include <array>

namespace kaltrin {

namespace {

// The colour of a digit: silver and gold come first, then black (0) to white.
int ColourOfDigit(int digit)
{
    return digit + 2;
}

// The value as `digits` significant digits times a power of ten of the
// hundredths, or why it cannot be.
std::variant<Significand, EncodeError> SplitValue(std::uint64_t hundredths, int digits)
{
    if (hundredths == 0)
        return EncodeError::Zero;
    if (const auto split = SplitSignificant(hundredths, digits))
        return *split;
    return EncodeError::TooManyDigits;
}

// The multiplier band is a power of ten of whole ohms, from ×0,01 to ×1 Г.
constexpr int LowestExponent = -2, HighestExponent = 9;

// The multiplier's power of ten for `digits` significant digits, or why
// there is none.
std::variant<int, EncodeError> ExponentFor(std::uint64_t hundredths, int digits)
{
    const auto split = SplitValue(hundredths, digits);
    if (const EncodeError *error = std::get_if<EncodeError>(&split))
        return *error;
    const int exponent = std::get<Significand>(split).power - 2;
    if (exponent < LowestExponent)
        return EncodeError::TooFine;
    if (exponent > HighestExponent)
        return EncodeError::TooLarge;
    return exponent;
}

} // namespace

int SignificantDigits(std::uint64_t hundredths)
{
    if (hundredths == 0)
        return 0;
    while (hundredths % 10 == 0)
        hundredths /= 10;
    int digits = 0;
    for (; hundredths > 0; hundredths /= 10)
        ++digits;
    return digits;
}

int DefaultTolerance(int bands)
{
    return bands == 3 ? NoBandTolerance : bands == 4 ? 500 : 100;
}

int DigitsOf(int bands)
{
    return bands == 3 || bands == 4 ? 2 : bands == 5 || bands == 6 ? 3 : 0;
}

int DefaultBands(std::uint64_t hundredths)
{
    if (hundredths == 0)
        return 1;
    return std::holds_alternative<int>(ExponentFor(hundredths, 2)) ? 4 : 5;
}

std::variant<std::vector<int>, EncodeError> Encode(const EncodeRequest &request)
{
    if (request.bands == 1) {
        if (request.hundredths != 0)
            return EncodeError::OneBandNotZero;
        return std::vector<int>{ColourOfDigit(0)};
    }
    const int digits = DigitsOf(request.bands);
    if (digits == 0)
        return EncodeError::BandCount;
    if (request.bands == 3 && request.tolerance != NoBandTolerance)
        return EncodeError::ThreeBandTolerance;
    const auto exponent = ExponentFor(request.hundredths, digits);
    if (const EncodeError *error = std::get_if<EncodeError>(&exponent))
        return *error;
    const auto split = std::get<Significand>(SplitValue(request.hundredths, digits));

    std::vector<int> colours;
    for (char digit : std::to_string(split.digits))
        colours.push_back(ColourOfDigit(digit - '0'));
    colours.push_back(std::get<int>(exponent) + 2);
    if (request.bands == 3)
        return colours;
    const auto tolerance = ToleranceColour(request.tolerance, request.edition);
    if (!tolerance)
        return EncodeError::NoTolerance;
    colours.push_back(*tolerance);
    if (request.bands == 6) {
        const auto tempCoef = TempCoefColour(request.tempCoef, request.edition);
        if (!tempCoef)
            return EncodeError::NoTempCoef;
        colours.push_back(*tempCoef);
    }
    return colours;
}

std::string EncodeErrorText(EncodeError error, const EncodeRequest &request, bool namesBands)
{
    // "требует трёх цифр", "пишут две".
    constexpr std::array<const char *, 5> genitive = {"", "одной", "двух", "трёх", "четырёх"};
    constexpr std::array<const char *, 5> accusative = {"", "одну", "две", "три", "четыре"};
    const auto word = [](const std::array<const char *, 5> &words, int n) {
        return n > 0 && n < int(words.size()) ? std::string(words[std::size_t(n)]) : std::to_string(n);
    };
    const std::string value = ValueText(request.hundredths);
    if (!namesBands) {
        switch (error) {
        case EncodeError::TooManyDigits:
            return value + " требует " + word(genitive, SignificantDigits(request.hundredths)) +
                   " значащих цифр, а цветной код пишет не больше трёх";
        case EncodeError::TooFine:
            return value + " меньше наименьшего номинала цветного кода, 0,1 Ом";
        case EncodeError::TooLarge:
            return value + " больше наибольшего номинала цветного кода, 999 ГОм";
        default:
            break;
        }
    }
    const std::string bands = Counted(request.bands, "полоса", "полосы", "полос");
    switch (error) {
    case EncodeError::BandCount:
        return "полос может быть 1, 3, 4, 5 или 6";
    case EncodeError::Zero:
        return "0 Ом пишется одной чёрной полосой (перемычка)";
    case EncodeError::OneBandNotZero:
        return "одной полосой пишется только 0 Ом (перемычка)";
    case EncodeError::ThreeBandTolerance:
        return "у трёх полос нет полосы допуска: их допуск всегда ±20%";
    case EncodeError::TooManyDigits:
        return value + " требует " + word(genitive, SignificantDigits(request.hundredths)) +
               " значащих цифр, а " + bands + " пишут " + word(accusative, DigitsOf(request.bands));
    case EncodeError::TooFine:
        return value + " мельче, чем пишут " + bands + " (наименьший множитель ×0,01)";
    case EncodeError::TooLarge:
        return value + " больше, чем пишут " + bands + " (наибольший множитель ×1 Г)";
    case EncodeError::NoTolerance:
        return "нет полосы допуска " + ToleranceText(request.tolerance);
    case EncodeError::NoTempCoef:
        return "нет полосы ТКС ±" + std::to_string(request.tempCoef) + " ppm/°C";
    }
    return "номинал не записывается";
}

} // namespace kaltrin
