#pragma once
// What the number statistics pages compute before they are drawn or printed.
#include <cstdint>

namespace numaris::statistics {

struct ValueAxis {
    int32_t Minimum = 0, Maximum = 0, Step = 0, Ticks = 0;
};

// The graph's value axis for values from lowest to highest: steps of 5, 10, ... until the ticks fit
// (11 when the values change sign, else 10); an axis maximum of 10 or less has that many ticks.
ValueAxis ComputeValueAxis(int32_t lowest, int32_t highest);

}  // namespace numaris::statistics
