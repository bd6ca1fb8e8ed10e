// One command of kaltrin-code as the table of commands holds it: its name,
// help, options and the function that runs it. Help, usage, completion and
// the manual check all read these rows; nothing lists the commands twice.
#pragma once

#include "json_value.h"

#include "e_series.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kaltrin_code {

// How a message names what the user sets: kaltrin-code names its options
// ("используйте --bands 5"), the page its own controls. Every message that
// points to a setting takes its words from here.
struct Wording {
    std::string (*useBands)(int bands); // "используйте --bands 5"
    std::string (*only2016)(const char *what); // what: "такая полоса"; "… есть в IEC 60062:2016 (--iec2016), …"
    std::string (*zeroOhmBands)(int bands); // a band count asked for 0 Ω
    const char *zeroOhmTolerance;           // a tolerance asked for 0 Ω
    const char *tempCoefBands;              // a temperature coefficient with other than six bands
};
extern const Wording CommandLineWording;

// What a command's command line asks for, read: the operands, and each
// option's value in a typed field of its own, which holds the option's
// default where the option is not given. A command reads the fields of
// its own options, never the options' names.
struct Request {
    std::vector<std::string> operands;
    bool help = false, json = false;
    std::optional<int> bands;     // encode: the band count
    std::optional<int> tolerance; // encode: hundredths of a percent
    std::optional<int> tempCoef;  // encode: ppm/°C
    bool smd = false, iec2016 = false;
    kaltrin::Series series = kaltrin::Series::E24; // nearest, combine
    int count = 2;                                 // combine: resistors at most
    // decode: the colours as indexes (kaltrin::NoColour for a band not
    // chosen), where a front end holds them so; else the operands name them.
    std::optional<std::vector<int>> picked;
    const Wording *wording = &CommandLineWording; // how messages name the settings
};

// One option, defined once: the usage, the help, the completion, the
// manual pages' check and the reading of the command line all take it
// from here.
struct Option {
    const char *name;      // without "--"
    const char *value;     // what its value is called in the usage ("ПРОЦЕНТ"), or nullptr for a flag
    std::string (*help)(); // its help: what it is, the values it takes, its default
    // What completion offers for its value; for a value, also what its
    // usage error says it takes, unless `accepted` says it.
    std::vector<std::string> (*values)() = nullptr;
    // Reads the value (or the flag) into its field: false where the value
    // is none the option takes.
    bool (*read)(std::string_view given, Request &request) = nullptr;
    std::string (*accepted)() = nullptr; // "процент, например 5 или 0,25"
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
Rendered Rendering(const Request &request)
{
    const auto outcome = Run(request);
    if (const Failure *failure = std::get_if<Failure>(&outcome))
        return *failure;
    const auto &answer = std::get<0>(outcome);
    if (request.json)
        return Json(answer).dump(2) + "\n";
    return Text(answer);
}

// The answer of a command's run as the JSON it is rendered to, or a
// failure: what a front end other than the command line takes.
using Answered = std::variant<JsonValue, Failure>;

template <auto Run>
Answered Answering(const Request &request)
{
    auto outcome = Run(request);
    if (Failure *failure = std::get_if<Failure>(&outcome))
        return std::move(*failure);
    return Json(std::get<0>(outcome));
}

struct Command {
    const char *name;
    const char *operands;                   // as the usage names them: "НОМИНАЛ", "ЦВЕТ..."
    std::string (*note)();                  // what the usage line adds after the operands, or nullptr
    const char *summary;                    // its line in the program's help
    const char *description;                // its help, before the options
    std::span<const Option *const> options; // its own, besides --json and --help
    int operandCount;                       // how many operands it takes; -1: any, the command checks
    const char *missing;                    // "номинал": what "не задан …" names
    std::vector<std::string> (*operandValues)(std::string_view typed); // for completion, or nullptr
    Rendered (*run)(const Request &request);
    Answered (*answer)(const Request &request); // the same run, typed
};

// The commands, each defined in its own file under commands/.
extern const Command DecodeCommand, EncodeCommand, NearestCommand, SmdCommand, SeriesCommand, CombineCommand;

// The table, in the order the help lists the commands.
std::span<const Command *const> Commands();

} // namespace kaltrin_code
