/*
 * Packs rows of numbers into 64-bit masks, sorts and counts them, and generates random or evenly
 * spaced rows. Both generators cap their count with bankSystemRowCount where they must not run
 * past the full system. randomRows needs only its arguments and the generator, whereas
 * systematicRows drives NextCombination through the shared state and so must not be interleaved
 * with another combination sequence.
 */
#include "systems/row_keys.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "core/state.h"
#include "platform/platform.h"
#include "shell/state.h"
#include "systems/combinations.h"
#include "systems/state.h"

namespace numaris::systems {

// Numbers outside 1..63 are dropped and duplicates fall on the same bit, so the mask may hold
// fewer numbers than the span.
uint64_t rowMask(std::span<const int16_t> numbers) {
    uint64_t m = 0;
    for (int16_t v : numbers)
        if (v >= 1 && v <= 63) m |= uint64_t(1) << v;
    return m;
}

// m &= m - 1 clears the lowest set bit, which yields ascending order; numbers that no longer fit
// into out are left off.
int maskNumbers(uint64_t mask, std::span<int16_t> out) {
    int i = 0;
    for (uint64_t m = mask; m != 0 && size_t(i) < out.size(); m &= m - 1)
        out[size_t(i++)] = int16_t(std::countr_zero(m));
    return i;
}

void sortRowsTextOrder(std::vector<uint64_t>& masks) {
    // Sort the keys, not the masks through a comparator: one transform each way.
    for (auto& m : masks) m = textOrderKey(m);
    std::sort(masks.begin(), masks.end());
    for (auto& k : masks) {
        // ~key is the reversed mask; reverse it back.
        uint64_t r = ~k, m = 0;
        for (; r != 0; r &= r - 1) m |= uint64_t(1) << (63 - std::countr_zero(r));
        k = m;
    }
}

int64_t bankSystemRowCount(int n, int k, int banks) {
    const int nn = n - banks, kk = k - banks;
    if (banks < 0 || nn < 0 || kk < 0 || kk > nn) return 0;
    // By symmetry the smaller side suffices: n = 10, k = 4 with 2 banks is C(8, 2), computed as 7,
    // then 7 * 8 / 2 = 28.
    const int r = std::min(kk, nn - kk);
    // C(nn, r) by the product form; every intermediate is a binomial coefficient, so exact.
    int64_t c = 1;
    for (int i = 1; i <= r; ++i) {
        const int64_t f = nn - r + i;
        // Tested before multiplying, since signed overflow would be undefined.
        if (c > std::numeric_limits<int64_t>::max() / f) return std::numeric_limits<int64_t>::max();
        c = c * f / i;
    }
    return c;
}

uint64_t randomRowMask(int n, int k, std::span<const int16_t> banks, platform::Random& rng) {
    uint64_t m = rowMask(banks);
    int have = std::popcount(m);
    // With k > n the loop below could never find enough new numbers.
    if (n < 1 || n > 63 || k > n) return m;
    while (have < k) {
        const int v = int(rng.next() * n) + 1;
        const uint64_t bit = uint64_t(1) << std::clamp(v, 1, n);
        if (m & bit) continue;
        m |= bit;
        ++have;
    }
    return m;
}

std::vector<uint64_t> randomRows(int n, int k, std::span<const int16_t> banks, int64_t count,
                                 bool avoidDuplicates, platform::Random& rng) {
    std::vector<uint64_t> rows;
    if (count <= 0) return rows;
    // Without this cap the loop over `seen` would wait forever for a row that does not exist.
    if (avoidDuplicates) count = std::min(count, bankSystemRowCount(n, k, int(banks.size())));
    rows.reserve(size_t(count));
    if (!avoidDuplicates) {
        for (int64_t i = 0; i < count; ++i) rows.push_back(randomRowMask(n, k, banks, rng));
        return rows;
    }
    std::unordered_set<uint64_t> seen;
    seen.reserve(size_t(count) * 2);
    while (int64_t(rows.size()) < count) {
        const uint64_t m = randomRowMask(n, k, banks, rng);
        if (seen.insert(m).second) rows.push_back(m);
    }
    return rows;
}

std::vector<uint64_t> systematicRows(int n, int k, std::span<const int16_t> banks, int64_t count) {
    std::vector<uint64_t> rows;
    const int64_t full = bankSystemRowCount(n, k, int(banks.size()));
    count = std::min(count, full);
    if (count <= 0) return rows;
    auto& c = core::state();
    auto& y = state();
    // Only these two values are restored at the end; BankNumbers, StepWidth, CurrentRow and the
    // sequence flags stay changed.
    const int16_t savedWidth = c.RowWidth, savedBanks = core::state().BankNumberCount;
    c.RowWidth = int16_t(k);
    core::state().BankNumberCount = int16_t(banks.size());
    for (size_t i = 0; i < banks.size(); ++i) y.BankNumbers[i + 1] = banks[i];
    // With 28 full rows and 5 wanted the step is 5; count is at least 1 here, so the division is
    // defined.
    shell::state().StepWidth = full / count;
    y.CombinationStart = true;
    y.CombinationsDone = false;
    rows.reserve(size_t(count));
    // A view into CurrentRow, whose slot 0 is skipped, so it shows the new row after each
    // NextCombination call.
    const std::span<const int16_t> row(c.CurrentRow.data() + 1, size_t(k));
    while (int64_t(rows.size()) < count) {
        // The last wanted row ends the sequence with the full system's last combination.
        if (!y.CombinationStart) y.CombinationsDone = int64_t(rows.size()) + 1 == count;
        NextCombination(int16_t(n));
        rows.push_back(rowMask(row));
        // Also ends the loop if the sequence finishes early, so fewer than count rows may be
        // returned.
        if (y.CombinationsDone) break;
    }
    c.RowWidth = savedWidth;
    core::state().BankNumberCount = savedBanks;
    return rows;
}

}  // namespace numaris::systems
