// The evaluator behind GetResistNominal: finds the six band names among the
// twelve colours (as Windows-1251 bytes, exactly) and reads them with the
// colour-code core, which writes the nominal value, or the reason there is
// none; the text goes back in Windows-1251.
#include "Kaltrin_Library_2.h"

#include "colour_code.h"
#include "code_page_1251.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// The twelve names in Windows-1251, converted once.
const std::array<std::string, 12> &CodePageNames()
{
    static const std::array<std::string, 12> names = [] {
        std::array<std::string, 12> out;
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = kaltrin::Utf8ToCp1251(kaltrin::Colours[i].name);
        return out;
    }();
    return names;
}

// The colour a band names: an index into the core's colours, or none.
int BandColour(const BandName *band)
{
    if (band == nullptr || band->length == 0)
        return kaltrin::NoColour;
    const std::string_view name = BandNameText(*band);
    const auto &names = CodePageNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (name == names[i])
            return int(i);
    return kaltrin::NotAColour;
}

// Writes the reading of the bands, or why there is none, into `text`.
void Describe(const std::array<const BandName *, 6> &bands, int count, std::string &text)
{
    std::array<int, 6> colours{};
    for (int i = 0; i < count; ++i)
        colours[std::size_t(i)] = BandColour(bands[std::size_t(i)]);
    const auto reading = kaltrin::Decode(std::span<const int>(colours.data(), std::size_t(count)));
    if (const auto *fault = std::get_if<kaltrin::Fault>(&reading))
        text = kaltrin::FaultText(*fault);
    else
        kaltrin::AppendReadingText(text, std::get<kaltrin::Reading>(reading));
}

void WriteNominal(const std::array<const BandName *, 6> &bands, uint32_t fourBands, uint32_t fiveBands,
                  uint32_t sixBands, BandName &result, int32_t capacity)
{
    // A flag is a boolean in the low byte; the upper bytes carry nothing.
    const int four = (fourBands & 0xFFu) != 0;
    const int five = (fiveBands & 0xFFu) != 0;
    const int six = (sixBands & 0xFFu) != 0;

    // The text is built afresh for each call. A per-thread buffer would
    // save its allocation, but a thread_local object with a destructor
    // keeps a thread that called the library from ending once a Windows
    // program has freed the library (the static C++ runtime's destructor
    // runs in code that is gone).
    std::string text;
    text.reserve(64);
    if (four + five + six != 1)
        text = kaltrin::NoBandCountText();
    else
        Describe(bands, four ? 4 : five ? 5 : 6, text);
    const int32_t room = capacity < 0 ? 0 : capacity > 255 ? 255 : capacity;
    std::array<char, 255> bytes;
    const std::size_t length = kaltrin::Utf8ToCp1251(text, std::span<char>(bytes.data(), std::size_t(room)));
    StoreBandName(result, std::string_view(bytes.data(), length));
}

} // namespace

extern "C" KALTRIN_EXPORT void KALTRIN_CALL GetResistNominal(const BandName *band1, const BandName *band2,
                                                             const BandName *band3, const BandName *band4,
                                                             const BandName *band5, const BandName *band6,
                                                             uint32_t fourBands, uint32_t fiveBands, uint32_t sixBands,
                                                             BandName *result, int32_t capacity)
{
    if (result == nullptr)
        return;
    try {
        WriteNominal({band1, band2, band3, band4, band5, band6}, fourBands, fiveBands, sixBands, *result, capacity);
    } catch (...) {
        // Nothing may leave a C function: no text is the answer then.
        result->length = 0;
    }
}
