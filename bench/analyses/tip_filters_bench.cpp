// The generation filters: the row tests per row, and the preparation over the whole 6 aus 49
// history as the back-test runs it once per week.
// Run by hand: build/bench_analyses --benchmark_filter=TipFilters
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

#include "core/calendar.h"
#include "core/game.h"
#include "core/state.h"
#include "draws/caches.h"
#include "draws/history_files.h"
#include "draws/shipped_history.h"
#include "draws/state.h"
#include "runtime/record_file.h"
#include "shell/state.h"
#include "statistics/filter_settings.h"
#include "statistics/rebuild.h"
#include "statistics/store.h"
#include "statistics/tip_filters.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "tickets/state.h"

using namespace numaris;

namespace {

// Measures the filters in two parts, the test of single rows and the preparation that has to come
// before it. This setup opens the history, recomputes the statistics over all of it and writes the
// filter settings by hand into the shared filter state. Both benchmarks then call PrepareFilters,
// one once before its loop and the other as the timed step.
void setUp(test::TestPlatform& tp) {
    draws::InstallShippedHistories();
    test::enterCountry(10);
    core::SelectGameForm(1, 1);
    core::state().RowWidth = 6;
    test::setCurrentWeek(126, 34);
    test::writePreferredOrder();
    rt::FileTable::instance().open(tickets::kParFileNo, test::dataPath("LO49PARS.GER"), 250);
    draws::OpenHistoryFiles(0);
    draws::LoadHisCache();
    const auto& d = draws::serviceState();
    // The run range, the draw count and the arguments of RecomputeStatistics must describe the
    // same weeks, here the whole history from its first index to its last.
    shell::state().RunFirstIndex = d.HisFirstIndex;
    shell::state().RunLastIndex = d.HisLastIndex;
    statistics::serviceState().AnalysisDrawCount = d.HisLastIndex - d.HisFirstIndex + 1;
    statistics::RecomputeStatistics(d.HisFirstIndex, d.HisLastIndex, true, false);
    tp.interaction().dropPending();
    auto& f = statistics::filterState();
    f.FilterFileValid = f.FilterSettingsLoaded = true;
    core::state().QualitativeFiltersOn = true;
    // QualitativeSwitch gives back a reference, so the assignment turns on the switch itself, for
    // boxes 1 to 17.
    for (int box = 1; box <= 17; ++box) statistics::QualitativeSwitch(box) = true;
    f.CorrectionLevel = 4;
    f.Record.SumBounds = {0, 199, 100, 0, 0};
    f.Record.EndDigitSumBounds = {0, 34, 20, 0, 0};
    for (auto* field :
         {&f.Record.EvenCount, &f.Record.LowCount, &f.Record.LowEndDigitCount, &f.Record.Distinct5Classes,
          &f.Record.Distinct8Classes, &f.Record.Distinct10Classes, &f.Record.EqualEndDigits,
          &f.Record.Mehrlinge, &f.Record.FavouritesCount, &f.Record.AbsenteesCount})
        *field = {0, 3, 2, 4, 1};
    // The back-test path: the interval table comes from the window, no question is asked.
    shell::state().FilterTestMode = true;
    core::state().GenerateMode = true;
}

void BM_TipFilterCheck(benchmark::State& st) {
    test::TestPlatform tp;
    setUp(tp);
    core::state().ContinueFlag = -1;
    // Prepared once outside the loop, so the measured time is that of the row tests alone.
    statistics::PrepareFilters(-1);
    std::mt19937 rng(3);
    // The rows are made in advance, so that drawing and sorting them does not count, and the fixed
    // seed gives the same rows in each run.
    std::vector<std::array<int16_t, 6>> rows(4096);
    for (auto& r : rows) {
        uint64_t used = 0;
        for (auto& v : r) {
            int L;
            // Draws again while the number is already in the row. Bit L of used stands for number
            // L: after a 5, bit 5 is set and a second 5 is refused. The shift binds tighter than
            // the &, so the test looks at that one bit.
            do L = static_cast<int>(rng() % 49) + 1;
            while (used >> L & 1u);
            used |= uint64_t{1} << L;
            v = static_cast<int16_t>(L);
        }
        std::sort(r.begin(), r.end());
    }
    auto& c = core::state();
    size_t i = 0;
    int64_t rejected = 0;
    for (auto _ : st) {
        // 4096 is a power of two, so the mask wraps the index: 4095 gives the last row, 4096 the
        // first again.
        const auto& r = rows[i++ & 4095];
        // The row goes to places 1 to 6 of CurrentRow; place 0 is left as it is.
        std::copy(r.begin(), r.end(), c.CurrentRow.begin() + 1);
        int16_t out = 0;
        statistics::CheckTipFilters(6, out);
        rejected += out;
    }
    benchmark::DoNotOptimize(rejected);
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_TipFilterCheck)->Name("TipFilters/CheckTipFilters");

void BM_FilterPreparation(benchmark::State& st) {
    test::TestPlatform tp;
    setUp(tp);
    double ms = 0;
    for (auto _ : st) {
        core::state().ContinueFlag = -1;
        const auto t0 = std::chrono::steady_clock::now();
        statistics::PrepareFilters(-1);
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(statistics::tipFilterState().CandidateMask);
    }
    st.counters["ms_per_preparation"] = ms / double(st.iterations());
    // Read after the loop, so it is the candidate count of the last preparation.
    st.counters["candidates"] = statistics::tipFilterState().IntervalCandidateCount;
}
BENCHMARK(BM_FilterPreparation)->Name("TipFilters/PrepareFilters")->Unit(benchmark::kMillisecond);

}  // namespace
