// One command of kaltrin-code as the table of commands holds it: its name,
// help, options and the function that runs it. Help, usage, completion and
// the manual check all read these rows; nothing lists the commands twice.
#pragma once

#include "json_value.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kaltrin_code {

struct Option {
    const char *name;  // without "--"
    const char *value; // what its value is called in the usage ("N"), or nullptr for a flag
    const char *help;  // its lines in the help, "\n" between them
    std::vector<std::string> (*values)() = nullptr; // what completion offers for its value
};

// A command's command line, read: its options in the order given with
// their values, and the other arguments in theirs.
struct Invocation {
    std::vector<std::pair<const Option *, std::string>> options;
    std::vector<std::string> operands;
    bool Given(std::string_view name) const;
};

// A command that does not answer: `status` 1 for data that cannot be read or
// written, 2 for wrong usage (the command's usage is shown with it). With
// `isAnswer`, the message is the command's text answer itself, on standard
// output (a code whose colours no table reads).
struct Failure {
    std::string message;
    int status = 1;
    bool isAnswer = false;
};

// What a command gives: its answer rendered as text or JSON, or a failure.
using Rendered = std::variant<std::string, Failure>;

// The answer of a command's run, typed; Text() and Json() of that type
// render it.
template <class Answer>
using Outcome = std::variant<Answer, Failure>;

template <auto Run>
Rendered Rendering(const Invocation &call, bool json)
{
    const auto outcome = Run(call);
    if (const Failure *failure = std::get_if<Failure>(&outcome))
        return *failure;
    const auto &answer = std::get<0>(outcome);
    if (json)
        return Json(answer).dump(2) + "\n";
    return Text(answer);
}

struct Command {
    const char *name;
    const char *operands;    // as the usage names them: "НОМИНАЛ", "ЦВЕТ..."
    std::string (*note)();   // what the usage line adds after the operands, or nullptr
    const char *summary;     // its line in the program's help
    const char *description; // its help, before the options
    std::span<const Option> options;
    int operandCount;    // how many operands it takes; -1: any, the command checks
    const char *missing; // "номинал": what "не задан …" names
    std::vector<std::string> (*operandValues)(std::string_view typed); // for completion, or nullptr
    Rendered (*run)(const Invocation &call, bool json);
};

// The table, in the order the help lists the commands.
std::span<const Command *const> Commands();

// "1, 3, 4, 5 или 6": the band counts a code has, from the core's roles.
std::string BandCountsText();

} // namespace kaltrin_code
