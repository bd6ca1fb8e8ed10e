// Every arrangement of colours over a code's bands, for the tests that read
// or write each one.
#pragma once

#include "colour_code.h"

#include <vector>

namespace kaltrin {

// Calls `visit` with every arrangement of the colours 0..colourCount-1 over
// `bands` bands, the first band changing fastest.
template <typename Visit>
void ForEveryArrangement(int bands, int colourCount, Visit visit)
{
    std::vector<int> colours(std::size_t(bands), 0);
    for (;;) {
        visit(colours);
        std::size_t i = 0;
        while (i < colours.size() && ++colours[i] == colourCount)
            colours[i++] = 0;
        if (i == colours.size())
            return;
    }
}

// Calls `visit` with every colour combination that is a valid code of `bands`
// by the window's table.
template <typename Visit>
void ForEveryValidCode(int bands, Visit visit)
{
    const auto roles = RolesOf(bands);
    ForEveryArrangement(bands, int(Colours.size()), [&](const std::vector<int> &colours) {
        for (std::size_t i = 0; i < colours.size(); ++i)
            if (!Offers(roles[i], colours[i]))
                return;
        visit(colours);
    });
}

} // namespace kaltrin
