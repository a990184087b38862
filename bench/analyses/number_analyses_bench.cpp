// The counting passes of the partner-number analysis (5004) and of the Mehrling analysis (5005) over
// the shipped history of Lotto am Samstag from the week of 06.01.1957 to its end, the Zusatzzahl
// counted; listing and storing excluded.
// Run by hand: build/bench_analyses --benchmark_filter='PartnerAnalysis|MehrlingAnalysis'
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/calendar.h"
#include "core/state.h"
#include "draws/state.h"
#include "shell/state.h"
#include "shipped_lotto.h"
#include "statistics/analysis_state.h"
#include "statistics/mehrling_analysis.h"
#include "statistics/number_analysis.h"
#include "statistics/store.h"
#include "support/test_platform.h"

using namespace numaris;

namespace {

// Measures the counting pass that both analyses share, with the partner flag choosing which of
// them is set up. The mode flags, the Zusatzzahl setting and, for the Mehrling case, its choice
// and hooks are put into the shared service states once. Each iteration then restores the run
// range, empties the pair counts and times CountAnalysisRange alone.
void countPasses(benchmark::State& st, bool partner) {
    test::TestPlatform tp;
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("korrumpiert"), 0);
    bench::openShippedLotto();
    tp.interaction().dropPending();
    const auto& d = draws::serviceState();
    auto& sh = shell::state();
    auto& n = statistics::numberAnalysisState();
    const int32_t from = core::GetAbsWeek(57, d.HisFirstYear, 1);
    const int32_t to = d.HisLastIndex;
    // Exactly one of the two modes is on: the partner flag sets the first pair of fields, its
    // negation the other.
    core::state().PartnerAnalysisMode = n.PartnerRun = partner;
    core::state().MultipleAnalysisMode = !partner;
    statistics::serviceState().WithZusatzzahl = true;
    // Seven numbers per draw, the six drawn and the Zusatzzahl, in step with WithZusatzzahl above.
    draws::serviceState().DrawSize = 7;
    if (!partner) {
        n.AnalysisVariant = 1;  // all lengths
        n.ShowMehrlingGroups = true;
        n.ShowMehrlingDetails = false;
        // Called after the variant and the two display fields are set, since the choice is made
        // from the state and takes no arguments.
        statistics::SetMehrlingChoice();
        statistics::InstallMehrlingHooks(true);
    }
    double ms = 0;
    for (auto _ : st) {
        core::state().ContinueFlag = -1;
        // Set again for each pass, so that it starts from the same weeks whatever the pass before
        // left in the shared state.
        sh.RunFirstIndex = from;
        sh.RunLastIndex = to;
        statistics::analysisState().PairCounts = {};
        // Starts the Mehrling pass before the clock is read, so its preparation is not part of
        // ms_per_pass.
        if (!partner) statistics::StartMehrlingPass();
        const auto t0 = std::chrono::steady_clock::now();
        statistics::CountAnalysisRange(0, false);
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(statistics::analysisState().PairCounts);
    }
    st.counters["ms_per_pass"] = ms / double(st.iterations());
    // Both ends count: weeks 105 to 110 would give 6.
    st.counters["weeks"] = double(to - from + 1);
    st.counters["hits"] = double(statistics::analysisState().AnalysisHits);
}

void BM_PartnerAnalysis(benchmark::State& st) {
    countPasses(st, true);
}
void BM_MehrlingAnalysis(benchmark::State& st) {
    countPasses(st, false);
}
BENCHMARK(BM_PartnerAnalysis)->Name("PartnerAnalysis")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MehrlingAnalysis)->Name("MehrlingAnalysis")->Unit(benchmark::kMillisecond);

}  // namespace
