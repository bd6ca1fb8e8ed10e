// kaltrin-code's commands: decode (colours to value, both reading
// directions, the standard series) and encode (value to colours).
#include "code_commands.h"

#include "code_encoding.h"
#include "colour_code.h"
#include "e_series.h"
#include "text_input.h"

#include <optional>
#include <span>
#include <string_view>
#include <variant>

#ifndef KALTRIN_VERSION
#define KALTRIN_VERSION "2.0"
#endif

namespace {

const char Usage[] =
    "usage: kaltrin-code decode COLOUR... | encode VALUE [--bands 4|5|6] [--tolerance PERCENT] "
    "[--tc PPM] | --help | --version\n";

const char Help[] =
    "Цветовая маркировка резисторов (IEC 60062) в обе стороны.\n"
    "\n"
    "  decode ЦВЕТ...     4, 5 или 6 цветов полос, начиная с первой: номинал, диапазон\n"
    "                     допуска, наименьший ряд E, в который входит номинал, и чтение\n"
    "                     с другого конца, если и оно даёт допустимый код\n"
    "  encode НОМИНАЛ     цвета номинала: 4700, 4.7k, 4,7 кОм, 4K7, R47, 1M0\n"
    "    --bands N        4, 5 или 6 (по умолчанию 4, если хватает двух цифр, иначе 5)\n"
    "    --tolerance P    допуск в процентах (по умолчанию 5 для четырёх полос, 1 для пяти и шести)\n"
    "    --tc PPM         ТКС шести полос (по умолчанию 100)\n"
    "\n"
    "Цвета: русские названия (в любом регистре, «е» вместо «ё») или английские.\n";

// An argument as the messages quote it: valid UTF-8 (a broken byte becomes
// U+FFFD) and no longer than 40 characters.
std::string Quoted(std::string_view arg)
{
    std::string out = "«";
    std::size_t shown = 0;
    for (std::size_t i = 0; i < arg.size() && shown < 40; ++shown) {
        const std::size_t length = kaltrin::Utf8Length(arg, i);
        out += length > 0 ? std::string(arg.substr(i, length)) : std::string("\xEF\xBF\xBD");
        i += length > 0 ? length : 1;
        if (shown + 1 == 40 && i < arg.size())
            out += "…";
    }
    return out + "»";
}

CommandResult UsageError(const std::string &why)
{
    return {"", "kaltrin-code: " + why + "\n" + Usage, 2};
}

CommandResult Failure(const std::string &why)
{
    return {"", "kaltrin-code: " + why + "\n", 1};
}

std::string Names(std::span<const int> colours)
{
    std::string out;
    for (int colour : colours) {
        if (!out.empty())
            out += ' ';
        out += colour >= 0 ? kaltrin::Colours[std::size_t(colour)].name : "—";
    }
    return out;
}

// The reading's text, its range and its series, a line each.
std::string Details(const kaltrin::Reading &reading)
{
    std::string out = kaltrin::ReadingText(reading) + "\n" + kaltrin::RangeText(reading) + "\n";
    if (const auto series = kaltrin::SmallestSeries(reading.hundredths))
        out += std::string("ряд ") + kaltrin::SeriesName(*series) + "\n";
    else
        out += "не из стандартных рядов: проверьте полосы\n";
    return out;
}

CommandResult Decode(std::span<const std::string> names)
{
    if (names.size() < 4 || names.size() > 6)
        return UsageError("decode: нужно 4, 5 или 6 цветов");
    std::vector<int> colours;
    for (const std::string &name : names) {
        if (name.empty()) {
            colours.push_back(kaltrin::NoColour);
            continue;
        }
        const auto colour = kaltrin::ParseColourName(name);
        if (!colour)
            return Failure(Quoted(name) + " — не цвет цветового кода");
        colours.push_back(*colour);
    }
    const std::vector<int> reversed(colours.rbegin(), colours.rend());
    const auto forward = kaltrin::Decode(colours);
    const auto backward = kaltrin::Decode(reversed);
    const auto *first = std::get_if<kaltrin::Reading>(&forward);
    const auto *other = std::get_if<kaltrin::Reading>(&backward);

    CommandResult result;
    result.out = first ? Details(*first) : kaltrin::FaultText(std::get<kaltrin::Fault>(forward)) + "\n";
    if (other) {
        result.out += "\nс другого конца (" + Names(reversed) + "):\n" + Details(*other);
        const bool firstStandard = first && kaltrin::SmallestSeries(first->hundredths);
        const bool otherStandard = bool(kaltrin::SmallestSeries(other->hundredths));
        if (firstStandard != otherStandard)
            result.out += firstStandard
                              ? "\nвероятно, полосы прочитаны верно: стандартный номинал даёт только это чтение\n"
                              : "\nвероятно, полосы надо читать с другого конца: стандартный номинал даёт только это чтение\n";
    }
    result.status = first || other ? 0 : 1;
    return result;
}

CommandResult Encode(std::span<const std::string> args)
{
    if (args.empty())
        return UsageError("encode: нужен номинал");
    const auto value = kaltrin::ParseValue(args[0]);
    if (!value)
        return Failure(Quoted(args[0]) + " — не номинал сопротивления");
    std::optional<int> bands, tolerance, tempCoef;
    for (std::size_t i = 1; i < args.size(); i += 2) {
        const std::string &option = args[i];
        if (i + 1 >= args.size())
            return UsageError(Quoted(option) + ": нужно значение");
        const std::string &given = args[i + 1];
        if (option == "--bands") {
            if (given != "4" && given != "5" && given != "6")
                return UsageError("--bands: 4, 5 или 6");
            bands = given[0] - '0';
        } else if (option == "--tolerance") {
            if (!(tolerance = kaltrin::ParsePercent(given)))
                return UsageError("--tolerance: процент, например 5 или 0,25");
        } else if (option == "--tc") {
            const auto ppm = kaltrin::ParsePercent(given);
            if (!ppm || *ppm % 100 != 0)
                return UsageError("--tc: целое число ppm/°C");
            tempCoef = *ppm / 100;
        } else {
            return UsageError("неизвестный параметр " + Quoted(option));
        }
    }
    if (tempCoef && bands && *bands != 6)
        return UsageError("--tc бывает только у шести полос");
    const int count = bands ? *bands : tempCoef ? 6 : kaltrin::DefaultBands(*value);
    const kaltrin::EncodeRequest request{*value, count, tolerance.value_or(count == 4 ? 500 : 100),
                                         tempCoef.value_or(100)};
    const auto encoded = kaltrin::Encode(request);
    if (const auto *why = std::get_if<std::string>(&encoded))
        return Failure(*why);
    const auto &colours = std::get<std::vector<int>>(encoded);
    const auto check = kaltrin::Decode(colours);
    return {Names(colours) + "\n" + kaltrin::ReadingText(std::get<kaltrin::Reading>(check)) + "\n", "", 0};
}

} // namespace

CommandResult RunKaltrinCode(const std::vector<std::string> &args)
{
    if (args.empty())
        return UsageError("не задана команда");
    const std::string &command = args[0];
    const std::span<const std::string> rest(args.data() + 1, args.size() - 1);
    if (command == "--help" || command == "-h")
        return {std::string(Usage) + "\n" + Help, "", 0};
    if (command == "--version")
        return {"kaltrin-code " KALTRIN_VERSION "\n", "", 0};
    if (command == "decode")
        return Decode(rest);
    if (command == "encode")
        return Encode(rest);
    return UsageError("неизвестная команда " + Quoted(command));
}
