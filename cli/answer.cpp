// The shared pieces of kaltrin-code's answers that need computing.
#include "answer.h"

#include "code_encoding.h"
#include "decimal_digits.h"
#include "e_series.h"

namespace kaltrin_code {

DefaultCode DefaultCodeOf(std::uint64_t amount, int decimals)
{
    // The colour code writes hundredths of an ohm at the finest.
    if (decimals > 2 && amount % kaltrin::PowerOfTen(decimals - 2) != 0)
        return {{}, kaltrin::ValueTextIn(amount, decimals) + ": цветной код не пишет долей ома мельче 0,01 Ом"};
    const std::uint64_t hundredths =
        decimals >= 2 ? amount / kaltrin::PowerOfTen(decimals - 2) : amount * kaltrin::PowerOfTen(2 - decimals);
    const int bands = kaltrin::DefaultBands(hundredths);
    const kaltrin::EncodeRequest request{hundredths, bands, kaltrin::DefaultTolerance(bands), 100};
    const auto encoded = kaltrin::Encode(request);
    if (const auto *colours = std::get_if<std::vector<int>>(&encoded))
        return {*colours, ""};
    return {{}, kaltrin::EncodeErrorText(std::get<kaltrin::EncodeError>(encoded), request, false)};
}

std::uint64_t InTenThousandths(std::uint64_t amount, int from)
{
    return from >= kaltrin::NearestDecimals ? amount / kaltrin::PowerOfTen(from - kaltrin::NearestDecimals)
                                            : amount * kaltrin::PowerOfTen(kaltrin::NearestDecimals - from);
}

} // namespace kaltrin_code
