// The twelve colours as the window knows them: the name the selectors show
// (and the evaluator is handed, as Windows-1251 bytes), the band picture's
// file below the working directory (the form's), and the paint the artwork tool draws
// that picture with (the core's, which the web page paints with too). The
// names and their order, silver, gold, then black to white, come from the
// colour-code core; this file adds only what is the window's own, row by
// row in the core's order, each row keyed by the core's English name and
// checked against it when compiled. Row r of this 0-based table is picture
// index r + 1 and entry r of MultiplierColors.
#pragma once

#include "colour_code.h"
#include "colour_paint.h"

#include "band_pictures.h"
#include "utf8.h"

#include <QRgb>
#include <QStringView>

#include <array>
#include <string_view>

// A core name in UTF-16, converted when compiled (the names are Cyrillic and
// Latin letters: one UTF-16 unit a character; anything else fails to compile).
struct Utf16Name {
    std::array<char16_t, 24> text{};
    std::size_t size = 0;
};

constexpr Utf16Name ToUtf16(std::string_view utf8)
{
    Utf16Name out;
    for (std::size_t i = 0; i < utf8.size();) {
        const kaltrin::Utf8Char c = kaltrin::Utf8At(utf8, i);
        if (c.length == 0 || c.codePoint > 0xFFFF || out.size == out.text.size())
            throw "a colour name the window cannot hold";
        out.text[out.size++] = char16_t(c.codePoint);
        i += c.length;
    }
    return out;
}

inline constexpr std::array<Utf16Name, kaltrin::Colours.size()> ColourNames16 = [] {
    std::array<Utf16Name, kaltrin::Colours.size()> names{};
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = ToUtf16(kaltrin::Colours[i].name);
    return names;
}();

// The name of the colour in row `row`: capital first letter, "ё" kept, as
// the names are compared byte for byte.
constexpr QStringView ColourName(std::size_t row)
{
    return QStringView(ColourNames16[row].text.data(), qsizetype(ColourNames16[row].size));
}

struct ColourEntry {
    QStringView name;
    const char *pictureFile;
    QRgb paint;
    bool metallic;
};

inline constexpr std::array<ColourEntry, 12> ColourTable = [] {
    std::array<ColourEntry, 12> table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = {ColourName(i), kaltrin_form::BandPictures[i].file.data(),
                    QRgb(0xFF000000u | kaltrin::ColourPaints[i]), kaltrin::IsMetallic(int(i))};
    return table;
}();

// The row of the colour named `name` exactly, or -1.
constexpr int ColourRow(QStringView name)
{
    for (std::size_t row = 0; row < ColourTable.size(); ++row)
        if (ColourTable[row].name == name)
            return int(row);
    return -1;
}
