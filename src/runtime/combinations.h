#pragma once
// The one binomial coefficient of the program: row counts of systems, draws and analyses.
#include <cstdint>

namespace numaris::rt {

// C(n, k) in exact integers; 0 outside 0 <= k <= n. Values beyond int64_t saturate at its largest
// value (every row count of a lottery of up to 66 numbers fits).
int64_t exactCombinations(int n, int k);

}  // namespace numaris::rt
