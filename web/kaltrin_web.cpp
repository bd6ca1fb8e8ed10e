// The page's way into the colour-code core: kaltrin-code's own commands run
// in the page, answering exactly as the program does, and the colours with
// the roles each position of each band count allows.
#include "code_commands.h"
#include "colour_code.h"
#include "json_value.h"

#include <emscripten/emscripten.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using kaltrin_code::JsonValue;

// The last answer, kept for the page to read before the next call.
std::string Answer;

const char *Keep(const JsonValue &json)
{
    Answer = json.dump();
    return Answer.c_str();
}

} // namespace

extern "C" {

// Runs kaltrin-code with the arguments in `packed`: `length` bytes of UTF-8,
// each argument ended by a zero byte. Answers {"out": …, "err": …,
// "status": …}.
EMSCRIPTEN_KEEPALIVE const char *kaltrin_run(const char *packed, int length)
{
    try {
        std::vector<std::string> arguments;
        for (const char *at = packed, *end = packed + length; at < end;) {
            const std::string argument(at, strnlen(at, std::size_t(end - at)));
            at += argument.size() + 1;
            arguments.push_back(argument);
        }
        const CommandResult result = RunKaltrinCode(arguments);
        return Keep({{"out", result.out}, {"err", result.err}, {"status", result.status}});
    } catch (const std::exception &e) {
        return Keep({{"out", ""}, {"err", e.what()}, {"status", 2}});
    }
}

// The colours in the core's order and, for each band count, the colours
// each position offers: {"colours": [{"name", "english"}…],
// "positions": {"4": [[indexes…], …], …}}.
EMSCRIPTEN_KEEPALIVE const char *kaltrin_colours()
{
    JsonValue colours = JsonValue::Array();
    for (const kaltrin::Colour &c : kaltrin::Colours)
        colours.push_back({{"name", c.name}, {"english", c.english}});
    JsonValue positions;
    for (int bands : {1, 3, 4, 5, 6}) {
        JsonValue lists = JsonValue::Array();
        for (const kaltrin::Role role : kaltrin::RolesOf(bands)) {
            JsonValue offered = JsonValue::Array();
            for (int colour = 0; colour < int(kaltrin::Colours.size()); ++colour)
                if (kaltrin::Offers(role, colour))
                    offered.push_back(colour);
            lists.push_back(offered);
        }
        positions[std::to_string(bands)] = lists;
    }
    return Keep({{"colours", colours}, {"positions", positions}});
}

} // extern "C"
