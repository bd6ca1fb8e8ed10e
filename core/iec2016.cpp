// Reading colour codes by the meanings of IEC 60062:2016.
#include "iec2016.h"

#include "colour_code.h"
#include "decimal_digits.h"

namespace kaltrin {

namespace {

constexpr int Black = 2, Orange = 5, Yellow = 6, Green = 7, Grey = 10;

int Tolerance(int colour)
{
    if (colour == Orange)
        return 5;
    if (colour == Yellow)
        return 2;
    return colour >= 0 && colour < int(Colours.size()) ? Colours[std::size_t(colour)].tolerance : 0;
}

int TempCoef(int colour)
{
    switch (colour) {
    case Black: return 250;
    case Green: return 20;
    case Grey: return 1;
    default: return colour >= 0 && colour < int(Colours.size()) ? Colours[std::size_t(colour)].tempCoef : 0;
    }
}

bool Offers2016(Role role, int colour)
{
    switch (role) {
    case Role::Multiplier: return colour == Pink || Offers(role, colour);
    case Role::Tolerance: return Tolerance(colour) > 0;
    case Role::TempCoef: return TempCoef(colour) > 0;
    default: return Offers(role, colour);
    }
}

} // namespace

std::optional<Reading2016> Decode2016(std::span<const int> colours)
{
    const std::span<const Role> roles = RolesOf(int(colours.size()));
    if (roles.size() < 3)
        return std::nullopt;
    for (std::size_t pos = 0; pos < roles.size(); ++pos)
        if (!Offers2016(roles[pos], colours[pos]))
            return std::nullopt;
    std::uint64_t significand = 0;
    std::size_t pos = 0;
    for (; roles[pos] == Role::FirstDigit || roles[pos] == Role::Digit; ++pos)
        significand = significand * 10 + std::uint64_t(Colours[std::size_t(colours[pos])].digit);
    // In milliohms pink (×0,001) stays whole.
    const int exponent = colours[pos] == Pink ? -3 : Colours[std::size_t(colours[pos])].exponent;
    Reading2016 reading{significand * PowerOfTen(exponent + 3), NoBandTolerance, 0};
    if (++pos < roles.size())
        reading.tolerance = Tolerance(colours[pos]);
    if (++pos < roles.size())
        reading.tempCoef = TempCoef(colours[pos]);
    return reading;
}

std::string Reading2016Text(const Reading2016 &reading)
{
    std::string out = MilliohmText(reading.milliohms) + " " + ToleranceText(reading.tolerance);
    if (reading.tempCoef > 0)
        out += ", ТКС ±" + std::to_string(reading.tempCoef) + " ppm/°C";
    return out;
}

std::string Range2016Text(const Reading2016 &reading)
{
    return RangeTextIn(reading.milliohms, 3, reading.tolerance);
}

std::optional<int> Tolerance2016Colour(int tolerance)
{
    for (int colour = 0; colour < int(Colours.size()); ++colour)
        if (tolerance > 0 && Tolerance(colour) == tolerance)
            return colour;
    return std::nullopt;
}

std::optional<int> TempCoef2016Colour(int tempCoef)
{
    for (int colour = 0; colour < int(Colours.size()); ++colour)
        if (tempCoef > 0 && TempCoef(colour) == tempCoef)
            return colour;
    return std::nullopt;
}

const char *ColourNameWith2016(int colour)
{
    if (colour == Pink)
        return "Розовый";
    return colour >= 0 && colour < int(Colours.size()) ? Colours[std::size_t(colour)].name : "—";
}

} // namespace kaltrin
