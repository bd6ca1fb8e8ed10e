// The redraw of the six band slots from the stored band names, through the
// lookup from a band name to its band picture (FindColorIndex, shared by
// every window).
#pragma once

#include "evaluation_cycle.h"

#include <QByteArray>

#include <array>

// The twelve colour names by picture index 1..12, as Windows-1251 bytes
// (those FindColorIndex compares with), in the colour table's order (that of
// MultiplierColors). Index 0 is the empty name.
const std::array<QByteArray, 13> &ColorNameTable();

class TForm1;

// Redraws the six band slots of `form` from its stored band names: each slot
// gets a copy of its colour's picture, or none. Hidden slots are redrawn too.
void DrawColorLines(TForm1 &form);
