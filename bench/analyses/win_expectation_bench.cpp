// The win-expectation range pass of the filter back-test over a synthetic gap-free 6 aus 49
// history with payouts, as long as the shipped one (about 3,700 weeks), caches in memory only.
// Run by hand: build/bench_analyses --benchmark_filter=WinExpectation
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "core/calendar.h"
#include "core/game.h"
#include "core/state.h"
#include "draws/state.h"
#include "shell/state.h"
#include "statistics/analysis_state.h"
#include "statistics/store.h"
#include "statistics/win_expectation.h"
#include "support/game_setup.h"
#include "support/test_platform.h"

using namespace numaris;

namespace {

// Times the range pass over a history written straight into the draw state, without any files. The
// loop below appends seven numbers and seven payouts per week, and the indices, base year and base
// week are set to match, so week 1 of 55 has index 1. The modes and InitWinExpectation come before
// the rule-change weeks and the price are set, and the run range is restored before each timed
// pass.
void BM_WinExpectation(benchmark::State& st) {
    test::TestPlatform tp;
    test::enterCountry(10);
    core::SelectGameForm(1, 1);
    test::setCurrentWeek(126, 34);
    constexpr int kWeeks = 3700;
    auto& d = draws::serviceState();
    auto& c = core::state();
    d.HisFirstYear = d.QuoFirstYear = 55;
    d.HisFirstWeek = d.QuoFirstWeek = 1;
    d.HisFirstIndex = d.QuoFirstIndex = 1;
    d.HisLastIndex = d.QuoLastIndex = kWeeks;
    std::mt19937 rng(1955);
    for (int w = 0; w < kWeeks; ++w) {
        std::vector<int> pool(49);
        for (int i = 0; i < 49; ++i) pool[static_cast<size_t>(i)] = i + 1;
        std::shuffle(pool.begin(), pool.end(), rng);
        // Only the first six are sorted. The seventh, pool[6], stays where the shuffle put it as
        // the Zusatzzahl, and it differs from the six because the pool holds each number once.
        std::sort(pool.begin(), pool.begin() + 6);
        // One char per number and seven per week, with no separator: week w, counted from 0,
        // begins at 7 * w, so the third week begins at 14.
        for (int i = 0; i < 7; ++i) d.DrawHistoryString += char(pool[static_cast<size_t>(i)]);
        // A braced list is evaluated from left to right, so the seven random values are drawn in a
        // fixed order and the history repeats exactly.
        const int32_t payouts[7] = {int32_t(rng() % 100000000), int32_t(rng() % 20000000),
                                    int32_t(rng() % 1000000),   int32_t(rng() % 100000),
                                    int32_t(rng() % 5000),      int32_t(rng() % 1000),
                                    int32_t(rng() % 200)};
        d.PayoutHistory.insert(d.PayoutHistory.end(), payouts, payouts + 7);
    }
    c.IndexBaseYear = 55;
    c.IndexBaseWeek = 1;
    auto& sh = shell::state();
    sh.FilterTestMode = core::state().WinExpectationMode = core::state().PreferredCalcMode = true;
    statistics::InitWinExpectation();
    auto& a = statistics::analysisState();
    // Week 49 of 91 and week 27 of 81, counted from year 55. Both lie inside the 3,700 weeks, so
    // the pass covers draws on either side of each change.
    a.ClassChangeIndex = core::GetAbsWeek(91, 55, 49);
    a.PriceChangeIndex = core::GetAbsWeek(81, 55, 27);
    a.PriceAfterChange = rt::Currency::fromInt(1);
    // Taken from the filled vector, to which the loop has added 3,700 * 7 = 25,900 values.
    a.PayoutHistoryLast = static_cast<int32_t>(d.PayoutHistory.size());
    draws::serviceState().DrawSize = 7;
    double ms = 0;
    for (auto _ : st) {
        sh.RunFirstIndex = 1;
        sh.RunLastIndex = kWeeks;
        const auto t0 = std::chrono::steady_clock::now();
        statistics::CalcWinExpectationRange(-1);
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(c.NumberPool);
    }
    st.counters["ms_per_pass"] = ms / double(st.iterations());
    st.counters["draws"] = double(a.AnalysisHits);
    st.counters["high_numbers"] = double(a.HighGroupCount);
}
BENCHMARK(BM_WinExpectation)->Name("WinExpectation")->Unit(benchmark::kMillisecond);

}  // namespace
