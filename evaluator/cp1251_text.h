// Conversion of the evaluator's own UTF-8 texts into Windows-1251, done once
// when its tables are built.
#pragma once

#include <string>
#include <string_view>

// The Windows-1251 bytes of a UTF-8 text; throws std::runtime_error when the
// system has no such conversion or the text has a character outside it.
std::string Utf8ToCp1251(std::string_view utf8);
