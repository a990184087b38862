// Loading the whole shipped history of Lotto am Samstag (since 1955) with both caches and the draw
// masks. Run by hand: build/bench_analyses --benchmark_filter=HistoryLoad
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/game.h"
#include "core/state.h"
#include "draws/caches.h"
#include "draws/history_files.h"
#include "draws/shipped_history.h"
#include "draws/state.h"
#include "shipped_lotto.h"
#include "support/test_platform.h"

using namespace numaris;

namespace {

// rebuild: the caches are made from the history files at every load, else read from the cache files.
void historyLoad(benchmark::State& st, bool rebuild) {
    test::TestPlatform tp;
    bench::enterShippedLotto();
    auto& d = draws::serviceState();
    double ms = 0;
    for (auto _ : st) {
        const auto t0 = std::chrono::steady_clock::now();
        draws::OpenHistoryFiles(0);
        d.ForceCacheRebuild = rebuild;
        draws::LoadHisCache();
        draws::LoadQuoCache();
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(d.DrawMasks.data());
    }
    st.counters["ms_per_load"] = ms / double(st.iterations());
    st.counters["draws"] = double(d.DrawMasks.size());
}

void BM_HistoryLoad(benchmark::State& st) {
    historyLoad(st, false);
}
void BM_HistoryLoadRebuild(benchmark::State& st) {
    historyLoad(st, true);
}
BENCHMARK(BM_HistoryLoad)->Name("HistoryLoad")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryLoadRebuild)->Name("HistoryLoad/rebuild")->Unit(benchmark::kMillisecond);

}  // namespace
