// Fuzz target for kaltrin-code's command lines in-process: the input is an
// argument vector, its arguments separated by NUL bytes. Every answer is
// UTF-8 with a status of 0, 1 or 2, and JSON under --json parses.
#include "code_commands.h"
#include "text_input.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size && args.size() <= 16; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += char(data[i]);
    }
    const CommandResult result = RunKaltrinCode(args);
    if (result.status < 0 || result.status > 2 || !kaltrin::IsUtf8(result.out) || !kaltrin::IsUtf8(result.err))
        std::abort();
    bool json = false;
    for (const std::string &arg : args) {
        if (arg == "--")
            break;
        json = json || arg == "--json";
    }
    if (json && result.out.starts_with("{") && nlohmann::json::parse(result.out, nullptr, false).is_discarded())
        std::abort();
    return 0;
}
