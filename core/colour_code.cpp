// The colour code's meanings, its reading and the texts of a reading.
#include "colour_code.h"
#include "decimal_text.h"

namespace kaltrin {

namespace {

constexpr std::array<const char *, 6> Ordinals = {"первой", "второй", "третьей", "четвёртой", "пятой", "шестой"};

} // namespace

std::variant<Reading, Fault> Decode(std::span<const int> colours, Edition edition)
{
    const std::span<const Role> roles = RolesOf(int(colours.size()));
    if (roles.empty())
        return Fault{0, false, true};
    for (std::size_t pos = 0; pos < roles.size(); ++pos)
        if (!Offers(roles[pos], colours[pos], edition))
            return Fault{int(pos) + 1, colours[pos] == NoColour};

    if (roles.front() == Role::ZeroLink)
        return Reading{Resistance(), 0, 0};
    const auto colour = [&](std::size_t pos) -> const Colour & { return ColoursWith2016[std::size_t(colours[pos])]; };
    std::uint64_t significand = 0;
    std::size_t pos = 0;
    for (; roles[pos] == Role::FirstDigit || roles[pos] == Role::Digit; ++pos)
        significand = significand * 10 + std::uint64_t(colour(pos).digit);
    // Every multiplier, pink's ×0,001 too, is a whole number of units.
    Reading reading{Resistance::FromUnits(significand * PowerOfTen(colour(pos).exponent + Resistance::Decimals)), 0, 0};
    reading.tolerance = ++pos < roles.size() ? ToleranceOf(colour(pos), edition) : NoBandTolerance;
    if (++pos < roles.size())
        reading.tempCoef = TempCoefOf(colour(pos), edition);
    return reading;
}

std::string ReadingText(const Reading &reading)
{
    std::string out;
    AppendReadingText(out, reading);
    return out;
}

void AppendReadingText(std::string &out, const Reading &reading)
{
    if (reading.value.isZero()) {
        out += "0 Ом (перемычка)";
        return;
    }
    AppendResistance(out, reading.value);
    out += ' ';
    AppendTolerance(out, reading.tolerance);
    if (reading.tempCoef > 0) {
        out += ", ТКС ±";
        out += std::to_string(reading.tempCoef);
        out += " ppm/°C";
    }
}

std::string FaultText(const Fault &fault)
{
    if (fault.wrongCount || fault.position < 1 || fault.position > int(Ordinals.size()))
        return "Цветов полос должно быть 1, 3, 4, 5 или 6";
    return std::string(fault.empty ? "Не выбран цвет " : "Недопустимый цвет ") +
           Ordinals[std::size_t(fault.position - 1)] + " полосы";
}

std::string NoBandCountText()
{
    return "Не выбрано количество полос";
}

std::string RangeText(const Reading &reading)
{
    return RangeText(reading.value, reading.tolerance);
}

std::optional<int> ToleranceColour(int tolerance, Edition edition)
{
    for (int i = 0; i < ColourCount(edition); ++i)
        if (tolerance > 0 && ToleranceOf(ColoursWith2016[std::size_t(i)], edition) == tolerance)
            return i;
    return std::nullopt;
}

std::optional<int> TempCoefColour(int tempCoef, Edition edition)
{
    for (int i = 0; i < ColourCount(edition); ++i)
        if (tempCoef > 0 && TempCoefOf(ColoursWith2016[std::size_t(i)], edition) == tempCoef)
            return i;
    return std::nullopt;
}

} // namespace kaltrin
