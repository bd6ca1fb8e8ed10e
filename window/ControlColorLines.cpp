// Band-name lookup and band-slot redraw.
#include "ControlColorLines.h"

#include "colour_table.h"
#include "cp1251.h"

#include "kaltrin_unit.h"

#include <QLabel>

#include <string_view>

int ColorIndex = 0;

const std::array<QByteArray, 13> &ColorNameTable()
{
    static const std::array<QByteArray, 13> table = [] {
        std::array<QByteArray, 13> names;
        for (std::size_t i = 0; i < ColourTable.size(); ++i)
            names[i + 1] = ToCp1251(ColourTable[i].name);
        return names;
    }();
    return table;
}

void FindColorIndex(const BandName &name)
{
    const std::string_view wanted = BandNameText(name);
    const auto &table = ColorNameTable();
    for (int i = 1; i <= 12; ++i) {
        if (wanted == std::string_view(table[i].constData(), table[i].size())) {
            ColorIndex = i;
            return;
        }
    }
    ColorIndex = 0;
}

void DrawColorLines(TForm1 &form)
{
    // A screen reader reads the painted colours, in band order, from the
    // picture's description, and each slot by its name.
    QStringList painted;
    const auto bandSlots = form.BandSlots();
    for (int k = 1; k <= 6; ++k) {
        FindColorIndex(form.BandNames[k]);
        QLabel *slot = bandSlots[std::size_t(k - 1)];
        if (ColorIndex >= 1 && ColorIndex <= 12) {
            slot->setPixmap(form.ColorBitmaps[std::size_t(ColorIndex)]);
            const QString name = ColourName(std::size_t(ColorIndex - 1)).toString();
            painted << name;
            slot->setAccessibleName(QStringLiteral("Полоса %1: %2").arg(k).arg(name));
        } else {
            slot->clear();
            slot->setAccessibleName(QStringLiteral("Полоса %1: без цвета").arg(k));
        }
    }
    form.Image1->setAccessibleDescription(painted.isEmpty() ? QStringLiteral("Полосы не выбраны")
                                                            : painted.join(QStringLiteral(", ")));
}
