#include "systems/win_table.h"

#include <algorithm>
#include <cstdlib>

#include "core/state.h"
#include "core/utilities.h"
#include "shell/state.h"
#include "systems/patterns.h"
#include "systems/state.h"

namespace numaris::systems {

namespace {

int64_t C(int a, int b) {
    return core::CalcCombinationsLong(static_cast<int16_t>(a), static_cast<int16_t>(b));
}

bool noZusatzClasses() {
    return core::state().PolandActive || core::state().SwissNewRulesEra;
}

}  // namespace

void CalcFullSystemClassCounts(int16_t n, int16_t hits, std::array<int32_t, 8>& classCounts) {
    const State& s = state();
    const int k = core::state().NumbersPerGame;
    const int m = std::abs(int(hits));
    const int z = s.SystemTableZusatzLevel;
    int cls = k - m + 1;
    if (!noZusatzClasses() && m < k - 1) cls = k - m + 2;
    if (core::state().SuperzahlActive) ++cls;
    classCounts.fill(0);
    auto put = [&](int c, int64_t v) {
        if (c >= 1 && c < int(classCounts.size())) classCounts[size_t(c)] = static_cast<int32_t>(v);
    };
    for (int j = m; j >= 3; --j) {
        const int64_t t = C(m, j) * C(n - m, k - j);
        int64_t zz = 0;
        if (j >= z && (j == 5 || j == z)) {
            if (hits < 0) {
                zz = C(m, j) * C(n - m - 1, k - j - 1);
                put(cls, zz);
            }
            ++cls;
        }
        put(cls, t - zz);
        ++cls;
    }
}

void BuildSystemWinTable(int16_t systemIndex) {
    core::State& c = core::state();
    State& s = state();
    if (!s.SystemPlayFlag) return;
    if (s.PatternPlayFlag) {
        const int16_t k = GetSystemTableIndex();
        c.SystemCount = s.PatternKindSizes[size_t(k)];
        // A system the kind does not have selects no block.
        if (systemIndex < 1 || systemIndex > c.SystemCount) return;
        s.PatternRowCount = s.SystemNumberTable[size_t(systemIndex)];
        s.PatternWidth = s.SystemSizeTable[size_t(systemIndex)];
        s.PatternOffset = s.PatternOffsets[size_t(systemIndex)][size_t(k)];
        return;
    }
    if (!s.FullSystemPlayFlag) return;

    // As in the play form: more full systems than the tables hold are not offered.
    c.SystemCount = std::clamp<int16_t>(c.FullSystemCount, 0, kMaxKindSystems);
    const int k = c.NumbersPerGame;
    bool superzahlLevels = false;
    if (noZusatzClasses()) {
        s.SystemTableClassCount = s.SystemTableHitLevels = static_cast<int16_t>(k - 2);
        s.SystemTableZusatzLevel = static_cast<int16_t>(k + 1);
    } else if (core::state().NewRulesEra && !c.AuswahlwetteGame) {
        s.SystemTableClassCount = 7;
        s.SystemTableHitLevels = 10;
        s.SystemTableZusatzLevel = 3;
        superzahlLevels = true;
    } else if (core::state().NewRulesEra) {
        s.SystemTableClassCount = 6;
        s.SystemTableHitLevels = 8;
        s.SystemTableZusatzLevel = 3;
    } else {
        s.SystemTableClassCount = 5;
        s.SystemTableHitLevels = 6;
        s.SystemTableZusatzLevel = 5;
    }
    for (auto& cls : s.SystemWinTable) cls.fill(0);
    const int classes = std::clamp<int>(s.SystemTableClassCount, 0, int(s.SystemWinTable.size()) - 1);
    const int levels = int(s.SystemWinTable[0].size()) - 1;

    const int16_t n = static_cast<int16_t>(k + systemIndex);
    int level = superzahlLevels ? 3 : 1;
    std::array<int32_t, 8> counts{};
    auto store = [&](int16_t hits) {
        CalcFullSystemClassCounts(n, hits, counts);
        if (level >= 1 && level <= levels)
            for (int cl = 1; cl <= classes; ++cl)
                s.SystemWinTable[size_t(cl)][size_t(level)] = counts[size_t(cl)];
        ++level;
    };
    for (int m = k; m >= 3; --m) {
        if (m >= s.SystemTableZusatzLevel) {
            store(static_cast<int16_t>(-m));
            store(static_cast<int16_t>(m));
        } else {
            store(static_cast<int16_t>(m));
        }
    }
    if (core::state().SuperzahlActive) {
        for (int lv : {1, 2}) {
            for (int cl = 3; cl <= classes; ++cl)
                s.SystemWinTable[size_t(cl)][size_t(lv)] = s.SystemWinTable[size_t(cl)][size_t(lv + 2)];
            s.SystemWinTable[1][size_t(lv)] = 1;
            s.SystemWinTable[2][size_t(lv)] = 0;
        }
    }
}

}  // namespace numaris::systems
