#pragma once
// The drawn numbers of the current week's draw record as the evaluation and the statistics take them.
#include <cstdint>

namespace numaris::draws {

// CurrentRow(1..count) = draw 1 (DrawA) or 2 (DrawB) of CurrentDrawWeek when the week has a draw
// (DrawPresent), and with SuperzahlActive DrawnSuperzahl(drawNumber) = the last digit of its
// Superzahl. A 0 is allowed only in the last place (a missing Zusatzzahl). Otherwise CurrentRow(0..
// count) is cleared and DrawnSuperzahl(drawNumber) = -1 (none); the result is then false.
bool LoadDrawNumbers(int16_t drawNumber, int16_t count);
// The same with DrawnNumberCount numbers.
bool LoadDrawNumbers(int16_t drawNumber);

}  // namespace numaris::draws
