#pragma once
// One slip of a print run, repeated until the person confirms it printed well.
#include <cstdint>

namespace numaris::printing {

// Prints or exports the current slip. printed (out): -1 when the slip was printed again or tried
// again, else 0; firstCall is cleared; firstOfRun -1 forces the insert prompt for this slip and is
// cleared. extraPlayed is not used.
void PrintSlipConfirmed(int16_t extraPlayed, int16_t& printed, int16_t& firstCall, int16_t& firstOfRun);

}  // namespace numaris::printing
