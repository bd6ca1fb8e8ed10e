// The --series option that nearest and combine share: the series' names for
// help, messages and completion, and the reading of the option.
#pragma once

#include "command.h"

#include "e_series.h"

#include <string>
#include <vector>

namespace kaltrin_code {

// "E3", "E6", … "E192".
std::vector<std::string> SeriesNames();
// "E3, E6, E12, E24, E48, E96 или E192".
std::string SeriesNamesText();
// The option itself, a row of each command's options.
inline constexpr Option SeriesOption{"series", "РЯД", "E3, E6, E12, E24, E48, E96 или E192 (по умолчанию E24)",
                                     SeriesNames};

// The series a call's --series names (E24 without one), or the usage error
// of `command`.
std::variant<kaltrin::Series, Failure> SeriesAsked(const Invocation &call, const char *command);

} // namespace kaltrin_code
