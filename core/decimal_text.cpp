// Decimal text of fractions and resistances: rounding, places, the decimal
// sign and the unit.
#include "decimal_text.h"

#include <array>

namespace kaltrin {

namespace {

using Wide = WideUnsigned;

// 10^n for n = 0..38.
Wide Power10(int n)
{
    static constexpr std::array<std::uint64_t, 20> small = [] {
        std::array<std::uint64_t, 20> p{};
        for (int i = 0; i < 20; ++i)
            p[std::size_t(i)] = PowerOfTen(i);
        return p;
    }();
    if (n >= 0 && n < int(small.size()))
        return small[std::size_t(n)];
    Wide p = small.back();
    for (int i = int(small.size()) - 1; i < n; ++i)
        p *= 10;
    return p;
}

// numerator / denominator × 10^places, rounded half away from zero, by
// long division a digit at a time, so nothing but the result itself needs
// to fit.
template <typename N>
N RoundedScaled(N numerator, N denominator, int places)
{
    N result = numerator / denominator, rest = numerator % denominator;
    for (int i = 0; i < places; ++i) {
        rest *= 10;
        result = result * 10 + rest / denominator;
        rest %= denominator;
    }
    // rest ≥ denominator / 2, without doubling rest.
    if (rest >= denominator - rest)
        result = result + 1;
    return result;
}

// `scaled` / 10^style.places, written in the style: the digits are laid
// out once in a buffer (39 hold any 128-bit number, and the zeros before a
// fraction's first digit), then appended whole.
template <typename N>
void AppendScaled(std::string &out, N scaled, DecimalStyle style)
{
    char digits[48];
    char *const end = digits + sizeof digits;
    char *at = end;
    do {
        *--at = char('0' + int(scaled % 10));
        scaled /= 10;
    } while (scaled > 0);
    const std::ptrdiff_t places = style.places;
    while (end - at <= places)
        *--at = '0';
    char *const point = end - places;
    out.append(at, point);
    char *last = end;
    if (!style.keepZeros)
        while (last > point && last[-1] == '0')
            --last;
    if (last > point) {
        out += style.sign;
        out.append(point, last);
    }
}

// Whether the 64-bit division does it: the numbers, a tenfold remainder and
// the result all fit.
bool FitsNarrow(Wide numerator, Wide denominator, int places)
{
    if (places > 18 || numerator > UINT64_MAX || denominator > UINT64_MAX / 10)
        return false;
    return std::uint64_t(numerator) / std::uint64_t(denominator) < UINT64_MAX / PowerOfTen(places + 1);
}

Wide Rounded(Wide numerator, Wide denominator, int places)
{
    if (FitsNarrow(numerator, denominator, places))
        return RoundedScaled(std::uint64_t(numerator), std::uint64_t(denominator), places);
    return RoundedScaled(numerator, denominator, places);
}

void AppendRounded(std::string &out, Wide scaled, DecimalStyle style)
{
    if (scaled <= UINT64_MAX)
        AppendScaled(out, std::uint64_t(scaled), style);
    else
        AppendScaled(out, scaled, style);
}

constexpr std::array<const char *, 4> Units = {"Ом", "кОм", "МОм", "ГОм"};

// The unit of `amount` 10^-places Ω: 0 Ом, 1 кОм, 2 МОм, 3 ГОм.
int UnitOf(Wide amount, int places)
{
    int unit = 0;
    while (unit < 3 && amount >= Power10(places + 3 * (unit + 1)))
        ++unit;
    return unit;
}

// `amount` 10^-places Ω in the unit, exactly.
void AppendInUnit(std::string &out, Wide amount, int places, int unit)
{
    AppendRounded(out, amount, {places + 3 * unit});
}

void AppendUnit(std::string &out, int unit)
{
    out += ' ';
    out += Units[std::size_t(unit)];
}

unsigned Magnitude(int n)
{
    return n < 0 ? unsigned(-std::int64_t(n)) : unsigned(n);
}

} // namespace

void AppendDecimal(std::string &out, Wide numerator, Wide denominator, DecimalStyle style)
{
    AppendRounded(out, Rounded(numerator, denominator, style.places), style);
}

std::string DecimalText(Wide numerator, Wide denominator, DecimalStyle style)
{
    std::string out;
    AppendDecimal(out, numerator, denominator, style);
    return out;
}

std::string SignedDecimalText(bool negative, Wide numerator, Wide denominator, DecimalStyle style, bool plus)
{
    const std::string magnitude = DecimalText(numerator, denominator, style);
    if (numerator == 0)
        return magnitude;
    return (negative ? "-" : plus ? "+" : "") + magnitude;
}

void AppendResistance(std::string &out, Resistance value)
{
    const int unit = UnitOf(value.units(), Resistance::Decimals);
    AppendInUnit(out, value.units(), Resistance::Decimals, unit);
    AppendUnit(out, unit);
}

std::string ResistanceText(Resistance value)
{
    std::string out;
    AppendResistance(out, value);
    return out;
}

std::string OhmsText(Wide numerator, Wide denominator, int places)
{
    const Wide rounded = Rounded(numerator, denominator, places);
    const int unit = UnitOf(rounded, places);
    std::string out;
    AppendInUnit(out, rounded, places, unit);
    AppendUnit(out, unit);
    return out;
}

std::string OhmsDecimal(Resistance value)
{
    return DecimalText(value.units(), Resistance::PerOhm, {Resistance::Decimals, '.'});
}

void AppendTolerance(std::string &out, int tolerance)
{
    out += "±";
    // Hundredths are exact in two places: no division to round.
    AppendRounded(out, Magnitude(tolerance), {2});
    out += '%';
}

std::string ToleranceText(int tolerance)
{
    std::string out;
    AppendTolerance(out, tolerance);
    return out;
}

std::string PercentDecimal(int hundredths)
{
    std::string out;
    AppendRounded(out, Magnitude(hundredths), {2, '.'});
    return out;
}

ExactRange RangeOf(Resistance value, int tolerance)
{
    // The tolerance in hundredths of a percent is parts in 10 000. Both
    // products fit in 128 bits for every 64-bit value and 32-bit tolerance.
    const Wide nominal = Wide(value.units()) * 10'000;
    const Wide spread = Wide(value.units()) * Magnitude(tolerance);
    return {spread < nominal ? nominal - spread : 0, nominal + spread};
}

std::string RangeText(Resistance value, int tolerance)
{
    constexpr int places = Resistance::Decimals + 4;
    const ExactRange range = RangeOf(value, tolerance);
    const int unit = UnitOf(value.units(), Resistance::Decimals);
    std::string out;
    AppendInUnit(out, range.low, places, unit);
    out += " … ";
    AppendInUnit(out, range.high, places, unit);
    AppendUnit(out, unit);
    return out;
}

RangeDecimals RangeDecimalsOf(Resistance value, int tolerance)
{
    constexpr int places = Resistance::Decimals + 4;
    const ExactRange range = RangeOf(value, tolerance);
    return {DecimalText(range.low, Power10(places), {places, '.'}),
            DecimalText(range.high, Power10(places), {places, '.'})};
}

} // namespace kaltrin
