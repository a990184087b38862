// Combination enumeration over whole full systems. Run by hand: build/numaris_bench
#include <benchmark/benchmark.h>

#include "core/state.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "systems/combinations.h"
#include "systems/state.h"

using namespace numaris;

namespace {

// Every row of k aus n, one call per row; the row sum keeps the loop from being optimised away.
int64_t walkAll(int16_t n, int16_t k, int64_t stepWidth) {
    core::state().RowWidth = k;
    core::state().BankNumberCount = 0;
    systems::State& s = systems::state();
    shell::state().StepWidth = stepWidth;
    s.CombinationStart = true;
    int64_t sum = 0;
    const auto& row = core::state().CurrentRow;
    do {
        systems::NextCombination(n);
        sum += row[1] + row[size_t(k)];
    } while (!s.CombinationsDone);
    return sum;
}

void BM_NextCombination_6aus49(benchmark::State& st) {
    test::TestPlatform tp;  // the walk's abort check reads the platform clock
    for (auto _ : st) benchmark::DoNotOptimize(walkAll(49, 6, 1));
    st.SetItemsProcessed(st.iterations() * 13983816);
}
BENCHMARK(BM_NextCombination_6aus49)->Unit(benchmark::kMillisecond);

void BM_NextCombination_6aus49_Step1000(benchmark::State& st) {
    test::TestPlatform tp;
    for (auto _ : st) benchmark::DoNotOptimize(walkAll(49, 6, 1000));
    st.SetItemsProcessed(st.iterations() * 13983816);
}
BENCHMARK(BM_NextCombination_6aus49_Step1000)->Unit(benchmark::kMillisecond);

}  // namespace
