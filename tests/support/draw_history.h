#pragma once
// A synthetic draw history in memory, as the draw cache holds it, for tests of the analyses that
// read DrawHistoryString.
#include <array>
#include <cstdint>
#include <vector>

namespace numaris::test {

// Six numbers and the Zusatzzahl of one draw.
using SyntheticDraw = std::array<uint8_t, 7>;

// The draws as DrawHistoryString holds them, one a week from week 1 of `firstYear`: sets the
// history's first week and index, its last index and its draw count.
void setDrawHistory(const std::vector<SyntheticDraw>& draws, int16_t firstYear = 125);

// `count` draws of seven different numbers out of 1..highest from a seeded generator; with
// sortSix the first six of each draw ascending.
std::vector<SyntheticDraw> seededDraws(int count, uint32_t seed, int highest = 49, bool sortSix = false);

}  // namespace numaris::test
