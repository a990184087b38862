#pragma once
// The rank sum of a row in the preferred order: how preferred its numbers are together.
#include <cstdint>
#include <span>

namespace numaris::statistics {

// result = the sum over row(1..count) (1-based, CurrentRow style) of each number's position in
// PreferredOrder(1..HighestNumber), 1 = most preferred; a number not found there adds -1.
void SumPreferredRanks(std::span<const int16_t> row, int16_t& result, int16_t count);

}  // namespace numaris::statistics
