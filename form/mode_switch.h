// A band-count mode switch, step by step as every window runs it: the mode
// flags the library is called with, then what the window does at each step,
// which each toolkit draws in its own way. No evaluation runs; the stored
// band names are kept, so the slots redraw the colours of the last
// evaluation until the next pick.
#pragma once

#include "band_modes.h"

namespace kaltrin_form {

class ModeSwitchSteps {
public:
    // Enables the fifth and sixth selectors and shows their band slots, or
    // disables and hides them.
    virtual void EnableFifthAndSixth(bool fifth, bool sixth) = 0;
    // The third and fourth selectors' lists of four bands, or of five and
    // six; each also empties the result box.
    virtual void FillFourBandLists() = 0;
    virtual void FillFiveSixBandLists() = 0;
    // Every selector back to the prompt with nothing selected, the result
    // box emptied.
    virtual void ComboResetIndex() = 0;
    // The band slots redrawn from the stored band names.
    virtual void DrawColorLines() = 0;

protected:
    ~ModeSwitchSteps() = default;
};

void SwitchMode(BandMode mode, ModeSwitchSteps &window);

} // namespace kaltrin_form
