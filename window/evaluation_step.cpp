// The evaluation step and the state it shares with the library call.
#include "evaluation_step.h"

#include <string_view>

bool FourBands = false;
bool FiveBands = false;
bool SixBands = false;
BandName NominalText{};

void Evaluate(BandNameArray &BandNames, const BandTexts &texts)
{
    NominalText.length = 0;
    for (int band = 1; band <= 6; ++band) {
        const QByteArray &text = texts[static_cast<std::size_t>(band - 1)];
        StoreBandName(BandNames[band], std::string_view(text.constData(), text.size()));
    }
    constexpr int32_t Capacity = 255;
    GetResistNominal(&BandNames[1], &BandNames[2], &BandNames[3], &BandNames[4], &BandNames[5], &BandNames[6],
                     FourBands, FiveBands, SixBands, &NominalText, Capacity);
}
