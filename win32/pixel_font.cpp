// The forms' fonts.
#include "pixel_font.h"

#include "win32_text.h"

void SizeToText(HWND control, HFONT font, const std::wstring &text)
{
    HDC dc = GetDC(control);
    const HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    SetWindowPos(control, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HFONT MakePixelFont(const kaltrin_form::Font &font, UINT dpi)
{
    const bool serif = font.face == kaltrin_form::SerifFace;
    return CreateFontW(-MulDiv(font.pixels, int(dpi), 96), 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, font.italic,
                       font.underline, FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | (serif ? FF_ROMAN : FF_SWISS), Utf16Of(font.face).c_str());
}
