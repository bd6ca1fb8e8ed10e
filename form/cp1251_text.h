// UTF-16 text, as the windows hold it, and the Windows-1251 bytes of band
// names and the evaluation library's answers, through the core's one table
// of the code page (never the system's).
#pragma once

#include <string>
#include <string_view>

// A character the code page lacks, and a lone surrogate, becomes SUB (0x1A).
std::string Cp1251OfUtf16(std::u16string_view text);
std::u16string Utf16OfCp1251(std::string_view bytes);
