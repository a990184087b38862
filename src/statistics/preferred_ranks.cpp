/*
 * Adds up the positions of a row's numbers in the preferred order, using a table from number to
 * position that is built anew on each call.
 */
#include "statistics/preferred_ranks.h"

#include <algorithm>
#include <array>

#include "core/state.h"
#include "statistics/analysis_state.h"

namespace numaris::statistics {

void SumPreferredRanks(std::span<const int16_t> row, int16_t& result, int16_t count) {
    const auto& order = analysisState().PreferredOrder;
    const int last = std::min<int>(core::state().HighestNumber, int(order.size()) - 1);
    // Position of each number, first occurrence winning, as the search from the front finds it.
    std::array<int16_t, 256> rank{};
    for (int p = last; p >= 1; --p) {
        const int16_t n = order[size_t(p)];
        if (n >= 0 && n < int16_t(rank.size())) rank[size_t(n)] = int16_t(p);
    }
    int32_t sum = 0;
    // Element 0 of the row is unused, so a span of 8 elements gives at most seven numbers.
    const int n = std::min<int>(count, int(row.size()) - 1);
    for (int i = 1; i <= n; ++i) {
        const int16_t v = row[size_t(i)];
        const int16_t r = v >= 0 && v < int16_t(rank.size()) ? rank[size_t(v)] : int16_t(0);
        // Position 0 means not found. With the order 7, 3, 9 the row 3, 7, 12 gives 2 + 1 - 1 = 2.
        sum += r > 0 ? r : -1;
    }
    result = int16_t(std::clamp<int32_t>(sum, -32768, 32767));
}

}  // namespace numaris::statistics
