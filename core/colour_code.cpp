// The colour code's meanings, its reading and the texts of a reading.
#include "colour_code.h"

namespace kaltrin {



namespace {

constexpr std::array<const char *, 6> Ordinals = {"первой", "второй", "третьей",
                                                  "четвёртой", "пятой", "шестой"};

// Wide enough for a value in millionths of an ohm times a tolerance.
using Wide = unsigned __int128;

// 10^n for n = 0..38.
Wide Power10(int n)
{
    Wide p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

std::string Decimal(Wide n)
{
    std::string out;
    do {
        out.insert(out.begin(), char('0' + int(n % 10)));
        n /= 10;
    } while (n > 0);
    return out;
}

// `amount` / `scale` (a power of ten) with a decimal comma and no trailing
// zeros.
std::string Scaled(Wide amount, Wide scale)
{
    std::string out = Decimal(amount / scale);
    Wide fraction = amount % scale;
    if (fraction == 0)
        return out;
    std::string digits;
    for (Wide s = scale / 10; s > 0; s /= 10) {
        digits += static_cast<char>('0' + fraction / s);
        fraction %= s;
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    return out + ',' + digits;
}

constexpr std::array<const char *, 4> Units = {"Ом", "кОм", "МОм", "ГОм"};

// The unit a value in hundredths is written in: 0 Ом, 1 кОм, 2 МОм, 3 ГОм.
int UnitOf(Wide hundredths)
{
    int unit = 0;
    while (unit < 3 && hundredths >= 100 * Power10(3 * (unit + 1)))
        ++unit;
    return unit;
}

} // namespace

std::variant<Reading, Fault> Decode(std::span<const int> colours)
{
    const std::span<const Role> roles = RolesOf(int(colours.size()));
    if (roles.empty())
        return Fault{0, false, true};
    for (std::size_t pos = 0; pos < roles.size(); ++pos)
        if (!Offers(roles[pos], colours[pos]))
            return Fault{int(pos) + 1, colours[pos] == NoColour};

    std::uint64_t significand = 0;
    std::size_t pos = 0;
    for (; roles[pos] == Role::FirstDigit || roles[pos] == Role::Digit; ++pos)
        significand = significand * 10 + std::uint64_t(Colours[std::size_t(colours[pos])].digit);
    // In hundredths of an ohm silver (×0.01) and gold (×0.1) stay whole.
    Reading reading{significand * std::uint64_t(Power10(Colours[std::size_t(colours[pos])].exponent + 2)), 0, 0};
    reading.tolerance = Colours[std::size_t(colours[++pos])].tolerance;
    if (++pos < roles.size())
        reading.tempCoef = Colours[std::size_t(colours[pos])].tempCoef;
    return reading;
}

std::string ValueText(std::uint64_t hundredths)
{
    const int unit = UnitOf(hundredths);
    return Scaled(hundredths, 100 * Power10(3 * unit)) + ' ' + Units[std::size_t(unit)];
}

std::string ToleranceText(int tolerance)
{
    return "±" + Scaled(Wide(tolerance < 0 ? -std::int64_t(tolerance) : tolerance), 100) + '%';
}

std::string ReadingText(const Reading &reading)
{
    std::string out = ValueText(reading.hundredths) + ' ' + ToleranceText(reading.tolerance);
    if (reading.tempCoef > 0)
        out += ", ТКС ±" + std::to_string(reading.tempCoef) + " ppm/°C";
    return out;
}

std::string FaultText(const Fault &fault)
{
    if (fault.wrongCount || fault.position < 1 || fault.position > int(Ordinals.size()))
        return "Цветов полос должно быть 4, 5 или 6";
    return std::string(fault.empty ? "Не выбран цвет " : "Недопустимый цвет ") +
           Ordinals[std::size_t(fault.position - 1)] + " полосы";
}

std::string NoBandCountText()
{
    return "Не выбрано количество полос";
}

std::string RangeText(const Reading &reading)
{
    // In millionths of an ohm: hundredths × 10 000, and the tolerance in
    // hundredths of a percent is parts in 10 000.
    // Both fit in 128 bits for every 64-bit value and 32-bit tolerance.
    const Wide nominal = Wide(reading.hundredths) * 10'000;
    const Wide tolerance = Wide(reading.tolerance < 0 ? -std::int64_t(reading.tolerance) : reading.tolerance);
    const Wide spread = Wide(reading.hundredths) * tolerance;
    const int unit = UnitOf(reading.hundredths);
    const Wide scale = 1'000'000 * Power10(3 * unit);
    return Scaled(spread < nominal ? nominal - spread : 0, scale) + " … " + Scaled(nominal + spread, scale) + ' ' +
           Units[std::size_t(unit)];
}

std::optional<int> ToleranceColour(int tolerance)
{
    for (std::size_t i = 0; i < Colours.size(); ++i)
        if (Colours[i].tolerance == tolerance && tolerance > 0)
            return int(i);
    return std::nullopt;
}

std::optional<int> TempCoefColour(int tempCoef)
{
    for (std::size_t i = 0; i < Colours.size(); ++i)
        if (Colours[i].tempCoef == tempCoef && tempCoef > 0)
            return int(i);
    return std::nullopt;
}

} // namespace kaltrin
