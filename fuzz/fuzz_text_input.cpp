// libFuzzer target for what people type into kaltrin-code: any bytes as a
// value, a percentage, a colour name and a code of colours. A value that is
// read and that the code can write must read back as the same value; what
// is shown of any bytes is UTF-8; a count of colours no code has is a fault;
// nothing may crash or hang, zero and counts of 3 and 7 bands included.
#include "code_encoding.h"
#include "colour_code.h"
#include "iec2016.h"
#include "text_input.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    if (const auto value = kaltrin::ParseValue(text)) {
        const int bands = kaltrin::DefaultBands(*value);
        for (int count : {bands, 3, 7}) {
            const kaltrin::EncodeRequest request{*value, count, count == 4 ? 500 : 100, 100};
            const auto encoded = kaltrin::Encode(request);
            if (const auto *colours = std::get_if<std::vector<int>>(&encoded)) {
                const auto reading = kaltrin::Decode(*colours);
                if (count != bands || !std::holds_alternative<kaltrin::Reading>(reading) ||
                    std::get<kaltrin::Reading>(reading).value != *value)
                    std::abort();
            } else if (!kaltrin::IsUtf8(kaltrin::EncodeErrorText(std::get<kaltrin::EncodeError>(encoded), request))) {
                std::abort();
            }
        }
        // The range is exact text for every value the reader takes.
        if (!kaltrin::IsUtf8(kaltrin::RangeText({*value, 1000, 0})))
            std::abort();
    }
    if (const auto percent = kaltrin::ParsePercent(text); percent && (*percent < 0 || *percent > 99999))
        std::abort();
    if (const auto colour = kaltrin::ParseColourName(text)) {
        if (kaltrin::ParseColourName(kaltrin::ColourNameWith2016(*colour)) != colour)
            std::abort();
    }
    if (!kaltrin::IsUtf8(kaltrin::Utf8Shown(text, 40)))
        std::abort();
    // The bytes as colour indexes, in any count.
    std::vector<int> colours;
    for (std::size_t i = 0; i < size && i < 8; ++i)
        colours.push_back(int(static_cast<signed char>(data[i])) % 14);
    const auto reading = kaltrin::Decode(colours);
    // Where both tables read a code, they read the same value (they differ
    // only in grey's tolerance and white's coefficient).
    const auto iec = kaltrin::Decode2016(colours);
    if (const auto *window = std::get_if<kaltrin::Reading>(&reading);
        window && !window->value.isZero() && iec && iec->value != window->value)
        std::abort();
    if (iec && !kaltrin::IsUtf8(kaltrin::ReadingText(*iec) + kaltrin::RangeText(*iec)))
        std::abort();
    if (const auto *fault = std::get_if<kaltrin::Fault>(&reading)) {
        if (fault->wrongCount != kaltrin::RolesOf(int(colours.size())).empty())
            std::abort();
        (void)kaltrin::FaultText(*fault);
    } else if (kaltrin::RolesOf(int(colours.size())).empty()) {
        std::abort();
    }
    return 0;
}
