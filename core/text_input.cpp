// Parsing of values, percentages and colour names.
#include "text_input.h"

#include "colour_code.h"

#include <array>
#include <string>

namespace kaltrin {

namespace {

// Decodes UTF-8 into code points; nothing for broken UTF-8.
std::optional<std::u32string> CodePoints(std::string_view text)
{
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8Length(text, i);
        if (length == 0)
            return std::nullopt;
        const unsigned char c = static_cast<unsigned char>(text[i]);
        char32_t cp = length == 1 ? c : c & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out += cp;
        i += length;
    }
    return out;
}

// Small letters, Latin and Cyrillic, with "ё" read as "е".
char32_t Folded(char32_t c)
{
    if (c >= U'A' && c <= U'Z')
        return c + 32;
    if (c >= U'А' && c <= U'Я')
        return c + 32;
    if (c == U'Ё' || c == U'ё')
        return U'е';
    return c;
}

std::u32string Folded(std::u32string text)
{
    for (char32_t &c : text)
        c = Folded(c);
    return text;
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u00A0'; }

std::u32string WithoutSpaces(const std::u32string &text)
{
    std::u32string out;
    for (char32_t c : text)
        if (!IsSpace(c))
            out += c;
    return out;
}

bool EndsWith(const std::u32string &text, std::u32string_view end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The power of ten a letter multiplies by: R (or Ω's place) 0, k 3, M 6, G 9.
std::optional<int> LetterPower(char32_t c)
{
    switch (c) {
    case U'r': return 0;
    case U'k': case U'к': return 3;
    case U'M': case U'М': return 6;
    case U'g': case U'G': case U'г': case U'Г': return 9;
    default: return std::nullopt;
    }
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

} // namespace

std::size_t Utf8Length(std::string_view text, std::size_t at)
{
    const unsigned char c = static_cast<unsigned char>(text[at]);
    const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (length == 0 || at + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[at + k]) >> 6) != 2)
            return 0;
    return length;
}

std::optional<std::uint64_t> ParseValue(std::string_view text)
{
    const auto points = CodePoints(text);
    if (!points)
        return std::nullopt;
    std::u32string s = WithoutSpaces(*points);
    // The unit is optional: Ом, ohm, Ω (Greek capital omega or the ohm sign).
    for (std::u32string_view unit : {std::u32string_view(U"ом"), std::u32string_view(U"ohm"),
                                     std::u32string_view(U"Ω"), std::u32string_view(U"Ω")}) {
        const std::u32string folded = Folded(s);
        if (EndsWith(folded, unit) && folded.size() > unit.size()) {
            s.resize(s.size() - unit.size());
            break;
        }
    }
    // Small letters but M (mega), which stays apart from m (milli, not taken).
    for (char32_t &c : s)
        if (c != U'M' && c != U'М')
            c = Folded(c);

    std::string whole, fraction;
    std::size_t i = 0;
    while (i < s.size() && IsDigit(s[i]))
        whole += char(s[i++]);
    std::optional<int> power;
    bool letterCode = false;
    if (i < s.size() && (s[i] == U'.' || s[i] == U',')) {
        ++i;
        while (i < s.size() && IsDigit(s[i]))
            fraction += char(s[i++]);
        if (whole.empty() || fraction.empty())
            return std::nullopt;
        if (i < s.size() && (power = LetterPower(s[i])))
            ++i;
    } else if (i < s.size() && (power = LetterPower(s[i]))) {
        // The letter stands for the decimal point: 4k7, R47, 1M0, 470R.
        ++i;
        letterCode = true;
        while (i < s.size() && IsDigit(s[i]))
            fraction += char(s[i++]);
    }
    if (i != s.size() || (whole.empty() && fraction.empty()) || (whole.empty() && !letterCode))
        return std::nullopt;

    // value = (whole.fraction) × 10^power Ω, in hundredths.
    std::string digits = whole + fraction;
    int shift = power.value_or(0) + 2 - int(fraction.size());
    while (shift < 0) {
        if (digits.empty() || digits.back() != '0')
            return std::nullopt; // finer than 0,01 Ω
        digits.pop_back();
        ++shift;
    }
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return std::uint64_t(0);
    digits.erase(0, first);
    if (digits.size() + std::size_t(shift) > 18)
        return std::nullopt;
    std::uint64_t value = 0;
    for (char d : digits)
        value = value * 10 + std::uint64_t(d - '0');
    for (int k = 0; k < shift; ++k)
        value *= 10;
    return value;
}

std::optional<int> ParseColourName(std::string_view text)
{
    const auto points = CodePoints(text);
    if (!points)
        return std::nullopt;
    const std::u32string wanted = Folded(*points);
    for (std::size_t i = 0; i < Colours.size(); ++i) {
        for (const char *name : {Colours[i].name, Colours[i].english, Colours[i].english2}) {
            if (name == nullptr)
                continue;
            if (const auto candidate = CodePoints(name); candidate && Folded(*candidate) == wanted)
                return int(i);
        }
    }
    return std::nullopt;
}

std::optional<int> ParsePercent(std::string_view text)
{
    std::string s(text);
    if (!s.empty() && s.back() == '%')
        s.pop_back();
    std::string whole, fraction;
    std::size_t i = 0;
    while (i < s.size() && IsDigit(char32_t(s[i])))
        whole += s[i++];
    if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
        ++i;
        while (i < s.size() && IsDigit(char32_t(s[i])))
            fraction += s[i++];
        if (fraction.empty())
            return std::nullopt;
    }
    if (i != s.size() || whole.empty() || whole.size() > 3)
        return std::nullopt;
    while (fraction.size() > 2 && fraction.back() == '0')
        fraction.pop_back();
    if (fraction.size() > 2)
        return std::nullopt;
    fraction.resize(2, '0');
    return std::stoi(whole) * 100 + std::stoi(fraction);
}

} // namespace kaltrin
