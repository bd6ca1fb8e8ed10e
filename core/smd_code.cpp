// Reading and writing SMD resistor codes.
#include "smd_code.h"

#include "decimal_digits.h"
#include "e_series.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace kaltrin {

namespace {

// The EIA-96 multiplier letters and the power of ten of milliohms each
// stands for (Z ×0,001 Ω is 10^0 mΩ, F ×100 000 Ω is 10^8 mΩ); the first
// letter of a power is the one written.
struct Letter {
    char letter;
    int power;
};
constexpr std::array<Letter, 12> Letters = {{{'Z', 0},
                                             {'Y', 1},
                                             {'R', 1},
                                             {'X', 2},
                                             {'S', 2},
                                             {'A', 3},
                                             {'B', 4},
                                             {'H', 4},
                                             {'C', 5},
                                             {'D', 6},
                                             {'E', 7},
                                             {'F', 8}}};

// The codes count in thousandths of an ohm, every one a whole number of
// units.
SmdReading Read(SmdKind kind, std::uint64_t milliohms, int tolerance)
{
    return {kind, *Resistance::Scaled(milliohms, 3), tolerance};
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::optional<std::uint64_t> Digits(std::string_view text)
{
    if (text.empty() || text.size() > 18)
        return std::nullopt;
    std::uint64_t value = 0;
    const char *end = text.data() + text.size();
    if (!std::all_of(text.begin(), text.end(), IsDigit) || std::from_chars(text.data(), end, value).ptr != end)
        return std::nullopt;
    return value;
}

// The value written with R as the decimal point in exactly `width`
// characters, if it can be.
std::optional<std::string> RForm(std::uint64_t milliohms, std::size_t width)
{
    for (std::size_t point = 0; point < width; ++point) {
        const std::size_t before = point, after = width - 1 - point;
        if (after > 3)
            continue;
        if (milliohms % PowerOfTen(3 - int(after)) != 0)
            continue;
        const std::uint64_t scaled = milliohms / PowerOfTen(3 - int(after)); // in 10^-after Ω
        const std::uint64_t whole = scaled / PowerOfTen(int(after));
        const std::uint64_t fraction = scaled % PowerOfTen(int(after));
        std::string wholeText = before == 0 ? "" : std::to_string(whole);
        if (before == 0 ? whole != 0 : wholeText.size() != before || (before > 1 && wholeText[0] == '0'))
            continue;
        std::string fractionText = std::to_string(fraction);
        fractionText.insert(0, after - std::min(after, fractionText.size()), '0');
        if (fractionText.size() != after)
            continue;
        return wholeText + "R" + fractionText;
    }
    return std::nullopt;
}

// The code without spaces, in capitals.
std::string Normalised(std::string_view text)
{
    std::string code;
    for (char c : text) {
        if (c == ' ')
            continue;
        code += (c >= 'a' && c <= 'z') ? char(c - 32) : c;
    }
    return code;
}

// A digit code whose significant part starts with 0 ("047", "0010"): small
// values are written with R, and only zeros alone are the zero-ohm link.
bool LeadingZeroDigits(const std::string &code)
{
    return (code.size() == 3 || code.size() == 4) && Digits(code) && code[0] == '0' &&
           code.find_first_not_of('0') != std::string::npos;
}

} // namespace

std::string SmdRefusalText(std::string_view text)
{
    if (LeadingZeroDigits(Normalised(text)))
        return "значащие цифры кода не начинаются с 0: малые номиналы пишутся с R (4R7, R47), а перемычка — "
               "одними нулями (0, 00, 000, 0000)";
    return "";
}

std::vector<SmdReading> DecodeSmd(std::string_view text)
{
    const std::string code = Normalised(text);
    std::vector<SmdReading> readings;
    if (code.empty() || code.size() > 4)
        return readings;
    if (code.find_first_not_of('0') == std::string::npos)
        return {Read(SmdKind::ZeroLink, 0, 0)};

    // EIA-96: two digits (01-96) and a letter.
    if (code.size() == 3 && IsDigit(code[0]) && IsDigit(code[1])) {
        const int index = (code[0] - '0') * 10 + (code[1] - '0');
        const auto letter =
            std::find_if(Letters.begin(), Letters.end(), [&](const Letter &l) { return l.letter == code[2]; });
        if (letter != Letters.end() && index >= 1 && index <= 96)
            readings.push_back(Read(
                SmdKind::Eia96,
                std::uint64_t(SeriesValues(Series::E96)[std::size_t(index - 1)]) * PowerOfTen(letter->power), 100));
    }
    // R as the decimal point: one R, digits around it.
    if (const auto r = code.find('R');
        r != std::string::npos && code.find('R', r + 1) == std::string::npos && code.size() >= 2) {
        const std::string_view before = std::string_view(code).substr(0, r);
        const std::string_view after = std::string_view(code).substr(r + 1);
        const auto whole = before.empty() ? std::optional<std::uint64_t>(0) : Digits(before);
        const auto fraction = after.empty() ? std::optional<std::uint64_t>(0) : Digits(after);
        if (whole && fraction && after.size() <= 3) {
            const std::uint64_t milliohms = *whole * 1000 + *fraction * PowerOfTen(3 - int(after.size()));
            readings.push_back(Read(milliohms == 0 ? SmdKind::ZeroLink : SmdKind::RNotation, milliohms, 0));
        }
    }
    // Three or four digits: the significant digits and a power of ten.
    if ((code.size() == 3 || code.size() == 4) && Digits(code) && !LeadingZeroDigits(code)) {
        const std::uint64_t significand = *Digits(code.substr(0, code.size() - 1));
        const int power = code.back() - '0';
        readings.push_back(Read(code.size() == 3 ? SmdKind::ThreeDigit : SmdKind::FourDigit,
                                significand * PowerOfTen(power) * 1000, 0));
    }
    return readings;
}

SmdCodes EncodeSmd(Resistance value)
{
    SmdCodes codes;
    const auto thousandths = value.in(3);
    if (!thousandths)
        return codes;
    const std::uint64_t milliohms = *thousandths;
    if (milliohms == 0) {
        codes.zero = {"0", "000"};
        return codes;
    }
    for (int digits : {2, 3}) {
        auto &out = digits == 2 ? codes.threeDigit : codes.fourDigit;
        const auto split = SplitSignificant(milliohms, digits);
        if (!split)
            continue;
        const int ohmPower = split->power - 3;
        if (ohmPower >= 0 && ohmPower <= 9)
            out.push_back(std::to_string(split->digits) + char('0' + ohmPower));
        else if (ohmPower < 0)
            if (const auto r = RForm(milliohms, std::size_t(digits + 1)))
                out.push_back(*r);
    }
    if (const auto split = SplitSignificant(milliohms, 3)) {
        const auto values = SeriesValues(Series::E96);
        const auto at = std::find(values.begin(), values.end(), int(split->digits));
        const auto letter =
            std::find_if(Letters.begin(), Letters.end(), [&](const Letter &l) { return l.power == split->power; });
        if (at != values.end() && letter != Letters.end()) {
            const int index = int(at - values.begin()) + 1;
            codes.eia96.push_back(std::string(1, char('0' + index / 10)) + char('0' + index % 10) + letter->letter);
        }
    }
    return codes;
}

const char *SmdKindText(SmdKind kind)
{
    switch (kind) {
    case SmdKind::ZeroLink: return "перемычка";
    case SmdKind::ThreeDigit: return "трёхзначный код";
    case SmdKind::FourDigit: return "четырёхзначный код";
    case SmdKind::RNotation: return "код с R вместо запятой";
    case SmdKind::Eia96: return "EIA-96";
    }
    return "";
}

} // namespace kaltrin
