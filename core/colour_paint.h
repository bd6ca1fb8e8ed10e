// How each colour of the code is painted where the program draws a band
// itself (the window's band pictures, made by the artwork tool, and the web
// page's resistor): one 0xRRGGBB for each colour, pink included, in the
// core's order of colours.
#pragma once

#include "colour_code.h"

#include <array>
#include <cstdint>

namespace kaltrin {

inline constexpr std::array<std::uint32_t, ColoursWith2016.size()> ColourPaints = [] {
    std::array<std::uint32_t, ColoursWith2016.size()> paint{};
    paint[colour::Silver] = 0xB2B6BC;
    paint[colour::Gold] = 0xC49A30;
    paint[colour::Black] = 0x181818;
    paint[colour::Brown] = 0x7A4218;
    paint[colour::Red] = 0xD41C1C;
    paint[colour::Orange] = 0xF48010;
    paint[colour::Yellow] = 0xF6D614;
    paint[colour::Green] = 0x1C9638;
    paint[colour::Blue] = 0x245CD6;
    paint[colour::Violet] = 0x8434B0;
    paint[colour::Grey] = 0x848484;
    paint[colour::White] = 0xF6F6F2;
    paint[colour::Pink] = 0xF29CB4;
    return paint;
}();

// Whether a colour is metal (silver, gold), which is drawn with a stronger
// highlight.
constexpr bool IsMetallic(int colour)
{
    return colour == colour::Silver || colour == colour::Gold;
}

} // namespace kaltrin
