// Reading what people type: resistance values ("4.7k", "4,7 кОм", "4K7",
// "R47", "470R", "1M0") and colour names (the program's Russian names in any
// letter case, "е" for "ё"; the English names). UTF-8 throughout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kaltrin {

// The value in hundredths of an ohm; nothing for text that is no value, a
// value finer than 0,01 Ω, or one too large to hold.
std::optional<std::uint64_t> ParseValue(std::string_view text);

// The colour index (into Colours) of a name, or nothing.
std::optional<int> ParseColourName(std::string_view text);

// A percentage ("5", "0.5", "0,25", "1%") in hundredths of a percent.
std::optional<int> ParsePercent(std::string_view text);

// The length in bytes of the UTF-8 character at `at`, or 0 where the bytes
// there are no whole UTF-8 character.
std::size_t Utf8Length(std::string_view text, std::size_t at);

} // namespace kaltrin
