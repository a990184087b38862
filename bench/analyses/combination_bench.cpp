// The counting of the number-combination analysis for sizes 3, 4 and 5 over the shipped history of
// Lotto am Samstag from the week of Sunday 06.01.1957 to its end, with every frequency table kept.
// Run by hand: build/bench_analyses --benchmark_filter=CombinationCount
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/calendar.h"
#include "core/state.h"
#include "draws/caches.h"
#include "draws/state.h"
#include "shipped_lotto.h"
#include "statistics/combination_count.h"
#include "support/test_platform.h"

using namespace numaris;

namespace {

void BM_CombinationCount(benchmark::State& st) {
    test::TestPlatform tp;
    // The notice on the preferred order not computed yet.
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Vorzugszahlen"), 0);
    bench::openShippedLotto();
    tp.interaction().dropPending();
    draws::LoadHisCache();
    const auto& d = draws::serviceState();
    const int32_t from = core::GetAbsWeek(57, d.HisFirstYear, 1) - d.HisFirstIndex + 1;
    std::vector<uint64_t> draws;
    for (size_t i = size_t(std::max(from, 1)) - 1; i < d.DrawMasks.size(); ++i)
        draws.push_back(d.DrawMasks[i].Numbers);
    const int k = int(st.range(0));
    double ms = 0;
    statistics::CombinationRun run;
    for (auto _ : st) {
        const auto t0 = std::chrono::steady_clock::now();
        run = statistics::CountCombinations(draws, 6, k, 49, true);
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(run.Lines.data());
    }
    st.counters["ms_per_size"] = ms / double(st.iterations());
    st.counters["draws"] = double(draws.size());
    st.counters["combinations"] = double(run.Tested);
    st.counters["highest"] = double(run.Highest);
}
BENCHMARK(BM_CombinationCount)
    ->Name("CombinationCount")
    ->Arg(3)
    ->Arg(4)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
