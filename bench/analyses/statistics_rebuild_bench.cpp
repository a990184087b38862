// Rebuilding both statistics records over the shipped history of Lotto am Samstag from the week of
// Sunday 06.01.1957 (the first after the gap of 1956) to the current week.
// Run by hand: build/bench_analyses --benchmark_filter=StatisticsRebuild
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/calendar.h"
#include "core/game.h"
#include "core/state.h"
#include "draws/history_files.h"
#include "draws/shipped_history.h"
#include "draws/state.h"
#include "runtime/record_file.h"
#include "shell/state.h"
#include "shipped_lotto.h"
#include "statistics/rebuild.h"
#include "statistics/store.h"
#include "support/test_platform.h"
#include "tickets/state.h"

using namespace numaris;

namespace {

void BM_StatisticsRebuild(benchmark::State& st) {
    test::TestPlatform tp;
    bench::openShippedLotto();
    const auto& d = draws::serviceState();
    const int32_t from = core::GetAbsWeek(57, d.HisFirstYear, 1);
    const int32_t to = d.HisLastIndex;
    double ms = 0;
    for (auto _ : st) {
        core::state().ContinueFlag = -1;
        shell::state().RunFirstIndex = from;
        shell::state().RunLastIndex = to;
        statistics::serviceState().AnalysisDrawCount = to - from + 1;
        const auto t0 = std::chrono::steady_clock::now();
        statistics::RecomputeStatistics(from, to, true, false);
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        tp.interaction().dropPending();
    }
    // Every week counted: no missing draw ended the loop early.
    int64_t drawn = 0;
    for (int n = 1; n <= 49; ++n) drawn += core::state().NumberFrequency[static_cast<size_t>(n)];
    st.counters["ms_per_rebuild"] = ms / double(st.iterations());
    st.counters["weeks_counted"] = double(drawn) / 6.0;
    st.counters["weeks"] = double(to - from + 1);
}
BENCHMARK(BM_StatisticsRebuild)->Name("StatisticsRebuild")->Unit(benchmark::kMillisecond);

}  // namespace
