// The distribution analysis in full mode (favourites, absentees and the gap record) over the shipped
// history of Lotto am Samstag from the week of Sunday 06.01.1957 to its end, in memory.
// Run by hand: build/bench_analyses --benchmark_filter=DistributionAnalysis
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/calendar.h"
#include "core/game.h"
#include "core/state.h"
#include "draws/caches.h"
#include "draws/history_files.h"
#include "draws/shipped_history.h"
#include "draws/state.h"
#include "runtime/record_file.h"
#include "shell/state.h"
#include "shipped_lotto.h"
#include "statistics/distribution.h"
#include "statistics/rebuild.h"
#include "statistics/store.h"
#include "support/test_platform.h"
#include "tickets/state.h"

using namespace numaris;

namespace {

void BM_DistributionAnalysis(benchmark::State& st) {
    test::TestPlatform tp;
    bench::openShippedLotto();
    draws::LoadHisCache();
    const auto& d = draws::serviceState();
    const int32_t from = core::GetAbsWeek(57, d.HisFirstYear, 1);
    // Statistics over the same weeks, so that the gap record fits them.
    shell::state().RunFirstIndex = from;
    shell::state().RunLastIndex = d.HisLastIndex;
    statistics::serviceState().AnalysisDrawCount = d.HisLastIndex - from + 1;
    statistics::RecomputeStatistics(from, d.HisLastIndex, true, false);
    tp.interaction().dropPending();
    statistics::serviceState().WithZusatzzahl = false;
    statistics::LoadDrawStatistics();
    const int32_t first = from - d.HisFirstIndex + 1;
    const int32_t last = d.HisLastIndex - d.HisFirstIndex + 1;
    double ms = 0;
    for (auto _ : st) {
        core::state().ContinueFlag = -1;
        const auto t0 = std::chrono::steady_clock::now();
        statistics::AnalyseHistoricDraws(first, last, true);
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(statistics::distributionState().Intervals.Cells.data());
    }
    st.counters["ms_per_analysis"] = ms / double(st.iterations());
    st.counters["draws"] = double(statistics::distributionState().DrawsAnalysed);
}
BENCHMARK(BM_DistributionAnalysis)->Name("DistributionAnalysis")->Unit(benchmark::kMillisecond);

}  // namespace
