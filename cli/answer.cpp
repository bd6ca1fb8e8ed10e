// The shared pieces of kaltrin-code's answers that need computing.
#include "answer.h"

#include "code_encoding.h"
#include "decimal_text.h"

namespace kaltrin_code {

DefaultCode DefaultCodeOf(kaltrin::Resistance value)
{
    // The colour code writes hundredths of an ohm at the finest.
    if (!value.wholeIn(2))
        return {{}, kaltrin::ResistanceText(value) + ": цветной код не пишет долей ома мельче 0,01 Ом"};
    const int bands = kaltrin::DefaultBands(value);
    const kaltrin::EncodeRequest request{value, bands, kaltrin::DefaultTolerance(bands), 100};
    const auto encoded = kaltrin::Encode(request);
    if (const auto *colours = std::get_if<std::vector<int>>(&encoded))
        return {*colours, ""};
    return {{}, kaltrin::EncodeErrorText(std::get<kaltrin::EncodeError>(encoded), request, false)};
}

} // namespace kaltrin_code
