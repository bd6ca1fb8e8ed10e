// The band-slot redraw, and the Windows-1251 names the lookup compares.
#include "ControlColorLines.h"

#include "colour_table.h"

#include "kaltrin_unit.h"

#include <QLabel>

#include <string_view>

const std::array<QByteArray, 13> &ColorNameTable()
{
    static const std::array<QByteArray, 13> table = [] {
        std::array<QByteArray, 13> names;
        for (std::size_t i = 0; i < names.size(); ++i)
            names[i] = QByteArray::fromStdString(ColorNameBytes()[i]);
        return names;
    }();
    return table;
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
