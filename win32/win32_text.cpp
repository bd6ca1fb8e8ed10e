// UTF-16, UTF-8 and Windows-1251 for the Win32 window.
#include "win32_text.h"

#include "code_page_1251.h"
#include "utf8.h"

namespace {
// What stands for a character the code page lacks: SUB.
constexpr char Substitute = '\x1A';
} // namespace

std::wstring Utf16Of(std::string_view utf8)
{
    std::wstring out;
    for (std::size_t at = 0; at < utf8.size();) {
        const kaltrin::Utf8Char c = kaltrin::Utf8At(utf8, at);
        const char32_t point = c.length == 0 ? U'\uFFFD' : c.codePoint;
        at += c.length == 0 ? 1 : c.length;
        if (point > 0xFFFF) {
            out += wchar_t(0xD800 + ((point - 0x10000) >> 10));
            out += wchar_t(0xDC00 + ((point - 0x10000) & 0x3FF));
        } else {
            out += wchar_t(point);
        }
    }
    return out;
}

std::string Cp1251Of(std::wstring_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t point = char16_t(text[i]);
        if (point >= 0xD800 && point <= 0xDBFF && i + 1 < text.size() && char16_t(text[i + 1]) >= 0xDC00 &&
            char16_t(text[i + 1]) <= 0xDFFF) {
            point = 0x10000 + ((point - 0xD800) << 10) + (char16_t(text[i + 1]) - 0xDC00);
            ++i;
        } else if (point >= 0xD800 && point <= 0xDFFF) {
            out += Substitute;
            continue;
        }
        out += kaltrin::Cp1251Byte(point).value_or(Substitute);
    }
    return out;
}

std::wstring Utf16OfCp1251(std::string_view bytes)
{
    std::wstring out;
    out.reserve(bytes.size());
    for (const char byte : bytes)
        out += wchar_t(kaltrin::Cp1251CodePoint(static_cast<unsigned char>(byte)));
    return out;
}
