// libFuzzer target for what people type into kaltrin-code: any bytes as a
// value, a percentage and a colour name. A value that is read and that the
// code can write must read back as the same value; nothing may crash.
#include "code_encoding.h"
#include "colour_code.h"
#include "text_input.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    if (const auto value = kaltrin::ParseValue(text); value && *value > 0) {
        const int bands = kaltrin::DefaultBands(*value);
        const auto encoded = kaltrin::Encode({*value, bands, bands == 4 ? 500 : 100, 100});
        if (const auto *colours = std::get_if<std::vector<int>>(&encoded)) {
            const auto reading = kaltrin::Decode(*colours);
            if (!std::holds_alternative<kaltrin::Reading>(reading) ||
                std::get<kaltrin::Reading>(reading).hundredths != *value)
                std::abort();
            (void)kaltrin::RangeText(std::get<kaltrin::Reading>(reading));
        }
    }
    if (const auto percent = kaltrin::ParsePercent(text); percent && (*percent < 0 || *percent > 99999))
        std::abort();
    if (const auto colour = kaltrin::ParseColourName(text)) {
        if (kaltrin::ParseColourName(kaltrin::Colours[std::size_t(*colour)].name) != colour)
            std::abort();
    }
    return 0;
}
