// The page's way into the colour-code core: each view calls a command of
// the core with a typed request and gets the answer as the JSON that
// kaltrin-code --json writes, once per answer, with messages worded for the
// page; and the model the page is built from (colours, paints, the lists
// each band position and setting offers).
#include "page_wording.h"

#include "command.h"
#include "json_value.h"

#include "code_encoding.h"
#include "colour_code.h"
#include "colour_paint.h"
#include "decimal_text.h"
#include "e_series.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

using kaltrin_code::JsonValue;
using kaltrin_code::Request;
using kaltrin_web::RefusedField;

// The last answer, kept for the page to read before the next call.
std::string Kept;

const char *Keep(const JsonValue &json)
{
    Kept = json.dump();
    return Kept.c_str();
}

// The text the page hands over: at most one byte more than the page takes
// at all is looked at (the page cuts longer texts there).
std::string_view Given(const char *text)
{
    return text ? std::string_view(text, strnlen(text, kaltrin_web::MostBytes + 1)) : std::string_view();
}

Request PageRequest()
{
    Request request;
    request.wording = &kaltrin_web::PageWording;
    return request;
}

// {"answer": …} or {"error": …}; a code whose colours no table reads is
// no error but the reading's own text, {"note": …}. Only the commands'
// typed answers are reached, so none of their text renderers nor their
// help is linked into the page.
JsonValue Answer(const kaltrin_code::Command &command, const Request &request)
{
    const kaltrin_code::Answered answered = command.answer(request);
    if (const auto *failure = std::get_if<kaltrin_code::Failure>(&answered))
        return {{failure->isAnswer ? "note" : "error", failure->message}};
    return {{"answer", std::get<JsonValue>(answered)}};
}

JsonValue Refusal(const std::string &why)
{
    return {{"error", why}};
}

// Tolerances and temperature coefficients a table writes, largest first.
template <int (*Of)(const kaltrin::Colour &, kaltrin::Edition)>
std::vector<int> MeaningsOf(kaltrin::Edition edition)
{
    std::vector<int> out;
    for (int i = 0; i < kaltrin::ColourCount(edition); ++i)
        if (const int meaning = Of(kaltrin::ColoursWith2016[std::size_t(i)], edition); meaning > 0)
            out.push_back(meaning);
    std::sort(out.begin(), out.end(), std::greater<>());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::string Paint(std::uint32_t rgb)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", unsigned(rgb & 0xFFFFFFu));
    return text;
}

std::optional<kaltrin::Series> SeriesAt(int index)
{
    if (index < 0 || index >= int(kaltrin::AllSeries.size()))
        return std::nullopt;
    return kaltrin::AllSeries[std::size_t(index)];
}

} // namespace

extern "C" {

// What the page is built from: {"colours": [{"name", "english", "paint"}…]
// (pink last), "positions": {"4": [[indexes…], …], …}, "tolerances" and
// "tempcos": {"window": [{"value", "text"}…], "iec2016": […]}, "series":
// ["E3"…], "default_series", "field_characters", "most_bytes"}.
EMSCRIPTEN_KEEPALIVE const char *kaltrin_model()
{
    JsonValue colours = JsonValue::Array();
    for (std::size_t i = 0; i < kaltrin::ColoursWith2016.size(); ++i)
        colours.push_back({{"name", kaltrin::ColoursWith2016[i].name},
                           {"english", kaltrin::ColoursWith2016[i].english},
                           {"paint", Paint(kaltrin::ColourPaints[i])}});
    JsonValue positions;
    for (const std::string &bands : {"1", "3", "4", "5", "6"}) {
        JsonValue lists = JsonValue::Array();
        for (const kaltrin::Role role : kaltrin::RolesOf(std::stoi(bands))) {
            JsonValue offered = JsonValue::Array();
            for (int colour = 0; colour < int(kaltrin::Colours.size()); ++colour)
                if (kaltrin::Offers(role, colour))
                    offered.push_back(colour);
            lists.push_back(offered);
        }
        positions[bands] = lists;
    }
    JsonValue tolerances, tempcos;
    for (const auto &[key, edition] :
         {std::pair{"window", kaltrin::Edition::Window}, std::pair{"iec2016", kaltrin::Edition::Iec2016}}) {
        tolerances[key] = JsonValue::Array();
        for (int t : MeaningsOf<kaltrin::ToleranceOf>(edition))
            tolerances[key].push_back({{"value", t}, {"text", kaltrin::ToleranceText(t)}});
        tolerances[key].push_back(
            {{"value", kaltrin::NoBandTolerance}, {"text", kaltrin::ToleranceText(kaltrin::NoBandTolerance)}});
        tempcos[key] = JsonValue::Array();
        for (int tc : MeaningsOf<kaltrin::TempCoefOf>(edition))
            tempcos[key].push_back({{"value", tc}, {"text", std::to_string(tc) + "\u00A0ppm/°C"}});
    }
    JsonValue series = JsonValue::Array();
    for (const kaltrin::Series s : kaltrin::AllSeries)
        series.push_back(kaltrin::SeriesName(s));
    return Keep({{"colours", colours},
                 {"positions", positions},
                 {"tolerances", tolerances},
                 {"tempcos", tempcos},
                 {"series", series},
                 {"default_series", kaltrin::SeriesName(Request{}.series)},
                 {"field_characters", int(kaltrin_web::FieldCharacters)},
                 {"most_bytes", int(kaltrin_web::MostBytes)}});
}

// The colours picked, `count` of them, each an index into the model's
// colours or -1 for a band not chosen yet.
EMSCRIPTEN_KEEPALIVE const char *kaltrin_read(int count, int c1, int c2, int c3, int c4, int c5, int c6)
{
    const int picked[] = {c1, c2, c3, c4, c5, c6};
    if (kaltrin::RolesOf(count).empty())
        return Keep(Refusal("выберите число полос: 1, 3, 4, 5 или 6"));
    Request request = PageRequest();
    request.picked = std::vector<int>(picked, picked + count);
    return Keep(Answer(kaltrin_code::DecodeCommand, request));
}

// A value written as bands (`bands` 0 for the count it needs, `tolerance`
// in hundredths of a percent and `tempCoef` in ppm/°C, 0 for the default;
// `iec2016` the table) and as SMD codes: {"colours": …, "smd": …}.
EMSCRIPTEN_KEEPALIVE const char *kaltrin_write(const char *value, int bands, int tolerance, int tempCoef, int iec2016)
{
    const std::string_view typed = Given(value);
    if (const auto refused = RefusedField(typed, "Номинал", "Введите номинал, например 4k7 или 470"))
        return Keep({{"colours", Refusal(*refused)}, {"smd", nullptr}});
    Request request = PageRequest();
    request.operands = {std::string(typed)};
    request.bands = bands > 0 ? std::optional(bands) : std::nullopt;
    request.tolerance = tolerance > 0 ? std::optional(tolerance) : std::nullopt;
    request.tempCoef = tempCoef > 0 ? std::optional(tempCoef) : std::nullopt;
    request.iec2016 = iec2016 != 0;
    JsonValue colours = Answer(kaltrin_code::EncodeCommand, request);
    Request smd = PageRequest();
    smd.operands = request.operands;
    smd.smd = true;
    return Keep({{"colours", colours}, {"smd", Answer(kaltrin_code::EncodeCommand, smd)}});
}

// An SMD resistor's code read.
EMSCRIPTEN_KEEPALIVE const char *kaltrin_smd(const char *code)
{
    const std::string_view typed = Given(code);
    if (const auto refused = RefusedField(typed, "Код на корпусе", "Введите код, например 472 или 01C"))
        return Keep(Refusal(*refused));
    Request request = PageRequest();
    request.operands = {std::string(typed)};
    return Keep(Answer(kaltrin_code::SmdCommand, request));
}

// The standard values of a series (an index into the model's series) next
// to a value, and the series' values on one decade: {"nearest": …,
// "series": …}.
EMSCRIPTEN_KEEPALIVE const char *kaltrin_nearest(const char *value, int series)
{
    const auto named = SeriesAt(series);
    if (!named)
        return Keep(Refusal("выберите ряд"));
    Request listing = PageRequest();
    listing.operands = {kaltrin::SeriesName(*named)};
    const JsonValue values = Answer(kaltrin_code::SeriesCommand, listing);
    const std::string_view typed = Given(value);
    if (const auto refused = RefusedField(typed, "Номинал", "Введите номинал, например 4k7 или 470"))
        return Keep({{"nearest", Refusal(*refused)}, {"series", values}});
    Request request = PageRequest();
    request.operands = {std::string(typed)};
    request.series = *named;
    return Keep({{"nearest", Answer(kaltrin_code::NearestCommand, request)}, {"series", values}});
}

// Two or three standard values of a series joined to make a value.
EMSCRIPTEN_KEEPALIVE const char *kaltrin_combine(const char *value, int series, int count)
{
    const auto named = SeriesAt(series);
    if (!named || (count != 2 && count != 3))
        return Keep(Refusal("выберите ряд и число резисторов"));
    const std::string_view typed = Given(value);
    if (const auto refused = RefusedField(typed, "Номинал", "Введите номинал, например 4k7 или 470"))
        return Keep(Refusal(*refused));
    Request request = PageRequest();
    request.operands = {std::string(typed)};
    request.series = *named;
    request.count = count;
    return Keep(Answer(kaltrin_code::CombineCommand, request));
}

} // extern "C"
