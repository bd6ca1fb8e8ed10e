// The evaluation cycle's state and steps, shared by every window.
#include "evaluation_cycle.h"

#include "code_page_1251.h"
#include "colour_code.h"

bool FourBands = false;
bool FiveBands = false;
bool SixBands = false;
BandName NominalText{};
int ColorIndex = 0;

void EvaluateTexts(BandNameArray &BandNames, const std::array<std::string_view, 6> &texts)
{
    NominalText.length = 0;
    for (int band = 1; band <= 6; ++band)
        StoreBandName(BandNames[band], texts[static_cast<std::size_t>(band - 1)]);
    constexpr int32_t Capacity = 255;
    GetResistNominal(&BandNames[1], &BandNames[2], &BandNames[3], &BandNames[4], &BandNames[5], &BandNames[6],
                     FourBands, FiveBands, SixBands, &NominalText, Capacity);
}

const std::array<std::string, 13> &ColorNameBytes()
{
    static const std::array<std::string, 13> table = [] {
        std::array<std::string, 13> names;
        for (std::size_t i = 0; i < kaltrin::Colours.size(); ++i)
            names[i + 1] = kaltrin::Utf8ToCp1251(kaltrin::Colours[i].name);
        return names;
    }();
    return table;
}

void FindColorIndex(const BandName &name)
{
    const std::string_view wanted = BandNameText(name);
    const auto &table = ColorNameBytes();
    for (int i = 1; i <= 12; ++i) {
        if (wanted == table[std::size_t(i)]) {
            ColorIndex = i;
            return;
        }
    }
    ColorIndex = 0;
}
