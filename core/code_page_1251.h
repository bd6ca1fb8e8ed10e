// The code page Windows-1251, which band names and the evaluation library's
// answers are written in: one table for the library and the window, no
// conversion library, nothing opened.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kaltrin {

// The code points of the bytes 0x80..0xFF. 0x98, which Windows leaves
// unassigned, is U+0098, as the WHATWG encoding standard and Qt's codec have
// it, so that every byte is a character.
inline constexpr std::array<char16_t, 128> Cp1251UpperHalf = [] {
    // clang-format off: eight bytes a row
    std::array<char16_t, 128> points = {
        0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
        0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
        0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
        0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
        0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    };
    // clang-format on
    // 0xC0..0xFF: the Russian alphabet А…я in one run.
    for (std::size_t i = 0; i < 64; ++i)
        points[64 + i] = char16_t(0x0410 + i);
    return points;
}();

// The code point of a byte.
constexpr char32_t Cp1251CodePoint(unsigned char byte)
{
    return byte < 0x80 ? byte : Cp1251UpperHalf[byte - 0x80u];
}

// The byte of a code point; nothing where the code page has none.
std::optional<char> Cp1251Byte(char32_t codePoint);

// The Windows-1251 bytes of a UTF-8 text; throws std::runtime_error when the
// text is no UTF-8 or has a character outside the code page.
std::string Utf8ToCp1251(std::string_view utf8);
// The same into `out`, converting no more characters than it holds; the
// number of bytes written. Allocates nothing.
std::size_t Utf8ToCp1251(std::string_view utf8, std::span<char> out);

} // namespace kaltrin
