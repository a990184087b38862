// Generation of ready systems: random rows without duplicates, the systematic walk and the sort of
// the rows into text order. Run by hand: build/numaris_bench --benchmark_filter=Generate
#include <benchmark/benchmark.h>

#include <random>

#include "platform/platform.h"
#include "systems/row_keys.h"

using namespace numaris;

namespace {

// Times random generation, the complete systematic walk and the text-order sort, all on rows of 6
// numbers from 49. The random rows come from a generator with a fixed starting seed, created anew
// in each benchmark function that needs one, so repeated runs work on the same sequence.
class BenchRandom : public platform::Random {
  public:
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }
    void seed(uint32_t s) override { gen_.seed(s); }

  private:
    std::mt19937 gen_{7};
};

void BM_GenerateRandom_100k_NoDuplicates(benchmark::State& st) {
    BenchRandom rng;
    for (auto _ : st) benchmark::DoNotOptimize(systems::randomRows(49, 6, {}, 100000, true, rng));
    st.SetItemsProcessed(st.iterations() * 100000);
}
BENCHMARK(BM_GenerateRandom_100k_NoDuplicates)->Unit(benchmark::kMillisecond);

void BM_GenerateSystematic_6aus49_Whole(benchmark::State& st) {
    // 13,983,816 is 49 over 6, the number of different rows, so the limit lets the walk reach its
    // end.
    for (auto _ : st) benchmark::DoNotOptimize(systems::systematicRows(49, 6, {}, 13983816));
    st.SetItemsProcessed(st.iterations() * 13983816);
}
BENCHMARK(BM_GenerateSystematic_6aus49_Whole)->Unit(benchmark::kMillisecond);

void BM_GenerateSort_1M(benchmark::State& st) {
    BenchRandom rng;
    const auto rows = systems::randomRows(49, 6, {}, 1000000, false, rng);
    for (auto _ : st) {
        // The sort changes its argument, so each pass needs a fresh unsorted copy. The copying is
        // part of the measured time.
        auto copy = rows;
        systems::sortRowsTextOrder(copy);
        benchmark::DoNotOptimize(copy.data());
    }
    st.SetItemsProcessed(st.iterations() * 1000000);
}
BENCHMARK(BM_GenerateSort_1M)->Unit(benchmark::kMillisecond);

}  // namespace
