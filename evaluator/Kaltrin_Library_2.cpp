// The evaluator behind GetResistNominal: reads the bands by the standard
// resistor colour code (IEC 60062) and writes the nominal value, or the
// reason there is none, as a Windows-1251 text.
#include "Kaltrin_Library_2.h"

#include "cp1251_text.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// What a colour means in each band role; -1, nullptr or 0 where the colour
// has no meaning in that role.
struct ColourMeaning {
    const char *name;       // UTF-8, converted once
    int digit;              // 0..9
    int multiplierExponent; // power of ten, -2..9
    const char *tolerance;  // percent, with a decimal comma
    int tempCoef;           // ppm/°C
};

constexpr std::array<ColourMeaning, 12> Colours = {{
    {"Серебристый", -1, -2, "10", 0},
    {"Золотистый", -1, -1, "5", 0},
    {"Чёрный", 0, 0, nullptr, 0},
    {"Коричневый", 1, 1, "1", 100},
    {"Красный", 2, 2, "2", 50},
    {"Оранжевый", 3, 3, nullptr, 15},
    {"Жёлтый", 4, 4, nullptr, 25},
    {"Зелёный", 5, 5, "0,5", 0},
    {"Голубой", 6, 6, "0,25", 10},
    {"Фиолетовый", 7, 7, "0,1", 5},
    {"Серый", 8, 8, "0,05", 0},
    {"Белый", 9, 9, nullptr, 1},
}};

enum class Role { FirstDigit, Digit, Multiplier, Tolerance, TempCoef };

bool Offers(Role role, const ColourMeaning &c)
{
    switch (role) {
    case Role::FirstDigit: return c.digit >= 1;
    case Role::Digit: return c.digit >= 0;
    case Role::Multiplier: return true;
    case Role::Tolerance: return c.tolerance != nullptr;
    case Role::TempCoef: return c.tempCoef > 0;
    }
    return false;
}

constexpr std::array<Role, 4> FourBandRoles = {Role::FirstDigit, Role::Digit, Role::Multiplier,
                                               Role::Tolerance};
constexpr std::array<Role, 5> FiveBandRoles = {Role::FirstDigit, Role::Digit, Role::Digit,
                                               Role::Multiplier, Role::Tolerance};
constexpr std::array<Role, 6> SixBandRoles = {Role::FirstDigit, Role::Digit, Role::Digit,
                                              Role::Multiplier, Role::Tolerance, Role::TempCoef};

// Every fixed piece of the result texts, in Windows-1251.
struct Texts {
    std::array<std::string, 12> colourNames;
    std::array<std::string, 4> units;       // Ом, кОм, МОм, ГОм
    std::array<std::string, 6> ordinals;    // первой .. шестой
    std::string plusMinus, tempCoefLead, tempCoefUnit;
    std::string notChosen, notAllowed, bandWord, noBandCount;
};

const Texts &CodePageTexts()
{
    static const Texts texts = [] {
        Texts t;
        for (std::size_t i = 0; i < Colours.size(); ++i)
            t.colourNames[i] = Utf8ToCp1251(Colours[i].name);
        t.units = {Utf8ToCp1251("Ом"), Utf8ToCp1251("кОм"), Utf8ToCp1251("МОм"),
                   Utf8ToCp1251("ГОм")};
        t.ordinals = {Utf8ToCp1251("первой"), Utf8ToCp1251("второй"), Utf8ToCp1251("третьей"),
                      Utf8ToCp1251("четвёртой"), Utf8ToCp1251("пятой"), Utf8ToCp1251("шестой")};
        t.plusMinus = Utf8ToCp1251(" ±");
        t.tempCoefLead = Utf8ToCp1251(", ТКС ±");
        t.tempCoefUnit = Utf8ToCp1251(" ppm/°C");
        t.notChosen = Utf8ToCp1251("Не выбран цвет ");
        t.notAllowed = Utf8ToCp1251("Недопустимый цвет ");
        t.bandWord = Utf8ToCp1251(" полосы");
        t.noBandCount = Utf8ToCp1251("Не выбрано количество полос");
        return t;
    }();
    return texts;
}

// Index into Colours of the name, or -1.
int FindColour(const Texts &t, const BandName *band)
{
    if (band == nullptr)
        return -1;
    const std::string_view name = BandNameText(*band);
    for (std::size_t i = 0; i < t.colourNames.size(); ++i) {
        if (name == t.colourNames[i])
            return static_cast<int>(i);
    }
    return -1;
}

// Appends `hundredths` / `scale` with a decimal comma and no trailing zeros.
void AppendScaled(std::string &out, std::uint64_t hundredths, std::uint64_t scale)
{
    out += std::to_string(hundredths / scale);
    std::uint64_t fraction = hundredths % scale;
    if (fraction == 0)
        return;
    std::string digits;
    for (std::uint64_t s = scale / 10; s > 0; s /= 10) {
        digits += static_cast<char>('0' + fraction / s);
        fraction %= s;
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    out += ',';
    out += digits;
}

// The value text ("4,7 кОм"): `hundredths` is the resistance in 0.01 Ω.
void AppendResistance(std::string &out, const Texts &t, std::uint64_t hundredths)
{
    constexpr std::array<std::uint64_t, 4> scales = {100ULL, 100'000ULL, 100'000'000ULL,
                                                     100'000'000'000ULL};
    std::size_t unit = 0;
    while (unit + 1 < scales.size() && hundredths >= scales[unit + 1])
        ++unit;
    AppendScaled(out, hundredths, scales[unit]);
    out += ' ';
    out += t.units[unit];
}

template <std::size_t N>
std::string Describe(const Texts &t, const std::array<Role, N> &roles,
                     const std::array<const BandName *, 6> &bands)
{
    std::array<int, N> colour{};
    for (std::size_t pos = 0; pos < N; ++pos) {
        const bool empty = bands[pos] == nullptr || bands[pos]->length == 0;
        colour[pos] = FindColour(t, bands[pos]);
        if (empty || colour[pos] < 0 || !Offers(roles[pos], Colours[colour[pos]]))
            return (empty ? t.notChosen : t.notAllowed) + t.ordinals[pos] + t.bandWord;
    }

    std::uint64_t significand = 0;
    std::size_t pos = 0;
    for (; roles[pos] == Role::FirstDigit || roles[pos] == Role::Digit; ++pos)
        significand = significand * 10 + static_cast<std::uint64_t>(Colours[colour[pos]].digit);
    // The value in hundredths of an ohm keeps silver (×0.01) and gold (×0.1) whole.
    std::uint64_t hundredths = significand;
    for (int e = Colours[colour[pos]].multiplierExponent + 2; e > 0; --e)
        hundredths *= 10;
    ++pos;

    std::string out;
    AppendResistance(out, t, hundredths);
    out += t.plusMinus;
    out += Colours[colour[pos]].tolerance;
    out += '%';
    if (++pos < N) {
        out += t.tempCoefLead;
        out += std::to_string(Colours[colour[pos]].tempCoef);
        out += t.tempCoefUnit;
    }
    return out;
}

void WriteNominal(const Texts &t, const std::array<const BandName *, 6> &bands,
                  uint32_t fourBands, uint32_t fiveBands, uint32_t sixBands, BandName &result,
                  int32_t capacity)
{
    // A flag is a boolean in the low byte; the upper bytes carry nothing.
    const int four = (fourBands & 0xFFu) != 0;
    const int five = (fiveBands & 0xFFu) != 0;
    const int six = (sixBands & 0xFFu) != 0;

    std::string text;
    if (four + five + six != 1)
        text = t.noBandCount;
    else if (four)
        text = Describe(t, FourBandRoles, bands);
    else if (five)
        text = Describe(t, FiveBandRoles, bands);
    else
        text = Describe(t, SixBandRoles, bands);

    const int32_t room = capacity < 0 ? 0 : capacity > 255 ? 255 : capacity;
    StoreBandName(result, std::string_view(text).substr(0, static_cast<std::size_t>(room)));
}

} // namespace

extern "C" KALTRIN_EXPORT void KALTRIN_CALL GetResistNominal(
    const BandName *band1, const BandName *band2, const BandName *band3,
    const BandName *band4, const BandName *band5, const BandName *band6,
    uint32_t fourBands, uint32_t fiveBands, uint32_t sixBands,
    BandName *result, int32_t capacity)
{
    if (result == nullptr)
        return;
    try {
        WriteNominal(CodePageTexts(), {band1, band2, band3, band4, band5, band6}, fourBands,
                     fiveBands, sixBands, *result, capacity);
    } catch (...) {
        // Nothing may leave a C function: no text is the answer then.
        result->length = 0;
    }
}
