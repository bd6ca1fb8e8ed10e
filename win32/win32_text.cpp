// UTF-16, UTF-8 and Windows-1251 for the Win32 window.
#include "win32_text.h"

#include "cp1251_text.h"
#include "utf8.h"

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
    return Cp1251OfUtf16(std::u16string_view(reinterpret_cast<const char16_t *>(text.data()), text.size()));
}

std::wstring WideOfCp1251(std::string_view bytes)
{
    const std::u16string text = Utf16OfCp1251(bytes);
    return std::wstring(text.begin(), text.end());
}
