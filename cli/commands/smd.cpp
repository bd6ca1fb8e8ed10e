// kaltrin-code smd: the value an SMD resistor's number code stands for.
#include "command_line.h"
#include "render_json.h"
#include "render_text.h"

#include "decimal_text.h"
#include "e_series.h"
#include "smd_code.h"

namespace kaltrin_code {

namespace {

struct SmdAnswer {
    std::vector<kaltrin::SmdReading> readings;
};

std::string ValueOf(const kaltrin::SmdReading &reading)
{
    if (reading.kind == kaltrin::SmdKind::ZeroLink)
        return "0 Ом (перемычка)";
    return kaltrin::ResistanceText(reading.value) +
           (reading.tolerance > 0 ? " " + kaltrin::ToleranceText(reading.tolerance) : "");
}

// A stable name for scripts.
const char *KindId(kaltrin::SmdKind kind)
{
    switch (kind) {
    case kaltrin::SmdKind::ZeroLink: return "zero";
    case kaltrin::SmdKind::ThreeDigit: return "three_digit";
    case kaltrin::SmdKind::FourDigit: return "four_digit";
    case kaltrin::SmdKind::RNotation: return "r_notation";
    case kaltrin::SmdKind::Eia96: return "eia96";
    }
    return "";
}

std::string Text(const SmdAnswer &answer)
{
    std::string out = answer.readings.size() > 1 ? "код читается двумя способами:\n" : "";
    for (const kaltrin::SmdReading &reading : answer.readings) {
        out += ValueOf(reading);
        if (reading.kind == kaltrin::SmdKind::ZeroLink) {
            out += "\n";
            continue;
        }
        out += std::string(" — ") + kaltrin::SmdKindText(reading.kind) + "; ";
        // The series look at the significant digits alone.
        if (const auto series = kaltrin::SmallestSeries(reading.value))
            out += std::string("ряд ") + kaltrin::SeriesName(*series) + "\n";
        else
            out += "не из стандартных рядов\n";
    }
    return out;
}

JsonValue Json(const SmdAnswer &answer)
{
    // The first reading's fields, and every reading in "readings".
    JsonValue out, list = JsonValue::Array();
    for (const kaltrin::SmdReading &reading : answer.readings) {
        JsonValue one = ValueJson({ValueOf(reading), reading.value, reading.tolerance, 0});
        one["kind"] = KindId(reading.kind);
        one["kind_text"] = kaltrin::SmdKindText(reading.kind);
        if (&reading == &answer.readings.front())
            out = one;
        list.push_back(one);
    }
    out["readings"] = list;
    return out;
}

Outcome<SmdAnswer> Run(const Request &request)
{
    const std::string &code = request.operands[0];
    SmdAnswer answer{kaltrin::DecodeSmd(code)};
    if (answer.readings.empty()) {
        const std::string why = kaltrin::SmdRefusalText(code);
        return Failure{Quoted(code) + " — не код SMD-резистора" + (why.empty() ? "" : ": " + why)};
    }
    return answer;
}

} // namespace

extern const Command SmdCommand = {
    "smd",
    "КОД",
    nullptr,
    "номинал по коду SMD-резистора",
    "Номинал по коду SMD-резистора: три цифры (472 — 4,7 кОм), четыре (4701), R вместо\n"
    "запятой (4R7, R47), перемычка (0, 00, 000, 0000) и EIA-96 (две цифры — номер значения\n"
    "в ряду E96, буква — множитель: Z ×0,001, Y или R ×0,01, X или S ×0,1, A ×1, B или H ×10,\n"
    "C ×100, D ×1000, E ×10 000, F ×100 000; допуск ±1%: 01C — 10 кОм). Значащие цифры\n"
    "не начинаются с 0. Код, который читается двумя способами, показан обоими.\n",
    {},
    1,
    "код",
    nullptr,
    Rendering<Run>,
    Answering<Run>};

} // namespace kaltrin_code
