// The resistor colour code (IEC 60062) without any window or code page: the
// twelve colours and what each means in each band role, the reading of 4-, 5-
// and 6-band codes in whole hundredths of an ohm, and the texts of a reading
// (UTF-8). The evaluation library and kaltrin-code both stand on it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace kaltrin {

// ZeroLink is the one band of a zero-ohm link, which only black fills.
enum class Role { FirstDigit, Digit, Multiplier, Tolerance, TempCoef, ZeroLink };

struct Colour {
    const char *name;       // as the program's lists spell it, UTF-8
    const char *everyday;   // the name people also use for it, or nullptr
    const char *english;    // its English name
    const char *english2;   // another English spelling, or nullptr
    int digit;              // 0..9, or -1 where it is no digit
    int exponent;           // the multiplier's power of ten, -2..9
    int tolerance;          // in hundredths of a percent (500 is ±5%), 0 for none
    int tempCoef;           // ppm/°C, 0 for none
};

// Silver, gold, then black to white: the order of the program's colour
// table and its lists. The one place the colours and their meanings are
// written; the window derives its names and lists from it when compiled.
inline constexpr std::array<Colour, 12> Colours = {{
    {"Серебристый", "Серебряный", "silver", nullptr, -1, -2, 1000, 0},
    {"Золотистый", "Золотой", "gold", nullptr, -1, -1, 500, 0},
    {"Чёрный", nullptr, "black", nullptr, 0, 0, 0, 0},
    {"Коричневый", nullptr, "brown", nullptr, 1, 1, 100, 100},
    {"Красный", nullptr, "red", nullptr, 2, 2, 200, 50},
    {"Оранжевый", nullptr, "orange", nullptr, 3, 3, 0, 15},
    {"Жёлтый", nullptr, "yellow", nullptr, 4, 4, 0, 25},
    {"Зелёный", nullptr, "green", nullptr, 5, 5, 50, 0},
    {"Голубой", "Синий", "blue", nullptr, 6, 6, 25, 10},
    {"Фиолетовый", nullptr, "violet", "purple", 7, 7, 10, 5},
    {"Серый", nullptr, "grey", "gray", 8, 8, 5, 0},
    {"Белый", nullptr, "white", nullptr, 9, 9, 0, 1},
}};

// Whether a band in this role may carry the colour (an index into Colours).
constexpr bool Offers(Role role, int colour)
{
    if (colour < 0 || colour >= int(Colours.size()))
        return false;
    const Colour &c = Colours[std::size_t(colour)];
    switch (role) {
    case Role::FirstDigit: return c.digit >= 1;
    case Role::Digit: return c.digit >= 0;
    case Role::Multiplier: return true;
    case Role::Tolerance: return c.tolerance > 0;
    case Role::TempCoef: return c.tempCoef > 0;
    case Role::ZeroLink: return c.digit == 0;
    }
    return false;
}

inline constexpr std::array<Role, 1> ZeroLinkRoles = {Role::ZeroLink};
// Three bands: two digits and a multiplier, no tolerance band (±20%).
inline constexpr std::array<Role, 3> ThreeBandRoles = {Role::FirstDigit, Role::Digit, Role::Multiplier};
inline constexpr std::array<Role, 4> FourBandRoles = {Role::FirstDigit, Role::Digit, Role::Multiplier,
                                                      Role::Tolerance};
inline constexpr std::array<Role, 5> FiveBandRoles = {Role::FirstDigit, Role::Digit, Role::Digit,
                                                      Role::Multiplier, Role::Tolerance};
inline constexpr std::array<Role, 6> SixBandRoles = {Role::FirstDigit, Role::Digit, Role::Digit,
                                                     Role::Multiplier, Role::Tolerance, Role::TempCoef};

// The roles of the bands of a code of 1 (the zero-ohm link), 3, 4, 5 or 6
// bands, in band order; empty for any other count. The program's window
// reads 4, 5 and 6.
constexpr std::span<const Role> RolesOf(int bands)
{
    switch (bands) {
    case 1: return ZeroLinkRoles;
    case 3: return ThreeBandRoles;
    case 4: return FourBandRoles;
    case 5: return FiveBandRoles;
    case 6: return SixBandRoles;
    default: return {};
    }
}

// A band as the reading sees it: a colour index into Colours, or none.
inline constexpr int NoColour = -1;    // nothing chosen
inline constexpr int NotAColour = -2;  // a name that is none of the twelve

// The tolerance of a code without a tolerance band: ±20%.
inline constexpr int NoBandTolerance = 2000;

struct Reading {
    std::uint64_t hundredths; // the nominal value in 0.01 Ω; 0 for a zero-ohm link
    int tolerance;            // hundredths of a percent; 0 for a zero-ohm link
    int tempCoef;             // ppm/°C; 0 with fewer than six bands
};

// Why colours are no code: the first band, in band order, that is empty or
// not allowed in its role, or a count of colours that no code has.
struct Fault {
    int position; // 1-based; 0 for a wrong count
    bool empty;   // nothing chosen, rather than a colour the role lacks
    bool wrongCount = false; // not 1, 3, 4, 5 or 6 colours
};

std::variant<Reading, Fault> Decode(std::span<const int> colours);

// "4,7 кОм": the value with a decimal comma and no trailing zeros, in Ом,
// кОм, МОм or ГОм.
std::string ValueText(std::uint64_t hundredths);
// The same for a value in milliohms (SMD codes reach a thousandth of an ohm).
std::string MilliohmText(std::uint64_t milliohms);
// "±5%", "±0,05%".
std::string ToleranceText(int tolerance);
// "4,7 кОм ±5%", with ", ТКС ±100 ppm/°C" for six bands; "0 Ом (перемычка)"
// for a zero-ohm link.
std::string ReadingText(const Reading &reading);
// The same, appended to `out` (for a caller that keeps its buffer).
void AppendReadingText(std::string &out, const Reading &reading);
// "Не выбран цвет второй полосы", "Недопустимый цвет шестой полосы",
// "Цветов полос должно быть 4, 5 или 6" (the window's counts).
std::string FaultText(const Fault &fault);
// The text for a call that names no band count, or more than one.
std::string NoBandCountText();
// "4,465 … 4,935 кОм": what the tolerance allows, in the value's unit, exact
// for every value and tolerance (a tolerance of 100% or more starts at 0).
std::string RangeText(const Reading &reading);
// The same for `amount` in 10^-decimals Ω (2: hundredths, 3: milliohms).
std::string RangeTextIn(std::uint64_t amount, int decimals, int tolerance);

// The colour with this tolerance or temperature coefficient, if any.
std::optional<int> ToleranceColour(int tolerance);
std::optional<int> TempCoefColour(int tempCoef);

} // namespace kaltrin
