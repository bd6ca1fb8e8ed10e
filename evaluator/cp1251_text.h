// Conversion of the evaluator's UTF-8 texts into Windows-1251 through the
// code page's own table: no conversion library, nothing opened, a few
// nanoseconds a character.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// The Windows-1251 bytes of a UTF-8 text; throws std::runtime_error when the
// text is no UTF-8 or has a character outside the code page.
std::string Utf8ToCp1251(std::string_view utf8);

// The same into `out`, converting no more characters than it holds; the
// number of bytes written. Allocates nothing.
std::size_t Utf8ToCp1251(std::string_view utf8, std::span<char> out);
