// The page's own words for what the commands say about settings.
#include "page_wording.h"

#include "utf8.h"

namespace kaltrin_web {

extern const kaltrin_code::Wording PageWording = {
    [](int bands) { return "выберите «Полос»: " + std::to_string(bands); },
    [](const char *what) {
        return std::string(what) + " есть только в таблице IEC 60062:2016: выберите её в «Таблица»";
    },
    [](int bands) {
        return "0 Ом пишется одной чёрной полосой (перемычка), а не " + std::to_string(bands) +
               " полосами: выберите «Полос»: как принято";
    },
    "у 0 Ом (перемычки) нет допуска: выберите «Допуск»: как принято",
    "ТКС бывает только у шести полос: выберите «Полос»: 6 или «как принято»",
};

std::optional<std::string> RefusedField(std::string_view text, const char *field, const char *askFor)
{
    const auto tooLong = [&] {
        return "«" + std::string(field) + "» — не длиннее " + std::to_string(FieldCharacters) + " знаков";
    };
    if (text.size() > MostBytes)
        return tooLong();
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++characters) {
        const kaltrin::Utf8Char c = kaltrin::Utf8At(text, at);
        at += c.length == 0 ? 1 : c.length;
    }
    if (characters > FieldCharacters)
        return tooLong();
    bool blank = true;
    for (char c : text)
        blank = blank && (c == ' ' || c == '\t');
    if (blank)
        return std::string(askFor);
    return std::nullopt;
}

} // namespace kaltrin_web
