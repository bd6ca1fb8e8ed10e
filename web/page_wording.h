// The page's own words: how its messages name its controls, and its limits
// on what a field takes.
#pragma once

#include "command.h"

#include <optional>
#include <string>
#include <string_view>

namespace kaltrin_web {

// Messages that point to a setting name the page's controls («Полос»,
// «Таблица»), never kaltrin-code's options.
extern const kaltrin_code::Wording PageWording;

// The most characters a field of the page takes, and the most bytes the
// page hands over at all: anything longer is refused before it is read.
inline constexpr std::size_t FieldCharacters = 64;
inline constexpr std::size_t MostBytes = 4096;

// Why the text typed into the field `field` («Номинал») is refused before
// it is read (empty or too long), or nothing.
std::optional<std::string> RefusedField(std::string_view text, const char *field, const char *askFor);

} // namespace kaltrin_web
