// Windows-1251 and UTF-16 for every window.
#include "cp1251_text.h"

#include "code_page_1251.h"

namespace {
// What stands for a character the code page lacks: SUB, as in Qt's codec.
constexpr char Substitute = '\x1A';
} // namespace

std::string Cp1251OfUtf16(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t point = text[i];
        const bool high = point >= 0xD800 && point <= 0xDBFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            point = 0x10000 + ((point - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (point >= 0xD800 && point <= 0xDFFF) {
            out += Substitute;
            continue;
        }
        out += kaltrin::Cp1251Byte(point).value_or(Substitute);
    }
    return out;
}

std::u16string Utf16OfCp1251(std::string_view bytes)
{
    std::u16string out;
    out.reserve(bytes.size());
    for (const char byte : bytes)
        out += char16_t(kaltrin::Cp1251CodePoint(static_cast<unsigned char>(byte)));
    return out;
}
