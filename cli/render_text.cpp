// The text renderer's shared pieces.
#include "render_text.h"

#include "e_series.h"
#include "iec2016.h"
#include "wide_unsigned.h"

namespace kaltrin_code {

std::string ColourNames(std::span<const int> colours)
{
    std::string out;
    for (int colour : colours) {
        if (!out.empty())
            out += ' ';
        out += kaltrin::ColourNameWith2016(colour);
    }
    return out;
}

std::string DefaultCodeText(const DefaultCode &code)
{
    return code.colours.empty() ? "(" + code.whyNone + ")" : ColourNames(code.colours);
}

std::string ValueLines(const Measured &value)
{
    if (value.amount == 0)
        return value.text + "\n";
    std::string out = value.text + "\n" + kaltrin::RangeTextIn(value.amount, value.decimals, value.tolerance) + "\n";
    if (const auto series = kaltrin::SmallestSeries(value.amount, value.decimals))
        return out + "ряд " + kaltrin::SeriesName(*series) + "\n";
    out += "не из стандартных рядов: проверьте полосы\nближайшие:";
    const std::uint64_t at = InTenThousandths(value.amount, value.decimals);
    for (kaltrin::Series series : {kaltrin::Series::E24, kaltrin::Series::E96}) {
        const kaltrin::Neighbours near = kaltrin::NearestInSeries(series, at);
        out += std::string(series == kaltrin::Series::E24 ? " " : "; ") + kaltrin::SeriesName(series) + " —";
        if (near.below)
            out += " " + kaltrin::ValueTextIn(*near.below, kaltrin::NearestDecimals) + (near.above ? " и" : "");
        if (near.above)
            out += " " + kaltrin::ValueTextIn(*near.above, kaltrin::NearestDecimals);
    }
    return out + "\n";
}

std::string ReadingLines(const CodeReading &reading)
{
    if (!reading.value)
        return reading.fault.value_or("") + "\n";
    return (reading.edition == kaltrin::Edition::Iec2016 ? "по IEC 60062:2016: " : "") + ValueLines(*reading.value);
}

long long DeviationTenths(std::uint64_t from, std::uint64_t to)
{
    using Wide = kaltrin::WideUnsigned;
    const Wide magnitude = to >= from ? to - from : from - to;
    const auto tenths = static_cast<long long>(std::uint64_t((magnitude * 1000 * 2 + from) / (Wide(from) * 2)));
    return to < from ? -tenths : tenths;
}

std::string Deviation(std::uint64_t from, std::uint64_t to)
{
    const long long tenths = DeviationTenths(from, to);
    const long long magnitude = tenths < 0 ? -tenths : tenths;
    return std::string(tenths < 0 ? "-" : "+") + std::to_string(magnitude / 10) + "," + std::to_string(magnitude % 10) +
           "%";
}

} // namespace kaltrin_code
