// kaltrin-code decode: a code's colours read by the window's table and by
// IEC 60062:2016's, from both ends, with the hint which end is the first.
#include "command_line.h"
#include "options.h"
#include "render_json.h"
#include "render_text.h"

#include "e_series.h"
#include "iec2016.h"
#include "text_input.h"

namespace kaltrin_code {

namespace {

// The colours read from one end: by the window's table and, where that
// refuses them or reads them otherwise, by the 2016 table.
struct EndReading {
    CodeReading window;
    std::optional<CodeReading> iec2016;

    bool exists() const { return window.value || iec2016; }
    // Whether some reading gives a standard value (a zero-ohm link counts).
    bool standard() const
    {
        for (const CodeReading *r : {&window, iec2016 ? &*iec2016 : nullptr})
            if (r && r->value && (r->value->value.isZero() || kaltrin::SmallestSeries(r->value->value)))
                return true;
        return false;
    }
};

struct DecodeAnswer {
    EndReading first;
    std::optional<EndReading> other; // from the other end, where it reads
};

EndReading ReadEnd(const std::vector<int> &colours)
{
    EndReading out;
    out.window.colours = colours;
    const auto reading = kaltrin::Decode(colours);
    if (const auto *window = std::get_if<kaltrin::Reading>(&reading)) {
        out.window.value = Measured{kaltrin::ReadingText(*window), window->value, window->tolerance, window->tempCoef};
        out.window.edition = kaltrin::Edition::Window;
    } else {
        out.window.fault = kaltrin::FaultText(std::get<kaltrin::Fault>(reading));
    }
    if (const auto iec = kaltrin::Decode2016(colours)) {
        const bool same =
            std::holds_alternative<kaltrin::Reading>(reading) && std::get<kaltrin::Reading>(reading) == *iec;
        if (!same)
            out.iec2016 =
                CodeReading{colours, Measured{kaltrin::ReadingText(*iec), iec->value, iec->tolerance, iec->tempCoef},
                            kaltrin::Edition::Iec2016, std::nullopt};
    }
    return out;
}

std::string EndText(const EndReading &end)
{
    return ReadingLines(end.window) + (end.iec2016 ? ReadingLines(*end.iec2016) : "");
}

std::string Text(const DecodeAnswer &answer)
{
    std::string out = EndText(answer.first);
    if (answer.other) {
        out += "\nс другого конца (" + ColourNames(answer.other->window.colours) + "):\n" + EndText(*answer.other);
        const bool firstStandard = answer.first.standard(), otherStandard = answer.other->standard();
        if (firstStandard != otherStandard)
            out += firstStandard
                       ? "\nвероятно, полосы прочитаны верно: стандартный номинал даёт только это чтение\n"
                       : "\nвероятно, полосы надо читать с другого конца: стандартный номинал даёт только это чтение\n";
    }
    return out;
}

// The end's main reading (the window's, or the 2016 one where the window
// reads none) with the 2016 reading beside it.
JsonValue EndJson(const EndReading &end)
{
    const bool main2016 = !end.window.value && end.iec2016;
    CodeReading main = main2016 ? *end.iec2016 : end.window;
    main.fault = end.window.fault;
    JsonValue out = ReadingJson(main);
    out["iec2016"] = end.iec2016 && !main2016 ? ReadingJson(*end.iec2016) : JsonValue();
    return out;
}

JsonValue Json(const DecodeAnswer &answer)
{
    JsonValue out = EndJson(answer.first);
    out["reversed"] = answer.other ? EndJson(*answer.other) : JsonValue();
    out["likely_reversed"] = answer.other && !answer.first.standard() && answer.other->standard();
    return out;
}

// The colours the operands name, or why a name is none.
std::variant<std::vector<int>, Failure> NamedColours(const std::vector<std::string> &names)
{
    std::vector<int> colours;
    for (const std::string &name : names) {
        if (name.empty()) {
            colours.push_back(kaltrin::NoColour);
            continue;
        }
        const kaltrin::ColourMatch match = kaltrin::MatchColourName(name);
        if (!match.colour && !match.candidates.empty())
            return Failure{Quoted(name) + " — неоднозначно: " + ColourNames(match.candidates)};
        if (!match.colour)
            return Failure{Quoted(name) + " — не цвет цветового кода"};
        colours.push_back(*match.colour);
    }
    return colours;
}

Outcome<DecodeAnswer> Run(const Request &request)
{
    const std::size_t given = request.picked ? request.picked->size() : request.operands.size();
    if (kaltrin::RolesOf(int(std::min<std::size_t>(given, 7))).empty())
        return Failure{"decode: нужно " + BandCountsText() + " цветов, а задано " + std::to_string(given), 2};
    std::vector<int> colours;
    if (request.picked) {
        colours = *request.picked;
        for (int &colour : colours)
            if (colour < 0 || colour >= int(kaltrin::Colours.size()))
                colour = kaltrin::NoColour;
    } else {
        auto named = NamedColours(request.operands);
        if (const auto *failure = std::get_if<Failure>(&named))
            return *failure;
        colours = std::move(std::get<std::vector<int>>(named));
    }
    DecodeAnswer answer{ReadEnd(colours), std::nullopt};
    if (colours.size() > 1) {
        EndReading other = ReadEnd(std::vector<int>(colours.rbegin(), colours.rend()));
        if (other.exists())
            answer.other = other;
    }
    if (!answer.first.exists() && !answer.other)
        return Failure{*answer.first.window.fault, 1, true};
    return answer;
}

std::vector<std::string> Colours(std::string_view typed)
{
    return kaltrin::ColourNamesStartingWith(typed);
}

} // namespace

extern const Command DecodeCommand = {
    "decode",
    "ЦВЕТ...",
    [] { return " (" + BandCountsText() + " цветов)"; },
    "номинал, допуск и ряд E по цветам полос",
    "Номинал по цветам полос: 3, 4, 5 или 6 цветов, начиная с первой полосы, или один\n"
    "чёрный (перемычка, 0 Ом). Выводит номинал с допуском (у трёх полос ±20%, у шести и ТКС),\n"
    "диапазон допуска, наименьший ряд E, в который входит номинал, и чтение с другого\n"
    "конца, если и оно даёт допустимый код. Код, который таблица IEC 60062:2016 читает\n"
    "иначе, чем окно программы, или который читает только она, прочитан и по ней.\n"
    "\n"
    "Цвета: русские названия, как в списках программы (в любом регистре, «е» вместо «ё»),\n"
    "обиходные (синий, золотой, серебряный), английские, или однозначное начало названия\n"
    "(«кра» — красный); розовый — из IEC 60062:2016. Пустой аргумент — полоса без цвета.\n",
    {},
    -1,
    "цвет",
    Colours,
    Rendering<Run>,
    Answering<Run>};

} // namespace kaltrin_code
