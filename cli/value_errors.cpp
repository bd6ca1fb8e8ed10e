// Reading the value a command is given, with the reason it is none.
#include "value_errors.h"

#include "command_line.h"

namespace kaltrin_code {

std::variant<std::uint64_t, Failure> ReadValueAs(const std::string &typed, const ValueKind &kind)
{
    const auto read = kaltrin::ReadValueIn(typed, kind.decimals);
    if (const auto *value = std::get_if<std::uint64_t>(&read))
        return *value;
    switch (std::get<kaltrin::ValueError>(read)) {
    case kaltrin::ValueError::TooFine: return Failure{Quoted(typed) + ": " + kind.finestSentence};
    case kaltrin::ValueError::TooLarge:
        return Failure{Quoted(typed) + " — больше 999 ГОм, наибольшего номинала, который пишет маркировка"};
    case kaltrin::ValueError::NotUtf8:
    case kaltrin::ValueError::NotANumber: break;
    }
    return Failure{Quoted(typed) + " — не номинал сопротивления"};
}

} // namespace kaltrin_code
