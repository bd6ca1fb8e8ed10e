// Windows-1251 from UTF-8, a few nanoseconds a character.
#include "code_page_1251.h"

#include "utf8.h"

#include <stdexcept>

namespace kaltrin {

namespace {

// The bytes of the code points below U+0460, which hold every character of
// the answers but "…"; 0 where the code page has none (NUL is ASCII).
constexpr std::array<unsigned char, 0x460> LowBytes = [] {
    std::array<unsigned char, 0x460> bytes{};
    for (std::size_t cp = 0; cp < 0x80; ++cp)
        bytes[cp] = static_cast<unsigned char>(cp);
    for (std::size_t i = 0; i < Cp1251UpperHalf.size(); ++i)
        if (Cp1251UpperHalf[i] < bytes.size())
            bytes[Cp1251UpperHalf[i]] = static_cast<unsigned char>(0x80 + i);
    return bytes;
}();

} // namespace

std::optional<char> Cp1251Byte(char32_t codePoint)
{
    if (codePoint < LowBytes.size())
        return LowBytes[codePoint] != 0 || codePoint == 0 ? std::optional<char>(char(LowBytes[codePoint]))
                                                          : std::nullopt;
    for (std::size_t i = 0; i < Cp1251UpperHalf.size(); ++i)
        if (Cp1251UpperHalf[i] == codePoint)
            return char(0x80 + i);
    return std::nullopt;
}

std::size_t Utf8ToCp1251(std::string_view utf8, std::span<char> out)
{
    std::size_t written = 0;
    for (std::size_t at = 0; at < utf8.size() && written < out.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[at]);
        if (lead < 0x80) { // the common case, a byte as it is
            out[written++] = char(lead);
            ++at;
            continue;
        }
        const Utf8Char c = Utf8At(utf8, at);
        if (c.length == 0)
            throw std::runtime_error("text is no UTF-8");
        const std::optional<char> byte = Cp1251Byte(c.codePoint);
        if (!byte)
            throw std::runtime_error("text has no Windows-1251 form");
        out[written++] = *byte;
        at += c.length;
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

} // namespace kaltrin
