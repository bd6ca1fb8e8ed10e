// Encoding a value into the colours of its code.
#include "code_encoding.h"

#include "colour_code.h"
#include "decimal_digits.h"
#include "decimal_text.h"
#include "russian_numerals.h"

#include <array>
#include <optional>

namespace kaltrin {

namespace {

// The colour that writes a digit, and the multiplier colour of a power of
// ten, in an edition's table.
int ColourOfDigit(int digit)
{
    for (int i = 0; i < int(Colours.size()); ++i)
        if (Colours[std::size_t(i)].digit == digit)
            return i;
    return NoColour;
}

std::optional<int> MultiplierColour(int exponent, Edition edition)
{
    for (int i = 0; i < ColourCount(edition); ++i)
        if (ColoursWith2016[std::size_t(i)].exponent == exponent)
            return i;
    return std::nullopt;
}

// The value as `digits` significant digits times a power of ten of its
// unit, or why it cannot be.
std::variant<Significand, EncodeError> SplitValue(Resistance value, int digits)
{
    if (value.isZero())
        return EncodeError::Zero;
    if (const auto split = SplitSignificant(value.units(), digits))
        return *split;
    return EncodeError::TooManyDigits;
}

// The multiplier's power of ten of whole ohms for `digits` significant
// digits, or why the edition has no colour for it (×0,01 or, with pink,
// ×0,001 up to ×1 Г).
std::variant<int, EncodeError> ExponentFor(Resistance value, int digits, Edition edition)
{
    const auto split = SplitValue(value, digits);
    if (const EncodeError *error = std::get_if<EncodeError>(&split))
        return *error;
    const int exponent = std::get<Significand>(split).power - Resistance::Decimals;
    if (MultiplierColour(exponent, edition))
        return exponent;
    return exponent < 0 ? EncodeError::TooFine : EncodeError::TooLarge;
}

// ×0,01 or ×0,001: the smallest multiplier of an edition, as written.
const char *LowestMultiplierText(Edition edition)
{
    return edition == Edition::Window ? "×0,01" : "×0,001";
}

} // namespace

int SignificantDigits(Resistance value)
{
    std::uint64_t amount = value.units();
    if (amount == 0)
        return 0;
    while (amount % 10 == 0)
        amount /= 10;
    int digits = 0;
    for (; amount > 0; amount /= 10)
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

int DefaultBands(Resistance value, Edition edition)
{
    if (value.isZero())
        return 1;
    return std::holds_alternative<int>(ExponentFor(value, 2, edition)) ? 4 : 5;
}

std::variant<std::vector<int>, EncodeError> Encode(const EncodeRequest &request)
{
    if (request.bands == 1) {
        if (!request.value.isZero())
            return EncodeError::OneBandNotZero;
        return std::vector<int>{ColourOfDigit(0)};
    }
    const int digits = DigitsOf(request.bands);
    if (digits == 0)
        return EncodeError::BandCount;
    if (request.bands == 3 && request.tolerance != NoBandTolerance)
        return EncodeError::ThreeBandTolerance;
    const auto exponent = ExponentFor(request.value, digits, request.edition);
    if (const EncodeError *error = std::get_if<EncodeError>(&exponent))
        return *error;
    const auto split = std::get<Significand>(SplitValue(request.value, digits));

    std::vector<int> colours;
    for (char digit : std::to_string(split.digits))
        colours.push_back(ColourOfDigit(digit - '0'));
    colours.push_back(*MultiplierColour(std::get<int>(exponent), request.edition));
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
    const std::string value = ResistanceText(request.value);
    const bool window = request.edition == Edition::Window;
    if (!namesBands) {
        switch (error) {
        case EncodeError::TooManyDigits:
            return value + " требует " + word(genitive, SignificantDigits(request.value)) +
                   " значащих цифр, а цветной код пишет не больше трёх";
        case EncodeError::TooFine:
            return value + (window ? " меньше наименьшего номинала цветного кода, 0,1 Ом"
                                   : " меньше наименьшего номинала цветного кода IEC 60062:2016, 0,01 Ом");
        case EncodeError::TooLarge: return value + " больше наибольшего номинала цветного кода, 999 ГОм";
        default: break;
        }
    }
    const std::string bands = Counted(request.bands, "полоса", "полосы", "полос");
    switch (error) {
    case EncodeError::BandCount: return "полос может быть 1, 3, 4, 5 или 6";
    case EncodeError::Zero: return "0 Ом пишется одной чёрной полосой (перемычка)";
    case EncodeError::OneBandNotZero: return "одной полосой пишется только 0 Ом (перемычка)";
    case EncodeError::ThreeBandTolerance: return "у трёх полос нет полосы допуска: их допуск всегда ±20%";
    case EncodeError::TooManyDigits:
        return value + " требует " + word(genitive, SignificantDigits(request.value)) + " значащих цифр, а " + bands +
               " пишут " + word(accusative, DigitsOf(request.bands));
    case EncodeError::TooFine:
        return value + " мельче, чем пишут " + bands + " (наименьший множитель " +
               LowestMultiplierText(request.edition) + ")";
    case EncodeError::TooLarge: return value + " больше, чем пишут " + bands + " (наибольший множитель ×1 Г)";
    case EncodeError::NoTolerance: return "нет полосы допуска " + ToleranceText(request.tolerance);
    case EncodeError::NoTempCoef: return "нет полосы ТКС ±" + std::to_string(request.tempCoef) + " ppm/°C";
    }
    return "номинал не записывается";
}

} // namespace kaltrin
