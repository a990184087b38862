/*
 * Fills the draw cache with given draws and makes such draws from a seed, so that tests need no
 * history file; one index step is one week.
 */
#include "support/draw_history.h"

#include <algorithm>
#include <random>

#include "draws/state.h"

namespace numaris::test {

void setDrawHistory(const std::vector<SyntheticDraw>& draws, int16_t firstYear) {
    auto& d = draws::serviceState();
    d.DrawHistoryString.clear();
    for (const SyntheticDraw& w : draws)
        d.DrawHistoryString.append(reinterpret_cast<const char*>(w.data()), 7);
    d.HisFirstYear = firstYear;
    d.HisFirstWeek = 1;
    d.HisFirstIndex = 1;
    d.HisLastIndex = static_cast<int32_t>(draws.size());
    d.HisDrawCount = static_cast<int32_t>(draws.size());
}

std::vector<SyntheticDraw> seededDraws(int count, uint32_t seed, int highest, bool sortSix) {
    std::mt19937 rng(seed);
    std::vector<SyntheticDraw> v;
    for (int i = 0; i < count; ++i) {
        std::vector<uint8_t> pool(static_cast<size_t>(highest));
        for (int n = 0; n < highest; ++n) pool[static_cast<size_t>(n)] = static_cast<uint8_t>(n + 1);
        std::shuffle(pool.begin(), pool.end(), rng);
        SyntheticDraw w{};
        // The first seven of a shuffled pool are all different; `highest` must be at least 7.
        std::copy_n(pool.begin(), 7, w.begin());
        // Only the six are sorted; the Zusatzzahl stays last.
        if (sortSix) std::sort(w.begin(), w.begin() + 6);
        v.push_back(w);
    }
    return v;
}

}  // namespace numaris::test
