// The --series option of nearest and combine.
#include "series_option.h"

#include "command_line.h"

namespace kaltrin_code {

std::vector<std::string> SeriesNames()
{
    std::vector<std::string> out;
    for (kaltrin::Series series : kaltrin::AllSeries)
        out.push_back(kaltrin::SeriesName(series));
    return out;
}

std::string SeriesNamesText()
{
    const std::vector<std::string> names = SeriesNames();
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i)
        out += (i == 0 ? "" : i + 1 == names.size() ? " или " : ", ") + names[i];
    return out;
}

std::variant<kaltrin::Series, Failure> SeriesAsked(const Invocation &call, const char *command)
{
    kaltrin::Series series = kaltrin::Series::E24;
    for (const auto &[option, given] : call.options) {
        if (std::string_view(option->name) != "series")
            continue;
        const auto named = kaltrin::ParseSeries(given);
        if (!named)
            return Failure{
                std::string(command) + ": у --series бывает " + SeriesNamesText() + ", а не " + Quoted(given), 2};
        series = *named;
    }
    return series;
}

} // namespace kaltrin_code
