// The evaluation step over the Qt window's texts.
#include "evaluation_step.h"

#include <string_view>

void Evaluate(BandNameArray &BandNames, const BandTexts &texts)
{
    std::array<std::string_view, 6> bytes;
    for (std::size_t i = 0; i < texts.size(); ++i)
        bytes[i] = std::string_view(texts[i].constData(), std::size_t(texts[i].size()));
    EvaluateTexts(BandNames, bytes);
}
