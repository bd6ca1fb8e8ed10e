// kaltrin-code's commands: decode (colours to value, both reading
// directions, the standard series) and encode (value to colours), and the
// reading of their command lines.
//
// The command line is read with the C library's getopt_long rather than
// CLI11: it is what every GNU tool uses, so options behave as users expect
// (before or after the value, --opt=value, unambiguous prefixes, "--"),
// it adds no dependency to a tool that links nothing but the core, and with
// its own messages turned off every message stays in Russian.
#include "code_commands.h"

#include "code_encoding.h"
#include "colour_code.h"
#include "e_series.h"
#include "iec2016.h"
#include "smd_code.h"
#include "text_input.h"

#include <getopt.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#ifndef KALTRIN_VERSION
#error "KALTRIN_VERSION is set by the build"
#endif

namespace {

const char Usage[] =
    "использование: kaltrin-code decode ЦВЕТ... | encode [ПАРАМЕТР]... НОМИНАЛ | nearest НОМИНАЛ | "
    "series РЯД | smd КОД | --help | --version\n";

const char DecodeUsage[] = "использование: kaltrin-code decode [--] ЦВЕТ... (1, 3, 4, 5 или 6 цветов)\n";
const char EncodeUsage[] =
    "использование: kaltrin-code encode [--bands 1|3|4|5|6] [--tolerance ПРОЦЕНТ] [--tc PPM] [--] НОМИНАЛ\n";

const char DecodeHelp[] =
    "Номинал по цветам полос: 3, 4, 5 или 6 цветов, начиная с первой полосы, или один\n"
    "чёрный (перемычка, 0 Ом). Выводит номинал с допуском (у трёх полос ±20%, у шести и ТКС),\n"
    "диапазон допуска, наименьший ряд E, в который входит номинал, и чтение с другого\n"
    "конца, если и оно даёт допустимый код.\n"
    "\n"
    "Цвета: русские названия, как в списках программы (в любом регистре, «е» вместо «ё»),\n"
    "обиходные (синий, золотой, серебряный), английские, или однозначное начало названия\n"
    "(«кра» — красный). Пустой аргумент — полоса без цвета.\n"
    "\n"
    "  -h, --help         эта справка\n";

const char EncodeHelp[] =
    "Цвета полос по номиналу. Номинал пишется как обычно: 4700, 4.7k, 4,7 кОм, 4K7, R47,\n"
    "1M0, 1e3, .47, 4 700; единица (Ом, ohm, Ω) не обязательна. Запятая — десятичный знак:\n"
    "4,700 — это 4,7 Ом. Цветной код пишет номиналы от 0,1 Ом до 999 ГОм с точностью\n"
    "не выше 0,01 Ом; 0 Ом — одна чёрная полоса (перемычка).\n"
    "\n"
    "  --bands N          1 (только 0 Ом), 3, 4, 5 или 6 (по умолчанию 4, если хватает двух\n"
    "                     цифр, иначе 5; 3 при --tolerance 20; 6, если задан --tc)\n"
    "  --tolerance P      допуск в процентах: 20 (три полосы), 10, 5, 2, 1, 0,5, 0,25, 0,1,\n"
    "                     0,05 (по умолчанию 5 для четырёх полос, 1 для пяти и шести)\n"
    "  --tc PPM           ТКС шести полос, целое число ppm/°C: 100, 50, 25, 15, 10, 5, 1\n"
    "                     (по умолчанию 100)\n"
    "  --smd              коды SMD-резистора вместо цветов (см. kaltrin-code smd --help)\n"
    "  --iec2016          и цвета, которые добавил IEC 60062:2016 (допуск оранжевый ±0,05%,\n"
    "                     жёлтый ±0,02%; ТКС чёрный 250, зелёный 20, серый 1 ppm/°C);\n"
    "                     окно программы их не читает\n"
    "  -h, --help         эта справка\n"
    "\n"
    "Параметры можно писать до и после номинала; после -- всё читается как номинал.\n";

const char SmdUsage[] = "использование: kaltrin-code smd [--] КОД\n";
const char SmdHelp[] =
    "Номинал по коду SMD-резистора: три цифры (472 — 4,7 кОм), четыре (4701), R вместо\n"
    "запятой (4R7, R47), перемычка (0, 000) и EIA-96 (две цифры — номер значения в ряду E96,\n"
    "буква — множитель: Z ×0,001, Y или R ×0,01, X или S ×0,1, A ×1, B или H ×10, C ×100,\n"
    "D ×1000, E ×10 000, F ×100 000; допуск ±1%: 01C — 10 кОм). Код, который читается\n"
    "двумя способами, показан обоими.\n"
    "\n"
    "  -h, --help         эта справка\n";

const char NearestUsage[] = "использование: kaltrin-code nearest [--series РЯД] [--] НОМИНАЛ\n";
const char SeriesUsage[] = "использование: kaltrin-code series РЯД\n";

const char NearestHelp[] =
    "Ближайшие стандартные номиналы ряда (IEC 60063): сам номинал, если он входит в ряд,\n"
    "иначе соседние снизу и сверху с отклонением в процентах и их цветами.\n"
    "\n"
    "  --series РЯД       E3, E6, E12, E24, E48, E96 или E192 (по умолчанию E24)\n"
    "  -h, --help         эта справка\n";

const char SeriesHelp[] =
    "Значения ряда E3, E6, E12, E24, E48, E96 или E192 на одной декаде.\n"
    "\n"
    "  -h, --help         эта справка\n";

const char Help[] =
    "Цветовая маркировка резисторов (IEC 60062) в обе стороны.\n"
    "\n"
    "  decode ЦВЕТ...     номинал, допуск и ряд E по цветам полос\n"
    "  encode НОМИНАЛ     цвета полос по номиналу\n"
    "  nearest НОМИНАЛ    ближайшие номиналы ряда E24 (или --series)\n"
    "  smd КОД            номинал по коду SMD-резистора\n"
    "  series РЯД         значения ряда на одной декаде\n"
    "  --json             ответ одним объектом JSON для сценариев (у каждой команды)\n"
    "  -h, --help         эта справка; kaltrin-code КОМАНДА --help — справка по команде\n"
    "  -V, --version      версия программы\n"
    "\n"
    "Состояние выхода: 0 — готово, 1 — номинал, цвет или код не читается или не пишется,\n"
    "2 — неверный вызов.\n";

// With --json, the answer for scripts, built from the same readings as the
// text while the command runs; null without --json.
nlohmann::json *Report = nullptr;

// "4700", "0.47", "4.75": `amount` in 10^-decimals Ω, exactly, with a point.
std::string ExactOhms(std::uint64_t amount, int decimals)
{
    std::string digits = std::to_string(amount);
    if (decimals <= 0)
        return digits;
    if (digits.size() <= std::size_t(decimals))
        digits.insert(0, std::size_t(decimals) + 1 - digits.size(), '0');
    std::string out = digits.substr(0, digits.size() - std::size_t(decimals)) + "." +
                      digits.substr(digits.size() - std::size_t(decimals));
    out.erase(out.find_last_not_of('0') + 1);
    if (out.back() == '.')
        out.pop_back();
    return out;
}

double Ohms(std::uint64_t amount, int decimals)
{
    return static_cast<double>(static_cast<long double>(amount) / std::pow(10.0L, decimals));
}

// The fields of a value for scripts: in 10^-decimals Ω, with its tolerance
// (hundredths of a percent, 0 for none) and temperature coefficient.
nlohmann::json ValueFields(const std::string &text, std::uint64_t amount, int decimals, int tolerance, int tempCoef)
{
    nlohmann::json out;
    out["text"] = text;
    out["ohms"] = Ohms(amount, decimals);
    out["ohms_exact"] = ExactOhms(amount, decimals);
    out["tolerance_percent"] = tolerance > 0 ? nlohmann::json(tolerance / 100.0) : nlohmann::json();
    out["tempco_ppm"] = tempCoef > 0 ? nlohmann::json(tempCoef) : nlohmann::json();
    const long double spread = static_cast<long double>(amount) * tolerance / 10000.0L;
    out["min_ohms"] = static_cast<double>((static_cast<long double>(amount) - spread) / std::pow(10.0L, decimals));
    out["max_ohms"] = static_cast<double>((static_cast<long double>(amount) + spread) / std::pow(10.0L, decimals));
    const auto series = amount > 0 ? kaltrin::SmallestSeries(amount) : std::nullopt;
    out["series"] = series ? nlohmann::json(kaltrin::SeriesName(*series)) : nlohmann::json();
    return out;
}

std::vector<std::string> NameList(std::span<const int> colours);

// An argument as the messages quote it: valid UTF-8 and short.
std::string Quoted(std::string_view arg)
{
    return "«" + kaltrin::Utf8Shown(arg, 40) + "»";
}

CommandResult UsageError(const std::string &why, const char *usage)
{
    return {"", "kaltrin-code: " + why + "\n" + usage + "Подробнее: kaltrin-code --help\n", 2};
}

CommandResult Failure(const std::string &why)
{
    return {"", "kaltrin-code: " + why + "\n", 1};
}

// A command's command line: its options in the order given and the other
// arguments in theirs, or the usage error that stops it.
struct Parsed {
    std::vector<std::pair<int, std::string>> options;
    std::vector<std::string> operands;
};

// Reads `args` (the command's name first) with getopt_long. A leading "-" in
// the option letters returns the other arguments in place, whatever
// POSIXLY_CORRECT says, so options may stand before or after them; "--" ends
// the options, and everything after it is an operand, "-1" too.
std::variant<Parsed, std::string> ParseOptions(const std::vector<std::string> &args, const char *shortOptions,
                                               std::span<const option> longOptions)
{
    std::vector<std::string> copies(args);
    std::vector<char *> argv;
    for (std::string &arg : copies)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<option> table(longOptions.begin(), longOptions.end());
    table.push_back({nullptr, 0, nullptr, 0});

    Parsed parsed;
    optind = 0; // a fresh scan
    opterr = 0;
    const std::string letters = std::string("-:") + shortOptions;
    for (;;) {
        const int c = getopt_long(int(copies.size()), argv.data(), letters.c_str(), table.data(), nullptr);
        if (c == -1)
            break;
        const std::string last = optind > 0 && optind <= int(copies.size()) ? argv[std::size_t(optind - 1)] : "";
        if (c == 1) {
            parsed.operands.emplace_back(optarg);
        } else if (c == ':') {
            return "у " + (last.starts_with("--") ? last.substr(0, last.find('=')) : std::string("-") + char(optopt)) +
                   " нет значения";
        } else if (c == '?') {
            if (last.starts_with("--")) {
                const std::string name = last.substr(2, last.find('=') - 2);
                std::string matches;
                int count = 0;
                for (const option &o : longOptions)
                    if (std::string_view(o.name).starts_with(name)) {
                        matches += std::string(count++ ? ", --" : "--") + o.name;
                        if (o.has_arg == no_argument && name == o.name)
                            return "у --" + name + " не бывает значения";
                    }
                if (count > 1)
                    return "неоднозначный параметр --" + name + " (" + matches + ")";
                return "неизвестный параметр " + Quoted(last.substr(0, last.find('=')));
            }
            return "неизвестный параметр " + Quoted(std::string("-") + char(optopt));
        } else {
            parsed.options.emplace_back(c, optarg ? optarg : "");
        }
    }
    for (int i = optind; i < int(copies.size()); ++i)
        parsed.operands.push_back(copies[std::size_t(i)]);
    return parsed;
}

std::string Names(std::span<const int> colours)
{
    std::string out;
    for (int colour : colours) {
        if (!out.empty())
            out += ' ';
        out += kaltrin::ColourNameWith2016(colour);
    }
    return out;
}

std::vector<std::string> NameList(std::span<const int> colours)
{
    std::vector<std::string> out;
    for (int colour : colours)
        out.push_back(kaltrin::ColourNameWith2016(colour));
    return out;
}

// The reading's text, its range and its series, a line each; a zero-ohm
// link has neither range nor series.
std::string Details(const kaltrin::Reading &reading)
{
    if (reading.hundredths == 0)
        return kaltrin::ReadingText(reading) + "\n";
    std::string out = kaltrin::ReadingText(reading) + "\n" + kaltrin::RangeText(reading) + "\n";
    if (const auto series = kaltrin::SmallestSeries(reading.hundredths)) {
        out += std::string("ряд ") + kaltrin::SeriesName(*series) + "\n";
    } else {
        out += "не из стандартных рядов: проверьте полосы\nближайшие:";
        for (kaltrin::Series series : {kaltrin::Series::E24, kaltrin::Series::E96}) {
            const kaltrin::Neighbours near = kaltrin::NearestInSeries(series, reading.hundredths);
            out += std::string(series == kaltrin::Series::E24 ? " " : "; ") + kaltrin::SeriesName(series) + " —";
            if (near.below)
                out += " " + kaltrin::ValueText(*near.below) + (near.above ? " и" : "");
            if (near.above)
                out += " " + kaltrin::ValueText(*near.above);
        }
        out += "\n";
    }
    return out;
}

// A code read by the window's table and, where that refuses it, by the
// meanings IEC 60062:2016 adds.
struct EveryReading {
    std::optional<kaltrin::Reading> window;
    kaltrin::Fault fault{};
    std::optional<kaltrin::Reading2016> iec2016;

    bool exists() const { return window || iec2016; }
    bool standard() const
    {
        return window ? window->hundredths == 0 || bool(kaltrin::SmallestSeries(window->hundredths))
                      : iec2016 && bool(kaltrin::SmallestSeries(iec2016->milliohms));
    }
};

EveryReading ReadAll(const std::vector<int> &colours)
{
    EveryReading out;
    const auto reading = kaltrin::Decode(colours);
    if (const auto *window = std::get_if<kaltrin::Reading>(&reading)) {
        out.window = *window;
    } else {
        out.fault = std::get<kaltrin::Fault>(reading);
        out.iec2016 = kaltrin::Decode2016(colours);
    }
    return out;
}

// A reading by the 2016 table, marked so, with its range and series.
std::string Details2016(const kaltrin::Reading2016 &reading)
{
    std::string out = "по IEC 60062:2016: " + kaltrin::Reading2016Text(reading) + "\n" +
                      kaltrin::Range2016Text(reading) + "\n";
    if (const auto series = kaltrin::SmallestSeries(reading.milliohms))
        out += std::string("ряд ") + kaltrin::SeriesName(*series) + "\n";
    else
        out += "не из стандартных рядов: проверьте полосы\n";
    return out;
}

enum { HelpOption = 'h', BandsOption = 1000, ToleranceOption, TempCoefOption, SeriesOption, SmdOption, Iec2016Option };

CommandResult Decode(const std::vector<std::string> &args)
{
    static const option options[] = {{"help", no_argument, nullptr, HelpOption}};
    const auto parsed = ParseOptions(args, "h", options);
    if (const auto *why = std::get_if<std::string>(&parsed))
        return UsageError("decode: " + *why, DecodeUsage);
    const Parsed &line = std::get<Parsed>(parsed);
    if (!line.options.empty())
        return {std::string(DecodeUsage) + "\n" + DecodeHelp, "", 0};
    const auto &names = line.operands;
    if (kaltrin::RolesOf(int(std::min<std::size_t>(names.size(), 7))).empty())
        return UsageError("decode: нужно 1, 3, 4, 5 или 6 цветов, а задано " + std::to_string(names.size()),
                          DecodeUsage);
    std::vector<int> colours;
    for (const std::string &name : names) {
        if (name.empty()) {
            colours.push_back(kaltrin::NoColour);
            continue;
        }
        const kaltrin::ColourMatch match = kaltrin::MatchColourName(name);
        if (!match.colour && !match.candidates.empty())
            return Failure(Quoted(name) + " — неоднозначно: " + Names(match.candidates));
        if (!match.colour)
            return Failure(Quoted(name) + " — не цвет цветового кода");
        colours.push_back(*match.colour);
    }
    const std::vector<int> reversed(colours.rbegin(), colours.rend());
    const EveryReading first = ReadAll(colours), other = ReadAll(reversed);

    CommandResult result;
    result.out = first.window ? Details(*first.window) : kaltrin::FaultText(first.fault) + "\n";
    if (first.iec2016)
        result.out += Details2016(*first.iec2016);
    if (other.exists() && colours.size() > 1) {
        result.out += "\nс другого конца (" + Names(reversed) + "):\n";
        result.out += other.window ? Details(*other.window) : kaltrin::FaultText(other.fault) + "\n";
        if (other.iec2016)
            result.out += Details2016(*other.iec2016);
        // Every reading counts: a code the 2016 table reads is no sign of
        // having been read from the wrong end.
        const bool firstStandard = first.standard(), otherStandard = other.standard();
        if (firstStandard != otherStandard)
            result.out += firstStandard
                              ? "\nвероятно, полосы прочитаны верно: стандартный номинал даёт только это чтение\n"
                              : "\nвероятно, полосы надо читать с другого конца: стандартный номинал даёт только это чтение\n";
    }
    result.status = first.exists() || other.exists() ? 0 : 1;
    if (Report) {
        const auto fields = [](const EveryReading &r, const std::vector<int> &names) {
            nlohmann::json out;
            if (r.window)
                out = ValueFields(kaltrin::ReadingText(*r.window), r.window->hundredths, 2, r.window->tolerance,
                                  r.window->tempCoef);
            else if (r.iec2016)
                out = ValueFields(kaltrin::Reading2016Text(*r.iec2016), r.iec2016->milliohms, 3,
                                  r.iec2016->tolerance, r.iec2016->tempCoef);
            else
                out = {{"text", kaltrin::FaultText(r.fault)}, {"ohms", nullptr}, {"ohms_exact", nullptr},
                       {"tolerance_percent", nullptr}, {"tempco_ppm", nullptr}, {"min_ohms", nullptr},
                       {"max_ohms", nullptr}, {"series", nullptr}};
            out["table"] = r.window ? nlohmann::json("window") : r.iec2016 ? nlohmann::json("IEC 60062:2016") : nlohmann::json();
            out["colours"] = NameList(names);
            return out;
        };
        if (!first.exists() && !other.exists())
            return Failure(kaltrin::FaultText(first.fault));
        *Report = fields(first, colours);
        if (!first.window)
            (*Report)["fault"] = kaltrin::FaultText(first.fault);
        (*Report)["reversed"] = other.exists() && colours.size() > 1 ? fields(other, reversed) : nlohmann::json();
        (*Report)["likely_reversed"] = other.exists() && colours.size() > 1 && !first.standard() && other.standard();
    }
    return result;
}

// Why a typed value is none the code could write.
std::string ValueErrorText(kaltrin::ValueError error, const std::string &typed)
{
    switch (error) {
    case kaltrin::ValueError::NotUtf8:
    case kaltrin::ValueError::NotANumber:
        return Quoted(typed) + " — не номинал сопротивления";
    case kaltrin::ValueError::TooFine:
        return Quoted(typed) + ": цветной код не пишет долей ома мельче 0,01 Ом";
    case kaltrin::ValueError::TooLarge:
        return Quoted(typed) + " — больше, чем записывает цветной код (до 999 ГОм)";
    }
    return Quoted(typed) + " — не номинал сопротивления";
}

bool Writes(kaltrin::EncodeRequest request, int bands)
{
    request.bands = bands;
    request.tolerance = kaltrin::DefaultTolerance(bands);
    request.tempCoef = 100;
    return std::holds_alternative<std::vector<int>>(kaltrin::Encode(request));
}

// Why the code cannot write the request, and the band count that would;
// a band count the user did not ask for is never named.
std::string EncodeFailureText(kaltrin::EncodeError error, const kaltrin::EncodeRequest &request, bool bandsGiven)
{
    using kaltrin::EncodeError;
    const std::string text = kaltrin::EncodeErrorText(error, request, bandsGiven);
    if ((error == EncodeError::NoTolerance && kaltrin::Tolerance2016Colour(request.tolerance)) ||
        (error == EncodeError::NoTempCoef && kaltrin::TempCoef2016Colour(request.tempCoef)))
        return text + ": такая полоса есть в IEC 60062:2016 (--iec2016), но окно программы её не читает";
    if (bandsGiven &&
        (error == EncodeError::TooManyDigits || error == EncodeError::TooFine || error == EncodeError::TooLarge))
        for (int bands : {4, 5})
            if (bands != request.bands && Writes(request, bands))
                return text + ": используйте --bands " + std::to_string(bands);
    return text;
}

// The SMD codes that write a value, a line for each kind, or why none does.
CommandResult SmdCodesOf(std::uint64_t value)
{
    const kaltrin::SmdCodes codes = kaltrin::EncodeSmd(value);
    std::string out;
    const auto line = [&out](const char *kind, const std::vector<std::string> &list) {
        if (list.empty())
            return;
        out += kind;
        for (const std::string &code : list)
            out += " " + code;
        out += "\n";
    };
    line("перемычка:", codes.zero);
    line("трёхзначный код:", codes.threeDigit);
    line("четырёхзначный код:", codes.fourDigit);
    line("EIA-96 (±1%):", codes.eia96);
    if (out.empty())
        return Failure(kaltrin::ValueText(value) + " не пишется ни одним SMD-кодом: у трёх- и четырёхзначных кодов "
                                                   "две и три значащие цифры, EIA-96 пишет значения ряда E96");
    if (Report) {
        *Report = ValueFields(kaltrin::ValueText(value), value, 2, 0, 0);
        (*Report)["codes"] = {{"zero", codes.zero}, {"three_digit", codes.threeDigit},
                              {"four_digit", codes.fourDigit}, {"eia96", codes.eia96}};
    }
    return {out, "", 0};
}

// The one argument of a command whose only option is --help, or the result
// that ends it there (its help, or a usage error naming `what` is missing).
std::variant<std::string, CommandResult> OneOperand(const std::vector<std::string> &args, const std::string &command,
                                                    const char *what, const char *usage, const char *help)
{
    static const option options[] = {{"help", no_argument, nullptr, HelpOption}};
    const auto parsed = ParseOptions(args, "h", options);
    if (const auto *why = std::get_if<std::string>(&parsed))
        return UsageError(command + ": " + *why, usage);
    const Parsed &line = std::get<Parsed>(parsed);
    if (!line.options.empty())
        return CommandResult{std::string(usage) + "\n" + help, "", 0};
    if (line.operands.size() != 1)
        return UsageError(command + (line.operands.empty() ? std::string(": не задан ") + what
                                                           : ": лишний аргумент " + Quoted(line.operands[1])),
                          usage);
    return line.operands[0];
}

CommandResult Smd(const std::vector<std::string> &args)
{
    const auto operand = OneOperand(args, "smd", "код", SmdUsage, SmdHelp);
    if (const auto *ended = std::get_if<CommandResult>(&operand))
        return *ended;
    const std::string &code = std::get<std::string>(operand);
    const std::vector<kaltrin::SmdReading> readings = kaltrin::DecodeSmd(code);
    if (readings.empty())
        return Failure(Quoted(code) + " — не код SMD-резистора");
    std::string out = readings.size() > 1 ? "код читается двумя способами:\n" : "";
    if (Report) {
        nlohmann::json list = nlohmann::json::array();
        for (const kaltrin::SmdReading &reading : readings) {
            const std::string text = reading.kind == kaltrin::SmdKind::ZeroLink
                                         ? std::string("0 Ом (перемычка)")
                                         : kaltrin::MilliohmText(reading.milliohms) +
                                               (reading.tolerance > 0 ? " " + kaltrin::ToleranceText(reading.tolerance) : "");
            nlohmann::json one = ValueFields(text, reading.milliohms, 3, reading.tolerance, 0);
            one["kind"] = kaltrin::SmdKindText(reading.kind);
            list.push_back(one);
        }
        *Report = list.front();
        (*Report)["readings"] = list;
    }
    for (const kaltrin::SmdReading &reading : readings) {
        if (reading.kind == kaltrin::SmdKind::ZeroLink) {
            out += "0 Ом (перемычка)\n";
            continue;
        }
        out += kaltrin::MilliohmText(reading.milliohms);
        if (reading.tolerance > 0)
            out += " " + kaltrin::ToleranceText(reading.tolerance);
        out += std::string(" — ") + kaltrin::SmdKindText(reading.kind) + "; ";
        // The series look at the significant digits alone.
        if (const auto series = kaltrin::SmallestSeries(reading.milliohms))
            out += std::string("ряд ") + kaltrin::SeriesName(*series) + "\n";
        else
            out += "не из стандартных рядов\n";
    }
    return {out, "", 0};
}

// The colours of a code and, as a check, their reading by the window's table.
CommandResult Encoded(const std::vector<int> &colours)
{
    const kaltrin::Reading check = std::get<kaltrin::Reading>(kaltrin::Decode(colours));
    if (Report) {
        *Report = ValueFields(kaltrin::ReadingText(check), check.hundredths, 2, check.tolerance, check.tempCoef);
        (*Report)["table"] = "window";
        (*Report)["colours"] = NameList(colours);
    }
    return {Names(colours) + "\n" + kaltrin::ReadingText(check) + "\n", "", 0};
}

CommandResult Encode(const std::vector<std::string> &args)
{
    static const option options[] = {{"help", no_argument, nullptr, HelpOption},
                                     {"bands", required_argument, nullptr, BandsOption},
                                     {"tolerance", required_argument, nullptr, ToleranceOption},
                                     {"tc", required_argument, nullptr, TempCoefOption},
                                     {"smd", no_argument, nullptr, SmdOption},
                                     {"iec2016", no_argument, nullptr, Iec2016Option}};
    const auto parsed = ParseOptions(args, "h", options);
    if (const auto *why = std::get_if<std::string>(&parsed))
        return UsageError("encode: " + *why, EncodeUsage);
    const Parsed &line = std::get<Parsed>(parsed);

    std::optional<int> bands, tolerance, tempCoef;
    bool smd = false, iec2016 = false;
    for (const auto &[option, given] : line.options) {
        switch (option) {
        case SmdOption:
            smd = true;
            break;
        case Iec2016Option:
            iec2016 = true;
            break;
        case HelpOption:
            return {std::string(EncodeUsage) + "\n" + EncodeHelp, "", 0};
        case BandsOption:
            bands = kaltrin::ParseWholeNumber(given, 1);
            if (!bands || kaltrin::RolesOf(*bands).empty())
                return UsageError("encode: у --bands бывает 1, 3, 4, 5 или 6, а не " + Quoted(given), EncodeUsage);
            break;
        case ToleranceOption:
            if (!(tolerance = kaltrin::ParsePercent(given)))
                return UsageError("encode: у --tolerance бывает процент, например 5 или 0,25, а не " + Quoted(given),
                                  EncodeUsage);
            break;
        case TempCoefOption:
            if (!(tempCoef = kaltrin::ParseWholeNumber(given, 4)))
                return UsageError("encode: у --tc бывает целое число ppm/°C, например 50, а не " + Quoted(given),
                                  EncodeUsage);
            break;
        }
    }
    if (line.operands.empty())
        return UsageError("encode: не задан номинал", EncodeUsage);
    if (line.operands.size() > 1)
        return UsageError("encode: лишний аргумент " + Quoted(line.operands[1]), EncodeUsage);
    if (tempCoef && bands && *bands != 6)
        return UsageError("encode: --tc бывает только у шести полос", EncodeUsage);
    if (smd && (bands || tolerance || tempCoef || iec2016))
        return UsageError("encode: --smd не сочетается с --bands, --tolerance, --tc и --iec2016", EncodeUsage);

    const std::string &typed = line.operands[0];
    const auto read = kaltrin::ReadValue(typed);
    if (const auto *error = std::get_if<kaltrin::ValueError>(&read))
        return Failure(ValueErrorText(*error, typed));
    const std::uint64_t value = std::get<std::uint64_t>(read);
    if (smd)
        return SmdCodesOf(value);
    if (value == 0 && bands && *bands != 1)
        return Failure("0 Ом пишется одной чёрной полосой (перемычка), а не " + std::to_string(*bands) +
                       " полосами: задайте --bands 1 или не задавайте --bands");

    const bool bandsGiven = bands || tempCoef;
    int count = bands ? *bands : tempCoef ? 6 : kaltrin::DefaultBands(value);
    // ±20% is the tolerance of three bands, which have no tolerance band.
    if (!bandsGiven && tolerance == kaltrin::NoBandTolerance && count == 4)
        count = 3;
    kaltrin::EncodeRequest request{value, count, tolerance.value_or(kaltrin::DefaultTolerance(count)),
                                   tempCoef.value_or(100)};
    if (iec2016) {
        // The tolerance and temperature coefficient colours of the 2016
        // table, where the window's has none: coded with a stand-in first.
        const auto tolerance2016 = kaltrin::ToleranceColour(request.tolerance) ? std::nullopt
                                                                               : kaltrin::Tolerance2016Colour(request.tolerance);
        const auto tempCoef2016 = kaltrin::TempCoefColour(request.tempCoef) ? std::nullopt
                                                                            : kaltrin::TempCoef2016Colour(request.tempCoef);
        kaltrin::EncodeRequest standIn = request;
        if (tolerance2016)
            standIn.tolerance = 100;
        if (tempCoef2016)
            standIn.tempCoef = 100;
        auto encoded = kaltrin::Encode(standIn);
        if (const auto *error = std::get_if<kaltrin::EncodeError>(&encoded))
            return Failure(EncodeFailureText(*error, request, bandsGiven));
        auto &colours = std::get<std::vector<int>>(encoded);
        if (tolerance2016 && count >= 4)
            colours[std::size_t(count == 4 ? 3 : 4)] = *tolerance2016;
        if (tempCoef2016 && count == 6)
            colours[5] = *tempCoef2016;
        if (!tolerance2016 && !tempCoef2016)
            return Encoded(colours);
        const auto check = kaltrin::Decode2016(colours);
        if (Report) {
            *Report = ValueFields(kaltrin::Reading2016Text(*check), check->milliohms, 3, check->tolerance, check->tempCoef);
            (*Report)["table"] = "IEC 60062:2016";
            (*Report)["colours"] = NameList(colours);
        }
        return {Names(colours) + "\nпо IEC 60062:2016: " + kaltrin::Reading2016Text(*check) + "\n", "", 0};
    }
    const auto encoded = kaltrin::Encode(request);
    if (const auto *error = std::get_if<kaltrin::EncodeError>(&encoded))
        return Failure(EncodeFailureText(*error, request, bandsGiven));
    return Encoded(std::get<std::vector<int>>(encoded));
}

// The colours a value takes in its default band count, or why none.
std::string DefaultColours(std::uint64_t value)
{
    const int bands = kaltrin::DefaultBands(value);
    const auto encoded = kaltrin::Encode({value, bands, kaltrin::DefaultTolerance(bands), 100});
    if (const auto *colours = std::get_if<std::vector<int>>(&encoded))
        return Names(*colours);
    return "(" + kaltrin::EncodeErrorText(std::get<kaltrin::EncodeError>(encoded), {value, bands, kaltrin::DefaultTolerance(bands), 100}, false) + ")";
}

// "-2,1%", "+6,3%": how far `to` lies from `from`, to a tenth of a percent.
std::string Deviation(std::uint64_t from, std::uint64_t to)
{
    const long double percent = (static_cast<long double>(to) - static_cast<long double>(from)) * 100.0L /
                                static_cast<long double>(from);
    const long long tenths = std::llround(percent * 10.0L);
    const long long magnitude = tenths < 0 ? -tenths : tenths;
    return std::string(tenths < 0 ? "-" : "+") + std::to_string(magnitude / 10) + "," +
           std::to_string(magnitude % 10) + "%";
}

CommandResult Nearest(const std::vector<std::string> &args)
{
    static const option options[] = {{"help", no_argument, nullptr, HelpOption},
                                     {"series", required_argument, nullptr, SeriesOption}};
    const auto parsed = ParseOptions(args, "h", options);
    if (const auto *why = std::get_if<std::string>(&parsed))
        return UsageError("nearest: " + *why, NearestUsage);
    const Parsed &line = std::get<Parsed>(parsed);
    kaltrin::Series series = kaltrin::Series::E24;
    for (const auto &[option, given] : line.options) {
        if (option == HelpOption)
            return {std::string(NearestUsage) + "\n" + NearestHelp, "", 0};
        const auto named = kaltrin::ParseSeries(given);
        if (!named)
            return UsageError("nearest: у --series бывает E3, E6, E12, E24, E48, E96 или E192, а не " + Quoted(given),
                              NearestUsage);
        series = *named;
    }
    if (line.operands.empty())
        return UsageError("nearest: не задан номинал", NearestUsage);
    if (line.operands.size() > 1)
        return UsageError("nearest: лишний аргумент " + Quoted(line.operands[1]), NearestUsage);
    const std::string &typed = line.operands[0];
    const auto read = kaltrin::ReadValue(typed);
    if (const auto *error = std::get_if<kaltrin::ValueError>(&read))
        return Failure(ValueErrorText(*error, typed));
    const std::uint64_t value = std::get<std::uint64_t>(read);
    if (value == 0)
        return Failure("у 0 Ом (перемычки) нет ряда E");
    const std::string name = kaltrin::SeriesName(series);
    const kaltrin::Neighbours near = kaltrin::NearestInSeries(series, value);
    if (Report) {
        *Report = ValueFields(kaltrin::ValueText(value), value, 2, 0, 0);
        (*Report)["series_asked"] = name;
        (*Report)["exact"] = near.exact;
        for (const auto &[key, neighbour] : {std::pair{"below", near.below}, std::pair{"above", near.above}}) {
            if (!neighbour) {
                (*Report)[key] = nullptr;
                continue;
            }
            (*Report)[key] = {{"text", kaltrin::ValueText(*neighbour)}, {"ohms", Ohms(*neighbour, 2)},
                              {"ohms_exact", ExactOhms(*neighbour, 2)},
                              {"deviation_percent", std::round((static_cast<double>(*neighbour) - static_cast<double>(value)) *
                                                               1000.0 / static_cast<double>(value)) / 10.0},
                              {"colours", DefaultColours(*neighbour)}};
        }
    }
    if (near.exact)
        return {kaltrin::ValueText(value) + " входит в ряд " + name + ": " + DefaultColours(value) + "\n", "", 0};
    std::string out = kaltrin::ValueText(value) + " не входит в ряд " + name + "; ближайшие:\n";
    for (const auto &neighbour : {near.below, near.above})
        if (neighbour)
            out += kaltrin::ValueText(*neighbour) + " (" + Deviation(value, *neighbour) + "): " +
                   DefaultColours(*neighbour) + "\n";
    return {out, "", 0};
}

CommandResult SeriesList(const std::vector<std::string> &args)
{
    const auto operand = OneOperand(args, "series", "ряд", SeriesUsage, SeriesHelp);
    if (const auto *ended = std::get_if<CommandResult>(&operand))
        return *ended;
    const std::string &name = std::get<std::string>(operand);
    const auto series = kaltrin::ParseSeries(name);
    if (!series)
        return Failure(Quoted(name) + " — не ряд: E3, E6, E12, E24, E48, E96 или E192");
    std::string out;
    int inLine = 0;
    for (int value : kaltrin::SeriesValues(*series)) {
        out += (inLine == 0 ? "" : " ") + std::to_string(value);
        if (++inLine == 16) {
            out += "\n";
            inLine = 0;
        }
    }
    if (inLine != 0)
        out += "\n";
    if (Report) {
        const auto values = kaltrin::SeriesValues(*series);
        *Report = {{"text", kaltrin::SeriesName(*series)}, {"series", kaltrin::SeriesName(*series)},
                   {"values", std::vector<int>(values.begin(), values.end())}};
    }
    return {out, "", 0};
}

// For the shell's completion: the colour names a typed beginning may go on
// to, a line each.
CommandResult CompleteColour(const std::vector<std::string> &args)
{
    CommandResult result;
    for (const std::string &name : kaltrin::ColourNamesStartingWith(args.size() > 1 ? args[1] : ""))
        result.out += name + "\n";
    return result;
}

} // namespace

namespace {

CommandResult Run(const std::vector<std::string> &args);

// The message of a failure as JSON: its first line, without the program's
// name; the usage lines stay for the text.
std::string FirstLine(const std::string &text)
{
    std::string line = text.substr(0, text.find('\n'));
    const std::string prefix = "kaltrin-code: ";
    return line.starts_with(prefix) ? line.substr(prefix.size()) : line;
}

} // namespace

CommandResult RunKaltrinCode(const std::vector<std::string> &args)
{
    // --json may stand anywhere before "--", for every command.
    std::vector<std::string> rest;
    bool json = false;
    bool options = true;
    for (const std::string &arg : args) {
        if (options && arg == "--json") {
            json = true;
            continue;
        }
        options = options && arg != "--";
        rest.push_back(arg);
    }
    if (!json)
        return Run(rest);
    nlohmann::json report;
    Report = &report;
    CommandResult result = Run(rest);
    Report = nullptr;
    if (result.status != 0)
        return {nlohmann::json{{"error", FirstLine(result.err.empty() ? result.out : result.err)},
                               {"status", result.status}}.dump(2) + "\n", "", result.status};
    if (report.is_null()) // --help and --version stay text
        return result;
    return {report.dump(2) + "\n", "", 0};
}

namespace {

CommandResult Run(const std::vector<std::string> &args)
{
    for (const std::string &arg : args)
        if (!kaltrin::IsUtf8(arg))
            return Failure("аргумент " + Quoted(arg) + " — не текст в UTF-8");

    static const option options[] = {{"help", no_argument, nullptr, 'h'},
                                     {"version", no_argument, nullptr, 'V'},
                                     {nullptr, 0, nullptr, 0}};
    // The program's own options stop at the command: "+" leaves the rest to it.
    std::vector<std::string> line{"kaltrin-code"};
    line.insert(line.end(), args.begin(), args.end());
    std::vector<char *> argv;
    for (std::string &arg : line)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    optind = 0;
    opterr = 0;
    const int c = getopt_long(int(line.size()), argv.data(), "+:hV", options, nullptr);
    if (c == 'h')
        return {std::string(Usage) + "\n" + Help, "", 0};
    if (c == 'V')
        return {"kaltrin-code " KALTRIN_VERSION "\n", "", 0};
    if (c != -1)
        return UsageError("неизвестный параметр " + Quoted(args.empty() ? "" : args[0]), Usage);
    if (optind >= int(line.size()))
        return UsageError("не задана команда", Usage);

    const std::vector<std::string> command(line.begin() + optind, line.end());
    if (command[0] == "decode")
        return Decode(command);
    if (command[0] == "encode")
        return Encode(command);
    if (command[0] == "nearest")
        return Nearest(command);
    if (command[0] == "series")
        return SeriesList(command);
    if (command[0] == "smd")
        return Smd(command);
    if (command[0] == "__complete-colour")
        return CompleteColour(command);
    return UsageError("неизвестная команда " + Quoted(command[0]), Usage);
}

} // namespace
