#pragma once
// The print menu: generated and standard games go through the ticket run controller, blank slips
// and own systems through their own slip run.
#include <cstdint>

namespace numaris::printing {

// index: the item of "DruckenSub" (0 generated games, 1 standard games, 2 blank slips, 3 own systems).
void DoPrintMenu(int16_t index);
// The slip run of blank slips and own systems.
void PrintOwnSystemSlips();

}  // namespace numaris::printing
