// Fuzz target: any bytes as the six band names, the three flags and the
// capacity of GetResistNominal. The library must leave the names as they
// were, write nothing past the capacity, and answer with a text it can
// produce (cut to the capacity).
#include "Kaltrin_Library_2.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Takes up to n bytes from the input; zeros when it runs out.
struct Input {
    const std::uint8_t *data;
    std::size_t size;
    void take(void *out, std::size_t n)
    {
        std::memset(out, 0, n);
        const std::size_t k = std::min(n, size);
        std::memcpy(out, data, k);
        data += k;
        size -= k;
    }
};

struct Guarded {
    BandName result;
    std::array<unsigned char, 32> guard;
};

bool Producible(const QString &text)
{
    static const QRegularExpression forms(
        QStringLiteral("^(Не выбрано количество полос"
                       "|(Не выбран|Недопустимый) цвет (первой|второй|третьей|четвёртой|пятой|шестой) полосы"
                       "|(0|[1-9][0-9]*)(,[0-9]*[1-9])? (Ом|кОм|МОм|ГОм) ±(10|5|1|2|0,5|0,25|0,1|0,05)%"
                       "(, ТКС ±(100|50|15|25|10|5|1) ppm/°C)?)$"));
    return forms.match(text).hasMatch();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Input in{data, size};
    // Each name in a heap block of exactly its length byte and the
    // characters it counts, so that a read past them is caught.
    std::array<std::vector<unsigned char>, 6> blocks;
    std::array<const BandName *, 6> names;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        unsigned char length;
        in.take(&length, 1);
        blocks[i].resize(1 + std::size_t(length));
        blocks[i][0] = length;
        in.take(blocks[i].data() + 1, length);
        names[i] = reinterpret_cast<const BandName *>(blocks[i].data());
    }
    std::array<std::uint32_t, 3> flags;
    in.take(flags.data(), sizeof flags);
    std::int32_t capacity;
    in.take(&capacity, sizeof capacity);

    const auto before = blocks;
    Guarded cut, whole;
    std::memset(&cut, 0xA5, sizeof cut);
    std::memset(&whole, 0xA5, sizeof whole);
    GetResistNominal(names[0], names[1], names[2], names[3], names[4], names[5], flags[0], flags[1], flags[2],
                     &cut.result, capacity);
    GetResistNominal(names[0], names[1], names[2], names[3], names[4], names[5], flags[0], flags[1], flags[2],
                     &whole.result, 255);

    if (before != blocks)
        std::abort();
    const int room = capacity < 0 ? 0 : capacity > 255 ? 255 : capacity;
    if (cut.result.length > room)
        std::abort();
    const auto *cutBytes = reinterpret_cast<const unsigned char *>(cut.result.text);
    for (int i = room; i < int(sizeof cut.result.text); ++i)
        if (cutBytes[i] != 0xA5)
            std::abort();
    for (unsigned char g : cut.guard)
        if (g != 0xA5)
            std::abort();
    const std::string_view full = BandNameText(whole.result);
    if (BandNameText(cut.result) != full.substr(0, std::min<std::size_t>(full.size(), std::size_t(room))))
        std::abort();
    QStringDecoder decode("windows-1251");
    if (!Producible(decode(QByteArrayView(full.data(), qsizetype(full.size())))))
        std::abort();
    return 0;
}
