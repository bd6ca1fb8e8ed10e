// A band-count mode switch, in its order.
#include "mode_switch.h"

#include "evaluation_cycle.h"

namespace kaltrin_form {

void SwitchMode(BandMode mode, ModeSwitchSteps &window)
{
    const ModeColumn &column = ModeOf(mode);
    FourBands = column.fourBands;
    FiveBands = column.fiveBands;
    SixBands = column.sixBands;
    window.EnableFifthAndSixth(column.uses(5), column.uses(6));
    if (mode == BandMode::Four)
        window.FillFourBandLists();
    else
        window.FillFiveSixBandLists();
    window.ComboResetIndex();
    window.DrawColorLines();
}

} // namespace kaltrin_form
