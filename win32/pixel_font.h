// The forms' fonts in Win32: a face at a character height in pixels at
// 96 DPI, scaled to the screen's DPI, with the Cyrillic character set.
#pragma once

#include "about_form.h"

#include <windows.h>

#include <string>

// A new font the caller deletes.
HFONT MakePixelFont(const kaltrin_form::Font &font, UINT dpi);

// Sizes a control to its text in the font.
void SizeToText(HWND control, HFONT font, const std::wstring &text);
