// One 40-line screen page of the synthetic listing written and shown (its wait ends at once: no
// one is there to page on). Run by hand: build/numaris_bench --benchmark_filter=Listing
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/state.h"
#include "shell/reset_all.h"
#include "shell/state.h"
#include "support/synthetic_listing.h"

using namespace numaris;

namespace {

void BM_ListingPage40Lines(benchmark::State& st) {
    resetAllState();
    test::openListingWindow(QStringLiteral("Testliste"));
    double ms = 0;
    for (auto _ : st) {
        core::state().ContinueFlag = -1;
        core::state().ScreenOutput = true;
        test::SyntheticListing l;
        l.count = 40;
        l.pageLines = 40;
        const auto t0 = std::chrono::steady_clock::now();
        test::runSyntheticListing(l);
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(l.screenEntries);
    }
    st.counters["ms_per_page"] = ms / double(st.iterations());
    resetAllState();
}
BENCHMARK(BM_ListingPage40Lines)->Unit(benchmark::kMillisecond);

}  // namespace
