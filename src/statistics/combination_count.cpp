/*
 * Tallies the k-subsets of all draws in a hash map and then walks the combinations to find the
 * leaders and, on request, sort them into tables by frequency. The walk takes the shorter of two
 * routes: through the subsets of the draws, or through every combination of the number range. Both
 * use forEachSubset with the same visitor, so progress, abort and recording behave alike.
 */
#include "statistics/combination_count.h"

#include <algorithm>
#include <bit>
#include <unordered_map>
#include <unordered_set>

#include "runtime/combinations.h"

namespace numaris::statistics {

namespace {

// Calls f(mask) for every k-subset of `numbers` (ascending) in lexicographic order.
template <typename F>
bool forEachSubset(const int16_t* numbers, int m, int k, F&& f) {
    // A draw with fewer than k numbers has no subsets; that counts as a completed walk, not as a
    // stop.
    if (k < 1 || k > m) return true;
    int idx[64];
    for (int i = 0; i < k; ++i) idx[i] = i;
    for (;;) {
        uint64_t mask = 0;
        for (int i = 0; i < k; ++i) mask |= uint64_t{1} << numbers[idx[i]];
        if (!f(mask)) return false;
        // Finds the rightmost index that can still move. With m = 5 and k = 3, indexes 0,3,4 have
        // the last two at their limit, so the first moves and the rest follow: 1,2,3.
        int p = k - 1;
        while (p >= 0 && idx[p] == m - k + p) --p;
        if (p < 0) return true;
        ++idx[p];
        for (int q = p + 1; q < k; ++q) idx[q] = idx[q - 1] + 1;
    }
}

int bitsOf(uint64_t mask, int16_t* out) {
    int m = 0;
    while (mask) {
        out[m++] = static_cast<int16_t>(std::countr_zero(mask));
        mask &= mask - 1;
    }
    return m;
}

}  // namespace

std::vector<int16_t> combinationNumbers(uint64_t mask) {
    int16_t buf[64];
    const int m = bitsOf(mask, buf);
    return {buf, buf + m};
}

QString combinationText(uint64_t mask) {
    QString t;
    for (int16_t v : combinationNumbers(mask)) {
        if (!t.isEmpty()) t += QLatin1Char(',');
        t += QString::number(v).rightJustified(2);
    }
    return t;
}

int64_t CombinationTotal(const std::vector<uint64_t>& draws, int n, int k, int highest, bool* drawDriven) {
    highest = std::clamp(highest, 0, 63);
    // Keeps bits 1 to highest; the case of 63 is separate because a shift by 64 is undefined.
    const uint64_t valid = highest >= 63 ? ~uint64_t{1} : ((uint64_t{1} << (highest + 1)) - 2);
    int64_t real = 0;
    for (uint64_t d : draws) real += (d & valid) != 0;
    // For 49 numbers and k = 3 there are 18,424 combinations, against 20 per draw of six: 100
    // draws give 2,000 and take the draw route, 1,000 draws give 20,000 and do not.
    const int64_t a = rt::exactCombinations(highest, k), b = rt::exactCombinations(n, k) * real;
    if (drawDriven) *drawDriven = b < a;
    return b < a ? b : a;
}

CombinationRun CountCombinations(const std::vector<uint64_t>& draws, int n, int k, int highest, bool tables,
                                 const std::function<bool(const CombinationRun&)>& progress) {
    CombinationRun run;
    highest = std::clamp(highest, 0, 63);
    const uint64_t valid = highest >= 63 ? ~uint64_t{1} : ((uint64_t{1} << (highest + 1)) - 2);
    std::vector<uint64_t> real;
    real.reserve(draws.size());
    for (uint64_t d : draws)
        if ((d & valid) != 0) real.push_back(d & valid);
    const int64_t a = rt::exactCombinations(highest, k);
    const int64_t b = rt::exactCombinations(n, k) * int64_t(real.size());
    run.DrawDriven = b < a;
    run.Total = run.DrawDriven ? b : a;
    if (k < 1 || k > highest) return run;

    // Each draw's subsets counted once: the frequency of every combination that occurs.
    std::unordered_map<uint64_t, int32_t> count;
    count.reserve(size_t(std::min<int64_t>(b, 1 << 24)) + 16);
    int16_t buf[64];
    for (uint64_t d : real) {
        const int m = bitsOf(d, buf);
        forEachSubset(buf, m, k, [&](uint64_t c) {
            ++count[c];
            return true;
        });
    }
    auto frequency = [&](uint64_t c) {
        const auto it = count.find(c);
        return it == count.end() ? 0 : it->second;
    };

    std::unordered_set<uint64_t> recorded, listed;
    auto visit = [&](uint64_t c) {
        ++run.Tested;
        const int32_t f = frequency(c);
        if (tables) {
            if (size_t(f) >= run.Tables.size()) run.Tables.resize(size_t(f) + 1);
            // On the draw route a combination comes up once per draw containing it, and listed
            // keeps it from entering its table twice.
            if (!run.DrawDriven || listed.insert(c).second) run.Tables[size_t(f)].push_back(c);
        }
        // Ties count too, so visited frequencies 2, 1, 2, 3, 2 record 2, 2 and 3, and Leader is
        // the latest of equals.
        if (f >= run.Highest) {
            run.Highest = f;
            run.Leader = c;
            if (f >= 2 && recorded.insert(c).second) run.Lines.emplace_back(c, f);
        }
        if (progress && run.Tested % 100 == 0 && !progress(run)) {
            run.Aborted = true;
            return false;
        }
        return true;
    };
    if (run.DrawDriven) {
        for (uint64_t d : real) {
            const int m = bitsOf(d, buf);
            if (!forEachSubset(buf, m, k, visit)) break;
        }
        // Draw order is not list order, so the tables are sorted, also after an abort.
        for (auto& t : run.Tables) std::sort(t.begin(), t.end(), combinationBefore);
    } else {
        for (int i = 0; i < highest; ++i) buf[i] = static_cast<int16_t>(i + 1);
        forEachSubset(buf, highest, k, visit);
    }
    if (tables && run.Tables.size() < size_t(run.Highest) + 1) run.Tables.resize(size_t(run.Highest) + 1);
    return run;
}

}  // namespace numaris::statistics
