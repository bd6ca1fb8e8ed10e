// The lookup from a band name to its band picture, and the redraw of the six
// band slots from the stored band names.
#pragma once

#include "Kaltrin_Library_2.h"

#include <QByteArray>

#include <array>

// The twelve colour names by picture index 1..12, as Windows-1251 bytes: the
// colour table's names in its order (that of MultiplierColors). Index 0 is
// the empty name.
const std::array<QByteArray, 13> &ColorNameTable();

// The result of the last lookup: a picture index 1..12, or 0 for no picture.
extern int ColorIndex;

// Sets ColorIndex to the first index whose name equals `name` byte for byte,
// or to 0 when none does.
void FindColorIndex(const BandName &name);

class TForm1;

// Redraws the six band slots of `form` from its stored band names: each slot
// gets a copy of its colour's picture, or none. Hidden slots are redrawn too.
void DrawColorLines(TForm1 &form);
