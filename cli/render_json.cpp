// The JSON renderer's shared pieces.
#include "render_json.h"

#include "e_series.h"
#include "iec2016.h"

#include <cstdlib>

namespace kaltrin_code {

double NearestDouble(const std::string &decimal)
{
    // strtod rounds correctly; the text has a point and no locale's sign.
    return std::strtod(decimal.c_str(), nullptr);
}

nlohmann::json ColoursJson(std::span<const int> colours)
{
    if (colours.empty())
        return nullptr;
    nlohmann::json out = nlohmann::json::array();
    for (int colour : colours)
        out.push_back(kaltrin::ColourNameWith2016(colour));
    return out;
}

namespace {

nlohmann::json Percent(int hundredths)
{
    return hundredths > 0 ? nlohmann::json(NearestDouble(kaltrin::DecimalText(std::uint64_t(hundredths), 2)))
                          : nlohmann::json();
}

nlohmann::json NeighbourJson(const std::optional<std::uint64_t> &value)
{
    if (!value)
        return nullptr;
    const std::string exact = kaltrin::DecimalText(*value, kaltrin::NearestDecimals);
    return {{"text", kaltrin::ValueTextIn(*value, kaltrin::NearestDecimals)},
            {"ohms", NearestDouble(exact)},
            {"ohms_exact", exact}};
}

} // namespace

nlohmann::json ValueJson(const Measured &value)
{
    nlohmann::json out;
    const std::string exact = kaltrin::DecimalText(value.amount, value.decimals);
    const kaltrin::ExactRange range = kaltrin::RangeDecimals(value.amount, value.decimals, value.tolerance);
    out["text"] = value.text;
    out["ohms"] = NearestDouble(exact);
    out["ohms_exact"] = exact;
    out["tolerance_percent"] = Percent(value.tolerance);
    out["tempco_ppm"] = value.tempCoef > 0 ? nlohmann::json(value.tempCoef) : nlohmann::json();
    out["min_ohms"] = NearestDouble(range.low);
    out["max_ohms"] = NearestDouble(range.high);
    out["min_ohms_exact"] = range.low;
    out["max_ohms_exact"] = range.high;
    const auto series = value.amount > 0 ? kaltrin::SmallestSeries(value.amount) : std::nullopt;
    out["series"] = series ? nlohmann::json(kaltrin::SeriesName(*series)) : nlohmann::json();
    out["nearest"] = nullptr;
    if (value.amount > 0 && !series) {
        const std::uint64_t at = InTenThousandths(value.amount, value.decimals);
        for (kaltrin::Series named : {kaltrin::Series::E24, kaltrin::Series::E96}) {
            const kaltrin::Neighbours near = kaltrin::NearestInSeries(named, at);
            out["nearest"][kaltrin::SeriesName(named)] = {{"below", NeighbourJson(near.below)},
                                                          {"above", NeighbourJson(near.above)}};
        }
    }
    return out;
}

nlohmann::json ReadingJson(const CodeReading &reading)
{
    nlohmann::json out;
    if (reading.value) {
        out = ValueJson(*reading.value);
    } else {
        for (const char *key : {"ohms", "ohms_exact", "tolerance_percent", "tempco_ppm", "min_ohms", "max_ohms",
                                "min_ohms_exact", "max_ohms_exact", "series", "nearest"})
            out[key] = nullptr;
        out["text"] = reading.fault.value_or("");
    }
    out["table"] = !reading.value                                 ? nlohmann::json()
                   : reading.edition == kaltrin::Edition::Iec2016 ? nlohmann::json("IEC 60062:2016")
                                                                  : nlohmann::json("window");
    out["colours"] = ColoursJson(reading.colours);
    out["fault"] = reading.fault ? nlohmann::json(*reading.fault) : nlohmann::json();
    return out;
}

} // namespace kaltrin_code
