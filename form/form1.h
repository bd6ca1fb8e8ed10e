// The main window, Form1, as data: every control with its name, kind,
// parent, place and size at 96 DPI, caption, font, list and start state, in
// the order the window owns them (the order they are made in, which is also
// the order they lie over each other and the Tab order of those that take
// the focus), and its menu. No toolkit here: each front end builds its
// window from this table and only draws and forwards events.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace kaltrin_form {

enum class Kind {
    Panel,       // a panel with a raised one-pixel bevel
    Label,       // a caption
    RadioButton, // a band-count button
    Selector,    // a colour selector: an editable field with a drop-down list
    Picture,     // the resistor picture
    BandSlot,    // a band's picture, unscaled from its top-left corner, clipped
    Memo,        // the result box: read-only, centred, wrapped, no scroll bars
};

// Which colours a selector offers when the window opens.
enum class List { None, FirstDigit, Digit, Multiplier, Tolerance, TempCoef };

struct Rect {
    int left = 0, top = 0, width = 0, height = 0; // width and height 0: sized to the caption
};

// The fonts the forms use, in pixel heights: the main window has one face,
// the About dialog a serif one besides.
inline constexpr char FontFace[] = "MS Sans Serif";
inline constexpr char SerifFace[] = "Times New Roman CYR";
inline constexpr int WindowFontPixels = 11;

struct Control {
    std::string_view name;
    Kind kind;
    std::string_view parent; // empty: the window's client area
    Rect place;              // relative to the parent
    std::string_view caption = {};
    int fontPixels = WindowFontPixels;
    List list = List::None;
    bool enabled = true;
    bool visible = true;
    bool checked = false;
    std::string_view namedBy = {}; // the caption whose text names it for a screen reader
    std::string_view hint = {};    // shown under the mouse
};

struct Form {
    std::string_view name;
    std::string_view caption;
    int clientWidth, clientHeight;
    std::string_view menu; // the menu bar's name, or empty
};

inline constexpr Form Form1{"Form1", "Kaltrin", 632, 341, "MainMenu1"};

inline constexpr std::array<Control, 31> Form1Controls = {{
    // The band-count buttons' panel is their group, named by its caption.
    {"Panel1", Kind::Panel, "", {0, 0, 632, 57}, {}, WindowFontPixels, List::None, true, true, false, "Label1"},
    {"Label1", Kind::Label, "Panel1", {224, 8, 177, 16}, "Количество цветных полос", 13},
    {"rb1", Kind::RadioButton, "Panel1", {8, 32, 73, 17}, "Четыре", 13, List::None, true, true, true},
    {"rb2", Kind::RadioButton, "Panel1", {288, 32, 57, 17}, "Пять", 13},
    {"rb3", Kind::RadioButton, "Panel1", {560, 32, 65, 17}, "Шесть", 13},

    {"Panel2", Kind::Panel, "", {0, 57, 632, 88}},
    {"Label3", Kind::Label, "Panel2", {272, 8, 82, 16}, "Цвета полос", 13},
    {"Label4", Kind::Label, "Panel2", {8, 40}, "Первая полоса"},
    {"Label5", Kind::Label, "Panel2", {112, 40}, "Вторая полоса"},
    {"Label6", Kind::Label, "Panel2", {216, 40}, "Третья полоса"},
    {"Label7", Kind::Label, "Panel2", {320, 40}, "Четвёртая полоса"},
    {"Label8", Kind::Label, "Panel2", {424, 40}, "Пятая полоса"},
    {"Label9", Kind::Label, "Panel2", {528, 40}, "Шестая полоса"},
    // The selectors in the order the window owns them.
    {"cb1",
     Kind::Selector,
     "Panel2",
     {8, 56, 97, 21},
     {},
     WindowFontPixels,
     List::FirstDigit,
     true,
     true,
     false,
     "Label4"},
    {"cb3",
     Kind::Selector,
     "Panel2",
     {216, 56, 97, 21},
     {},
     WindowFontPixels,
     List::Multiplier,
     true,
     true,
     false,
     "Label6"},
    {"cb2",
     Kind::Selector,
     "Panel2",
     {112, 56, 97, 21},
     {},
     WindowFontPixels,
     List::Digit,
     true,
     true,
     false,
     "Label5"},
    {"cb6",
     Kind::Selector,
     "Panel2",
     {528, 56, 97, 21},
     {},
     WindowFontPixels,
     List::TempCoef,
     false,
     true,
     false,
     "Label9"},
    {"cb5",
     Kind::Selector,
     "Panel2",
     {424, 56, 97, 21},
     {},
     WindowFontPixels,
     List::Tolerance,
     false,
     true,
     false,
     "Label8"},
    {"cb4",
     Kind::Selector,
     "Panel2",
     {320, 56, 97, 21},
     {},
     WindowFontPixels,
     List::Tolerance,
     true,
     true,
     false,
     "Label7"},

    {"Panel3", Kind::Panel, "", {0, 145, 632, 120}},
    {"Image1",
     Kind::Picture,
     "Panel3",
     {80, 8, 471, 103},
     "Резистор с выбранными полосами",
     WindowFontPixels,
     List::None,
     true,
     true,
     false,
     {},
     "Вот так он выглядит"},
    // The slots come after the picture, so they lie over it.
    {"clLine1", Kind::BandSlot, "Panel3", {224, 27, 13, 62}},
    {"clLine2", Kind::BandSlot, "Panel3", {264, 35, 16, 46}},
    {"clLine3", Kind::BandSlot, "Panel3", {296, 35, 16, 46}},
    {"clLine4", Kind::BandSlot, "Panel3", {328, 35, 16, 46}},
    {"clline5", Kind::BandSlot, "Panel3", {360, 35, 16, 46}, {}, WindowFontPixels, List::None, true, false},
    {"clLine6", Kind::BandSlot, "Panel3", {400, 27, 13, 62}, {}, WindowFontPixels, List::None, true, false},

    {"Panel4", Kind::Panel, "", {0, 265, 632, 72}},
    {"Label2", Kind::Label, "Panel4", {280, 3, 70, 16}, "Результат", 13},
    {"Panel5", Kind::Panel, "Panel4", {1, 24, 630, 47}},
    {"mm1", Kind::Memo, "Panel5", {0, 0, 630, 47}, {}, 32, List::None, true, true, false, "Label2"},
}};

struct MenuItem {
    std::string_view name;
    std::string_view caption;
};

inline constexpr std::array<MenuItem, 2> Form1Menu = {{
    {"N1", "Дополнительная информация "},
    {"N3", "О программе"},
}};

// The row of the control named `name`, or nothing.
constexpr std::optional<std::size_t> RowOf(std::string_view name)
{
    for (std::size_t row = 0; row < Form1Controls.size(); ++row)
        if (Form1Controls[row].name == name)
            return row;
    return std::nullopt;
}

// Whether a control takes the focus with Tab: the band-count buttons (of
// which only the checked one is a Tab stop), the selectors and the result
// box, in the table's order.
constexpr bool TakesFocus(Kind kind)
{
    return kind == Kind::RadioButton || kind == Kind::Selector || kind == Kind::Memo;
}

// The table holds together: names once, every parent made before its
// children, captions that name controls made before them.
constexpr bool Consistent()
{
    for (std::size_t row = 0; row < Form1Controls.size(); ++row) {
        const Control &c = Form1Controls[row];
        if (RowOf(c.name) != row)
            return false;
        if (!c.parent.empty() &&
            !(RowOf(c.parent) && *RowOf(c.parent) < row && Form1Controls[*RowOf(c.parent)].kind == Kind::Panel))
            return false;
        if (!c.namedBy.empty() && !(RowOf(c.namedBy) && Form1Controls[*RowOf(c.namedBy)].kind == Kind::Label))
            return false;
    }
    return true;
}
static_assert(Consistent(), "Form1's table holds together");

} // namespace kaltrin_form
