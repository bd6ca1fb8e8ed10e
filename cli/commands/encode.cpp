// kaltrin-code encode: the colours of a value's code by the window's table
// or IEC 60062:2016's, or its SMD codes.
#include "command_line.h"
#include "options.h"
#include "render_json.h"
#include "render_text.h"
#include "value_errors.h"

#include "code_encoding.h"
#include "decimal_text.h"
#include "iec2016.h"
#include "smd_code.h"

namespace kaltrin_code {

namespace {

// The request a command line makes for a value: the band count given, or
// six for a temperature coefficient, three for ±20% (which only three bands
// have), else the count the value needs.
kaltrin::EncodeRequest RequestFor(kaltrin::Resistance value, const Request &asked)
{
    const kaltrin::Edition edition = asked.iec2016 ? kaltrin::Edition::Iec2016 : kaltrin::Edition::Window;
    const int count = asked.bands                                   ? *asked.bands
                      : asked.tempCoef                              ? 6
                      : asked.tolerance == kaltrin::NoBandTolerance ? 3
                                                                    : kaltrin::DefaultBands(value, edition);
    return {value, count, asked.tolerance.value_or(kaltrin::DefaultTolerance(count)),
            asked.tempCoef.value_or(DefaultTempCoef), edition};
}

// Where pink would write the value: its table is the 2016 one.
std::string PinkHint(const Request &asked)
{
    return ": " + asked.wording->only2016("розовая полоса (×0,001)");
}

// Whether --iec2016 with the other options asked writes the value.
bool Iec2016Writes(kaltrin::Resistance value, const Request &asked)
{
    Request with2016 = asked;
    with2016.iec2016 = true;
    return std::holds_alternative<std::vector<int>>(kaltrin::Encode(RequestFor(value, with2016)));
}

// Why the code cannot write the request, and a band count that would with
// the same options (tried first); a count the user did not choose is never
// named.
std::string EncodeFailureText(kaltrin::EncodeError error, const kaltrin::EncodeRequest &request, const Request &asked)
{
    using kaltrin::EncodeError;
    const bool countChosen = asked.bands || asked.tempCoef || asked.tolerance == kaltrin::NoBandTolerance;
    const std::string text = kaltrin::EncodeErrorText(error, request, countChosen);
    const bool window = request.edition == kaltrin::Edition::Window;
    if (window && (error == EncodeError::NoTolerance || error == EncodeError::NoTempCoef) &&
        Iec2016Writes(request.value, asked))
        return text + ": " + asked.wording->only2016("такая полоса");
    if (countChosen && !asked.tempCoef &&
        (error == EncodeError::TooManyDigits || error == EncodeError::TooFine || error == EncodeError::TooLarge))
        for (int bands : {4, 5, 3, 6}) {
            Request other = asked;
            other.bands = bands;
            if (bands != request.bands &&
                std::holds_alternative<std::vector<int>>(kaltrin::Encode(RequestFor(request.value, other))))
                return text + ": " + asked.wording->useBands(bands);
        }
    if (window && error == EncodeError::TooFine && Iec2016Writes(request.value, asked))
        return text + PinkHint(asked);
    return text;
}

struct EncodeAnswer {
    CodeReading code;
};

std::string Text(const EncodeAnswer &answer)
{
    return ColourNames(answer.code.colours) + "\n" +
           (answer.code.edition == kaltrin::Edition::Iec2016 ? "по IEC 60062:2016: " : "") + answer.code.value->text +
           "\n";
}

JsonValue Json(const EncodeAnswer &answer)
{
    return ReadingJson(answer.code);
}

struct SmdCodesAnswer {
    Measured value;
    kaltrin::SmdCodes codes;
};

std::string Text(const SmdCodesAnswer &answer)
{
    std::string out;
    const auto line = [&out](const char *kind, const std::vector<std::string> &list) {
        if (list.empty())
            return;
        out += kind;
        for (const std::string &code : list)
            out += " " + code;
        out += "\n";
    };
    line("перемычка:", answer.codes.zero);
    line("трёхзначный код:", answer.codes.threeDigit);
    line("четырёхзначный код:", answer.codes.fourDigit);
    line("EIA-96 (±1%):", answer.codes.eia96);
    return out;
}

JsonValue Json(const SmdCodesAnswer &answer)
{
    JsonValue out = ValueJson(answer.value);
    out["codes"] = {{"zero", answer.codes.zero},
                    {"three_digit", answer.codes.threeDigit},
                    {"four_digit", answer.codes.fourDigit},
                    {"eia96", answer.codes.eia96}};
    return out;
}

// Encode answers with colours, or with --smd with SMD codes.
struct EncodeOutcome {
    bool smd = false;
    EncodeAnswer colours;
    SmdCodesAnswer codes;
};

std::string Text(const EncodeOutcome &outcome)
{
    return outcome.smd ? Text(outcome.codes) : Text(outcome.colours);
}

JsonValue Json(const EncodeOutcome &outcome)
{
    return outcome.smd ? Json(outcome.codes) : Json(outcome.colours);
}

Outcome<EncodeOutcome> SmdCodesOf(kaltrin::Resistance value)
{
    const kaltrin::SmdCodes codes = kaltrin::EncodeSmd(value);
    const std::string text = kaltrin::ResistanceText(value);
    if (codes.zero.empty() && codes.threeDigit.empty() && codes.fourDigit.empty() && codes.eia96.empty()) {
        const int digits = kaltrin::SignificantDigits(value);
        return Failure{text + " не пишется ни одним SMD-кодом: " +
                       (digits > 3 ? std::string("у трёх- и четырёхзначных кодов две и три значащие цифры, EIA-96 "
                                                 "пишет значения ряда E96")
                                   : std::string("он мельче, чем пишут коды из четырёх знаков (R001 — 0,001 Ом, "
                                                 "R012 — 0,012 Ом)"))};
    }
    EncodeOutcome outcome;
    outcome.smd = true;
    outcome.codes.value.text = text;
    outcome.codes.value.value = value;
    outcome.codes.codes = codes;
    return outcome;
}

// On the command line a usage error names the command.
Failure UsageError(const Request &asked, const std::string &why)
{
    return {(asked.wording == &CommandLineWording ? "encode: " : "") + why, 2};
}

// Options that do not go together.
std::optional<Failure> ConflictingOptions(const Request &asked)
{
    if (asked.tempCoef && asked.bands && *asked.bands != 6)
        return UsageError(asked, asked.wording->tempCoefBands);
    if (asked.smd && (asked.bands || asked.tolerance || asked.tempCoef || asked.iec2016))
        return UsageError(asked, "--smd не сочетается с --bands, --tolerance, --tc и --iec2016");
    return std::nullopt;
}

// The value for the colour code, or why the code takes none; a value finer
// than hundredths that pink writes says so.
std::variant<kaltrin::Resistance, Failure> ColourCodeValueOf(const std::string &typed, const Request &asked)
{
    const auto read = ReadValueAs(typed, asked.iec2016 ? ColourCode2016Value : ColourCodeValue);
    const auto *failure = std::get_if<Failure>(&read);
    if (!failure)
        return read;
    const auto thousandths = ReadValueAs(typed, ColourCode2016Value);
    if (!asked.iec2016 && std::holds_alternative<kaltrin::Resistance>(thousandths) &&
        kaltrin::ReadValue(typed) == decltype(kaltrin::ReadValue(typed))(kaltrin::ValueError::TooFine) &&
        Iec2016Writes(std::get<kaltrin::Resistance>(thousandths), asked))
        return Failure{failure->message + PinkHint(asked)};
    return *failure;
}

// 0 Ω is the one black band: a band count or a tolerance asked for it is
// refused.
std::optional<Failure> ZeroOhmRefusal(kaltrin::Resistance value, const Request &asked)
{
    if (!value.isZero())
        return std::nullopt;
    if (asked.bands && *asked.bands != 1)
        return Failure{asked.wording->zeroOhmBands(*asked.bands)};
    if (asked.tolerance)
        return Failure{asked.wording->zeroOhmTolerance};
    return std::nullopt;
}

// The code as the window reads it where it reads it as asked, else as the
// 2016 table does.
CodeReading ReadBack(const std::vector<int> &colours, const kaltrin::EncodeRequest &request)
{
    CodeReading code{colours, std::nullopt, kaltrin::Edition::Window, std::nullopt};
    const auto window = kaltrin::Decode(colours);
    const auto *read = std::get_if<kaltrin::Reading>(&window);
    if (read && read->value == request.value && read->tolerance == (request.bands == 1 ? 0 : request.tolerance) &&
        (request.bands != 6 || read->tempCoef == request.tempCoef)) {
        code.value = Measured{kaltrin::ReadingText(*read), read->value, read->tolerance, read->tempCoef};
        return code;
    }
    const auto iec = kaltrin::Decode2016(colours);
    code.value = Measured{kaltrin::ReadingText(*iec), iec->value, iec->tolerance, iec->tempCoef};
    code.edition = kaltrin::Edition::Iec2016;
    return code;
}

Outcome<EncodeOutcome> Run(const Request &asked)
{
    if (const auto conflict = ConflictingOptions(asked))
        return *conflict;
    const std::string &typed = asked.operands[0];
    if (asked.smd) {
        const auto read = ReadValueAs(typed, SmdValue);
        if (const auto *failure = std::get_if<Failure>(&read))
            return *failure;
        return SmdCodesOf(std::get<kaltrin::Resistance>(read));
    }
    const auto read = ColourCodeValueOf(typed, asked);
    if (const auto *failure = std::get_if<Failure>(&read))
        return *failure;
    const kaltrin::Resistance value = std::get<kaltrin::Resistance>(read);
    if (const auto refusal = ZeroOhmRefusal(value, asked))
        return *refusal;

    const kaltrin::EncodeRequest request = RequestFor(value, asked);
    const auto encoded = kaltrin::Encode(request);
    if (const auto *error = std::get_if<kaltrin::EncodeError>(&encoded))
        return Failure{EncodeFailureText(*error, request, asked)};
    EncodeOutcome outcome;
    outcome.colours.code = ReadBack(std::get<std::vector<int>>(encoded), request);
    return outcome;
}

const Option *const Options[] = {&BandsOption, &ToleranceOption, &TempCoefOption, &SmdOption, &Iec2016Option};

} // namespace

extern const Command EncodeCommand = {
    "encode",
    "НОМИНАЛ",
    nullptr,
    "цвета полос по номиналу",
    "Цвета полос по номиналу. Номинал пишется как обычно: 4700, 4.7k, 4,7 кОм, 4K7, R47,\n"
    "1M0, 1e3, .47, 4 700; единица (Ом, ohm, Ω) не обязательна. Запятая — десятичный знак:\n"
    "4,700 — это 4,7 Ом. Цветной код пишет номиналы от 0,1 Ом до 999 ГОм с точностью\n"
    "не выше 0,01 Ом; 0 Ом — одна чёрная полоса (перемычка). SMD-коды пишут номиналы\n"
    "от 0,001 Ом.\n",
    Options,
    1,
    "номинал",
    nullptr,
    Rendering<Run>,
    Answering<Run>};

} // namespace kaltrin_code
