// The counts of one page of the performance table of the full systems, for a small and the largest
// system of 6 aus 49: closed form, so both cost the same. Run by hand: build/numaris_bench
#include <benchmark/benchmark.h>

#include "core/state.h"
#include "shell/performance_table.h"
#include "shell/state.h"

using namespace numaris;

namespace {

void BM_TipsPerClassPage(benchmark::State& st) {
    core::State& c = core::state();
    c.HighestNumber = 49;
    c.GameFormNumbers = c.NumbersPerGame = 6;
    c.DrawnNumberCount = 7;
    shell::state().ZusatzzahlClasses = true;
    c.RowWidth = static_cast<int16_t>(st.range(0));
    rt::Currency wins;
    for (auto _ : st) {
        shell::GetTipsPerClass(wins);
        benchmark::DoNotOptimize(wins);
    }
    // The time of one page (shown in seconds with its prefix, so 1.4u is 0.0014 ms).
    st.counters["per_page"] = benchmark::Counter(double(st.iterations()),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TipsPerClassPage)->Arg(7)->Arg(24)->Arg(49);

}  // namespace
