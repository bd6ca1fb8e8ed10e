// Windows-1251 from UTF-8: ASCII as it is, the Russian alphabet А…я in one
// run, and the code page's upper half (Ё, ё, ±, °, …, the other Cyrillic
// letters and the typographic signs) from its table.
#include "cp1251_text.h"

#include <array>
#include <stdexcept>

namespace {

// The code points of bytes 0x80..0xBF; 0x98 is unassigned.
constexpr std::array<char16_t, 64> UpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFF, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

// The bytes of the code points below U+0460, which hold every character of
// the answers but "…"; 0 where the code page has none (NUL is ASCII).
constexpr std::array<unsigned char, 0x460> LowBytes = [] {
    std::array<unsigned char, 0x460> bytes{};
    for (std::size_t cp = 0; cp < 0x80; ++cp)
        bytes[cp] = static_cast<unsigned char>(cp);
    for (std::size_t cp = 0x0410; cp <= 0x044F; ++cp)
        bytes[cp] = static_cast<unsigned char>(0xC0 + (cp - 0x0410));
    for (std::size_t i = 0; i < UpperHalf.size(); ++i)
        if (UpperHalf[i] < bytes.size())
            bytes[UpperHalf[i]] = static_cast<unsigned char>(0x80 + i);
    return bytes;
}();

char Byte(char32_t cp)
{
    if (cp < LowBytes.size() && (LowBytes[cp] != 0 || cp == 0))
        return char(LowBytes[cp]);
    for (std::size_t i = 0; i < UpperHalf.size(); ++i)
        if (cp >= LowBytes.size() && UpperHalf[i] == cp)
            return char(0x80 + i);
    throw std::runtime_error("text has no Windows-1251 form");
}

[[noreturn]] void NotUtf8()
{
    throw std::runtime_error("text is no UTF-8");
}

} // namespace

std::size_t Utf8ToCp1251(std::string_view utf8, std::span<char> out)
{
    const auto *at = reinterpret_cast<const unsigned char *>(utf8.data());
    const auto *end = at + utf8.size();
    std::size_t written = 0;
    while (at < end && written < out.size()) {
        const unsigned lead = *at;
        if (lead < 0x80) { // the common case, a byte as it is
            out[written++] = char(lead);
            ++at;
            continue;
        }
        const auto follows = [&](std::ptrdiff_t k) { return end - at > k && (at[k] & 0xC0) == 0x80; };
        char32_t cp;
        if (lead >= 0xC2 && lead < 0xE0 && follows(1)) {
            cp = char32_t((lead & 0x1F) << 6 | (at[1] & 0x3F));
            at += 2;
        } else if (lead >= 0xE0 && lead < 0xF0 && follows(1) && follows(2)) {
            cp = char32_t((lead & 0x0F) << 12 | (at[1] & 0x3F) << 6 | (at[2] & 0x3F));
            at += 3;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            // Four-byte characters lie far outside the code page.
            throw std::runtime_error("text has no Windows-1251 form");
        } else {
            NotUtf8();
        }
        out[written++] = Byte(cp);
    }
    return written;
}

std::string Utf8ToCp1251(std::string_view utf8)
{
    // Never longer than its UTF-8 form.
    std::string out(utf8.size(), '\0');
    out.resize(Utf8ToCp1251(utf8, std::span<char>(out.data(), out.size())));
    return out;
}
