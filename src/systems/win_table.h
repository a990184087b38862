#pragma once
// Prepares the current system before its rows are evaluated: the block of a built-in system, or the
// win table of a full system (rows per win class at every hit level).
#include <array>
#include <cstdint>

namespace numaris::systems {

// Does nothing unless a system play form is active.
void BuildSystemWinTable(int16_t systemIndex);
// Rows of the full system of n numbers per win class (1..7) with |hits| correct numbers among them;
// hits negative: the Zusatzzahl is one of the system's other numbers. Index 0 is unused.
void CalcFullSystemClassCounts(int16_t n, int16_t hits, std::array<int32_t, 8>& classCounts);

}  // namespace numaris::systems
