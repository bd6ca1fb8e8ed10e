// Text as the Win32 window holds it: UTF-16 inside, the form's UTF-8 texts
// turned into it, and Windows-1251 only at the evaluation library's
// boundary, through the core's one table of the code page (never the
// system's code page, so a Russian name reaches the library right on any
// Windows).
#pragma once

#include <string>
#include <string_view>

// The form's UTF-8 texts in UTF-16.
std::wstring Utf16Of(std::string_view utf8);

// Windows-1251 bytes of a UTF-16 text; a character the code page lacks (and
// a lone surrogate) becomes SUB.
std::string Cp1251Of(std::wstring_view text);

// UTF-16 of Windows-1251 bytes.
std::wstring WideOfCp1251(std::string_view bytes);
