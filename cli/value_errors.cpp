// Reading the value a command is given, with the reason it is none.
#include "value_errors.h"

#include "command_line.h"

namespace kaltrin_code {

std::variant<kaltrin::Resistance, Failure> ReadValueAs(const std::string &typed, const ValueKind &kind)
{
    const auto read = kaltrin::ReadValue(typed, kind.decimals);
    if (const auto *value = std::get_if<kaltrin::Resistance>(&read))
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
