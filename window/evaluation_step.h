// The evaluation step as the Qt window calls it: its selectors' texts, as
// Windows-1251 bytes, handed to the evaluation cycle every window shares.
#pragma once

#include "evaluation_cycle.h"

#include <QByteArray>

#include <array>

// Six Windows-1251 band texts in band order, positions 1..6 at indexes 0..5.
using BandTexts = std::array<QByteArray, 6>;

// Empties NominalText, stores the texts into BandNames (each cut to 255
// bytes) and calls GetResistNominal with them, the mode flags and NominalText.
void Evaluate(BandNameArray &BandNames, const BandTexts &texts);
