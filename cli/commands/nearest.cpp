// kaltrin-code nearest and series: the standard values of IEC 60063 next to
// a value, and a series' values.
#include "command_line.h"
#include "render_json.h"
#include "render_text.h"
#include "options.h"
#include "value_errors.h"

#include "e_series.h"

namespace kaltrin_code {

namespace {

struct NearestAnswer {
    kaltrin::Resistance value;
    kaltrin::Series series;
    kaltrin::Neighbours near;
};

std::string Text(const NearestAnswer &answer)
{
    const std::string value = kaltrin::ResistanceText(answer.value);
    const std::string name = kaltrin::SeriesName(answer.series);
    if (answer.near.exact)
        return value + " входит в ряд " + name + ": " + DefaultCodeText(DefaultCodeOf(answer.value)) + "\n";
    std::string out = value + " не входит в ряд " + name + "; ближайшие:\n";
    for (const auto &neighbour : {answer.near.below, answer.near.above})
        if (neighbour)
            out += kaltrin::ResistanceText(*neighbour) + " (" + DeviationPercent(answer.value, *neighbour) +
                   "%): " + DefaultCodeText(DefaultCodeOf(*neighbour)) + "\n";
    return out;
}

JsonValue Json(const NearestAnswer &answer)
{
    JsonValue out = ValueJson({kaltrin::ResistanceText(answer.value), answer.value, 0, 0});
    out["series_asked"] = kaltrin::SeriesName(answer.series);
    out["exact"] = answer.near.exact;
    const DefaultCode own = DefaultCodeOf(answer.value);
    out["colours"] = answer.near.exact ? ColoursJson(own.colours) : JsonValue();
    out["colours_note"] = answer.near.exact && own.colours.empty() ? JsonValue(own.whyNone) : JsonValue();
    for (const auto &[key, neighbour] :
         {std::pair{"below", answer.near.below}, std::pair{"above", answer.near.above}}) {
        if (!neighbour) {
            out[key] = nullptr;
            continue;
        }
        const std::string exact = kaltrin::OhmsDecimal(*neighbour);
        const DefaultCode code = DefaultCodeOf(*neighbour);
        out[key] = {
            {"text", kaltrin::ResistanceText(*neighbour)},
            {"ohms", JsonValue::Decimal(exact)},
            {"ohms_exact", exact},
            {"deviation_percent", JsonValue::Decimal(DeviationPercent(answer.value, *neighbour, {1, '.'}, false))},
            {"deviation_text", DeviationPercent(answer.value, *neighbour) + "%"},
            {"colours", ColoursJson(code.colours)},
            {"colours_note", code.colours.empty() ? JsonValue(code.whyNone) : JsonValue()}};
    }
    return out;
}

Outcome<NearestAnswer> Nearest(const Request &request)
{
    const kaltrin::Series series = request.series;
    const auto read = ReadValueAs(request.operands[0], SeriesValue);
    if (const auto *failure = std::get_if<Failure>(&read))
        return *failure;
    const kaltrin::Resistance value = std::get<kaltrin::Resistance>(read);
    if (value.isZero())
        return Failure{"у 0 Ом (перемычки) нет ряда E"};
    return NearestAnswer{value, series, kaltrin::NearestInSeries(series, value)};
}

struct SeriesAnswer {
    kaltrin::Series series;
};

std::string Text(const SeriesAnswer &answer)
{
    std::string out;
    int inLine = 0;
    for (int value : kaltrin::SeriesValues(answer.series)) {
        out += (inLine == 0 ? "" : " ") + std::to_string(value);
        if (++inLine == 16) {
            out += "\n";
            inLine = 0;
        }
    }
    return inLine != 0 ? out + "\n" : out;
}

JsonValue Json(const SeriesAnswer &answer)
{
    const auto values = kaltrin::SeriesValues(answer.series);
    return {{"text", kaltrin::SeriesName(answer.series)},
            {"series", kaltrin::SeriesName(answer.series)},
            {"values", std::vector<int>(values.begin(), values.end())}};
}

Outcome<SeriesAnswer> Series(const Request &request)
{
    const std::string &name = request.operands[0];
    const auto series = kaltrin::ParseSeries(name);
    if (!series)
        return Failure{Quoted(name) + " — не ряд: " + OneOf(SeriesNames())};
    return SeriesAnswer{*series};
}

std::vector<std::string> SeriesNamesStarting(std::string_view typed)
{
    std::vector<std::string> out;
    for (const std::string &name : SeriesNames())
        if (name.size() >= typed.size() && std::equal(typed.begin(), typed.end(), name.begin(),
                                                      [](char a, char b) { return (a == 'e' ? 'E' : a) == b; }))
            out.push_back(name);
    return out;
}

const Option *const NearestOptions[] = {&SeriesOption};

} // namespace

extern const Command NearestCommand = {
    "nearest",
    "НОМИНАЛ",
    nullptr,
    "ближайшие номиналы ряда E24 (или --series)",
    "Ближайшие стандартные номиналы ряда (IEC 60063): сам номинал, если он входит в ряд,\n"
    "иначе соседние снизу и сверху с отклонением в процентах и их цветами. Значения рядов\n"
    "есть в каждой декаде от 0,01 Ом до 999 ГОм; номинал — с точностью до 0,0001 Ом.\n",
    NearestOptions,
    1,
    "номинал",
    nullptr,
    Rendering<Nearest>,
    Answering<Nearest>};

extern const Command SeriesCommand = {"series",
                                      "РЯД",
                                      nullptr,
                                      "значения ряда на одной декаде",
                                      "Значения ряда E3, E6, E12, E24, E48, E96 или E192 на одной декаде.\n",
                                      {},
                                      1,
                                      "ряд",
                                      SeriesNamesStarting,
                                      Rendering<Series>,
                                      Answering<Series>};

} // namespace kaltrin_code
