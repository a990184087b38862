// The performance table of a selection system: row checks per second on one thread. Run by hand:
// build/numaris_bench --benchmark_filter=SelectionPerformance
#include <benchmark/benchmark.h>

#include <random>

#include "systems/performance_table.h"

using namespace numaris;

namespace {

// Books each counted row by its hit count, as the evaluator of a normal game or full system does;
// the table's own evaluators follow the play form.
class HitEvaluator final : public systems::PerformanceEvaluator {
  public:
    void begin(bool) override { counts_.fill(0); }
    void countRow(int32_t, uint64_t, uint64_t, int16_t signedHits, int16_t hits) override {
        ++counts_[size_t(hits + (signedHits < 0 ? 4 : 0)) % counts_.size()];
    }
    bool booksByHits() const override { return true; }
    void countRows(int16_t signedHits, int16_t hits, int32_t times) override {
        counts_[size_t(hits + (signedHits < 0 ? 4 : 0)) % counts_.size()] += times;
    }
    const systems::ClassCounts& finish() override { return counts_; }

  private:
    systems::ClassCounts counts_{};
};

// 20 selection numbers, `rows` random rows of 6, the newer rules (Zusatzzahl for every k).
void BM_SelectionPerformance20(benchmark::State& st) {
    std::mt19937_64 rng(5016);
    systems::PerformanceInput in;
    in.selectionCount = 20;
    in.zusatzCounts = [](int16_t) { return true; };
    for (int64_t r = 0; r < st.range(0); ++r) {
        uint64_t m = 0;
        while (__builtin_popcountll(m) < 6) m |= uint64_t(1) << (1 + rng() % 20);
        in.rows.push_back(m);
    }
    int64_t checks = 0;
    for (auto _ : st) {
        HitEvaluator ev;
        const auto run = systems::RunPerformanceTable(in, ev);
        checks += run.rowChecks;
        benchmark::DoNotOptimize(run.patternTotal);
    }
    st.SetItemsProcessed(checks);
}
BENCHMARK(BM_SelectionPerformance20)->Arg(38)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
