#pragma once
// The rejection counters of the generation filters: one per qualitative filter in caption order
// (1 interval sequence .. 17 absentees), from one filter preparation to the next; the correction
// report shows them.
#include <array>
#include <cstdint>

namespace numaris::statistics {

struct FilterRejections {
    std::array<uint32_t, 18> QualitativeRejections{};  // 1..17
};
FilterRejections& filterRejections();
void resetFilterRejections();

}  // namespace numaris::statistics
