// The forms' fonts.
#include "pixel_font.h"

#include "win32_text.h"

HFONT MakePixelFont(const kaltrin_form::Font &font, UINT dpi)
{
    const bool serif = font.face == kaltrin_form::SerifFace;
    return CreateFontW(-MulDiv(font.pixels, int(dpi), 96), 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, font.italic,
                       font.underline, FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | (serif ? FF_ROMAN : FF_SWISS), Utf16Of(font.face).c_str());
}
