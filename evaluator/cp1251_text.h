// Conversion of the evaluator's UTF-8 texts into Windows-1251 through the
// code page's own table: no conversion library, nothing opened, a few
// nanoseconds a character.
#pragma once

#include <string>
#include <string_view>

// The Windows-1251 bytes of a UTF-8 text; throws std::runtime_error when the
// text is no UTF-8 or has a character outside the code page.
std::string Utf8ToCp1251(std::string_view utf8);
