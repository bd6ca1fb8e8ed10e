// The colour code's meanings, its reading and the texts of a reading.
#include "colour_code.h"
#include "wide_unsigned.h"

#include <charconv>

namespace kaltrin {

namespace {

constexpr std::array<const char *, 6> Ordinals = {"первой", "второй", "третьей", "четвёртой", "пятой", "шестой"};

// Wide enough for a value in millionths of an ohm times a tolerance.
using Wide = WideUnsigned;

// 10^n for n = 0..38.
Wide Power10(int n)
{
    constexpr std::array<std::uint64_t, 20> small = [] {
        std::array<std::uint64_t, 20> p{};
        p[0] = 1;
        for (std::size_t i = 1; i < p.size(); ++i)
            p[i] = p[i - 1] * 10;
        return p;
    }();
    if (n >= 0 && n < int(small.size()))
        return small[std::size_t(n)];
    Wide p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

unsigned Magnitude(int n)
{
    return n < 0 ? unsigned(-std::int64_t(n)) : unsigned(n);
}

void AppendDecimal(std::string &out, std::uint64_t n)
{
    char digits[20];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}

// The same for the wide values of ranges, which std::to_chars does not take.
void AppendDecimal(std::string &out, Wide n)
{
    char digits[40];
    char *end = digits + sizeof digits, *at = end;
    do {
        *--at = char('0' + int(n % 10));
        n /= 10;
    } while (n > 0);
    out.append(at, end);
}

// Appends `amount` / `scale` (a power of ten) with a decimal comma and no
// trailing zeros; 64-bit arithmetic wherever both fit, as they do for every
// value a code of colours writes.
void AppendScaled(std::string &out, Wide amount, Wide scale)
{
    if (amount <= UINT64_MAX && scale <= UINT64_MAX) {
        const std::uint64_t a = std::uint64_t(amount), sc = std::uint64_t(scale);
        AppendDecimal(out, a / sc);
        std::uint64_t fraction = a % sc;
        if (fraction != 0)
            out += ',';
        for (std::uint64_t s = sc / 10; s > 0 && fraction > 0; s /= 10) {
            out += char('0' + int(fraction / s));
            fraction %= s;
        }
        return;
    }
    const Wide whole = amount / scale;
    if (whole <= UINT64_MAX)
        AppendDecimal(out, std::uint64_t(whole));
    else
        AppendDecimal(out, whole);
    Wide fraction = amount % scale;
    if (fraction != 0)
        out += ',';
    for (Wide s = scale / 10; s > 0 && fraction > 0; s /= 10) {
        out += char('0' + int(fraction / s));
        fraction %= s;
    }
}

constexpr std::array<const char *, 4> Units = {"Ом", "кОм", "МОм", "ГОм"};

// The unit a value in 10^-decimals Ω is written in: 0 Ом, 1 кОм, 2 МОм,
// 3 ГОм.
int UnitOf(std::uint64_t amount, int decimals)
{
    int unit = 0;
    while (unit < 3 && Wide(amount) >= Power10(decimals + 3 * (unit + 1)))
        ++unit;
    return unit;
}

} // namespace

std::variant<Reading, Fault> Decode(std::span<const int> colours)
{
    const auto read = DecodeIn(colours, Edition::Window, 2);
    if (const auto *fault = std::get_if<Fault>(&read))
        return *fault;
    const auto &exact = std::get<ExactReading>(read);
    return Reading{exact.amount, exact.tolerance, exact.tempCoef};
}

std::variant<ExactReading, Fault> DecodeIn(std::span<const int> colours, Edition edition, int decimals)
{
    const std::span<const Role> roles = RolesOf(int(colours.size()));
    if (roles.empty())
        return Fault{0, false, true};
    for (std::size_t pos = 0; pos < roles.size(); ++pos)
        if (!Offers(roles[pos], colours[pos], edition))
            return Fault{int(pos) + 1, colours[pos] == NoColour};

    if (roles.front() == Role::ZeroLink)
        return ExactReading{0, 0, 0};
    const auto colour = [&](std::size_t pos) -> const Colour & { return ColoursWith2016[std::size_t(colours[pos])]; };
    std::uint64_t significand = 0;
    std::size_t pos = 0;
    for (; roles[pos] == Role::FirstDigit || roles[pos] == Role::Digit; ++pos)
        significand = significand * 10 + std::uint64_t(colour(pos).digit);
    // In the chosen unit every multiplier the edition has stays whole.
    ExactReading reading{significand * std::uint64_t(Power10(colour(pos).exponent + decimals)), 0, 0};
    reading.tolerance = ++pos < roles.size() ? ToleranceOf(colour(pos), edition) : NoBandTolerance;
    if (++pos < roles.size())
        reading.tempCoef = TempCoefOf(colour(pos), edition);
    return reading;
}

namespace {

// "4,7 кОм": a value in 10^-decimals Ω in its unit.
void AppendValue(std::string &out, std::uint64_t amount, int decimals)
{
    const int unit = UnitOf(amount, decimals);
    AppendScaled(out, amount, Power10(decimals + 3 * unit));
    out += ' ';
    out += Units[std::size_t(unit)];
}

void AppendTolerance(std::string &out, int tolerance)
{
    out += "±";
    AppendScaled(out, Magnitude(tolerance), 100);
    out += '%';
}

} // namespace

std::string ValueText(std::uint64_t hundredths)
{
    std::string out;
    AppendValue(out, hundredths, 2);
    return out;
}

std::string ValueTextIn(std::uint64_t amount, int decimals)
{
    std::string out;
    AppendValue(out, amount, decimals);
    return out;
}

std::string ToleranceText(int tolerance)
{
    std::string out;
    AppendTolerance(out, tolerance);
    return out;
}

std::string ReadingText(const Reading &reading)
{
    std::string out;
    AppendReadingText(out, reading);
    return out;
}

void AppendReadingText(std::string &out, const Reading &reading)
{
    if (reading.hundredths == 0) {
        out += "0 Ом (перемычка)";
        return;
    }
    AppendValue(out, reading.hundredths, 2);
    out += ' ';
    AppendTolerance(out, reading.tolerance);
    if (reading.tempCoef > 0) {
        out += ", ТКС ±";
        AppendDecimal(out, std::uint64_t(reading.tempCoef));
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
    return RangeTextIn(reading.hundredths, 2, reading.tolerance);
}

std::string RangeTextIn(std::uint64_t amount, int decimals, int tolerance)
{
    // In 10^-(decimals + 4) Ω: the tolerance in hundredths of a percent is
    // parts in 10 000. Both fit in 128 bits for every 64-bit value and
    // 32-bit tolerance.
    const Wide nominal = Wide(amount) * 10'000;
    const Wide spread = Wide(amount) * Magnitude(tolerance);
    const int unit = UnitOf(amount, decimals);
    const Wide scale = Power10(decimals + 4 + 3 * unit);
    std::string out;
    AppendScaled(out, spread < nominal ? nominal - spread : 0, scale);
    out += " … ";
    AppendScaled(out, nominal + spread, scale);
    out += ' ';
    out += Units[std::size_t(unit)];
    return out;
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

namespace {

// `amount` / 10^decimals with a point and no trailing zeros.
std::string PointDecimal(Wide amount, int decimals)
{
    std::string out;
    AppendScaled(out, amount, Power10(decimals));
    if (const auto comma = out.find(','); comma != std::string::npos)
        out[comma] = '.';
    return out;
}

} // namespace

std::string DecimalText(std::uint64_t amount, int decimals)
{
    return PointDecimal(amount, decimals);
}

ExactRange RangeDecimals(std::uint64_t amount, int decimals, int tolerance)
{
    const Wide nominal = Wide(amount) * 10'000;
    const Wide spread = Wide(amount) * Magnitude(tolerance);
    return {PointDecimal(spread < nominal ? nominal - spread : 0, decimals + 4),
            PointDecimal(nominal + spread, decimals + 4)};
}

} // namespace kaltrin
