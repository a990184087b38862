// The tip generation and the test of rows against a synthetic 6 aus 49 history of the shipped length
// (3,699 weekly draws from week 1 of 1957, held as the draw cache holds it): one row tested for an
// earlier hit of all six numbers, all 14 games of a ticket with their historical wins counted, and a
// ticket of 12 games generated without the history test. Run by hand: build/bench_evaluation
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "core/game.h"
#include "core/state.h"
#include "draws/draw_masks.h"
#include "draws/state.h"
#include "generation/historical_test.h"
#include "generation/state.h"
#include "generation/tip_generation.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "systems/state.h"

using namespace numaris;

namespace {

constexpr int kWeeks = 3699;

void history() {
    auto& c = core::state();
    auto& d = draws::serviceState();
    std::mt19937 rng(1957);
    std::vector<uint8_t> all(49);
    d.DrawHistoryString.clear();
    d.DrawMasks.clear();
    for (int w = 0; w < kWeeks; ++w) {
        std::iota(all.begin(), all.end(), uint8_t(1));
        std::shuffle(all.begin(), all.end(), rng);
        d.DrawHistoryString.append(reinterpret_cast<const char*>(all.data()), 7);
        d.DrawMasks.push_back(draws::drawMaskOf(all.data(), 7, 6, 49, 0));
    }
    c.IndexBaseYear = d.HisFirstYear = 57;
    d.HisFirstWeek = d.HisFirstIndex = 1;
    d.HisRecordOffset = 2;
    d.HisLastIndex = kWeeks;
    shell::state().RunFirstIndex = 1;
    shell::state().RunLastIndex = kWeeks;
}

void setUp(test::TestPlatform&) {
    test::enterCountry(10);
    core::SelectGameForm(1, 1);
    test::setCurrentWeek(126, 20);
    auto& c = core::state();
    c.NumbersPerTip = c.RowWidth = 6;
    c.TicketRows.assign(50, {});
    c.UsePreferredNumbers = false;
    history();
}

// One row, rejected only by a draw of all six: every draw of the history is tested.
void BM_RowTestOverHistory(benchmark::State& st) {
    test::TestPlatform tp;
    setUp(tp);
    auto& c = core::state();
    c.GamesPerTicket = 1;
    core::state().CompareThreshold = 6;
    systems::state().CurrentGame = 1;
    const int16_t row[] = {3, 11, 19, 27, 38, 45};
    std::copy(std::begin(row), std::end(row), c.CurrentRow.begin() + 1);
    int64_t pairs = 0;
    for (auto _ : st) {
        c.ContinueFlag = -1;
        int16_t estimated = 0;
        generation::TestRowsHistorically(true, false, true, estimated);
        pairs += kWeeks;
        benchmark::DoNotOptimize(generation::serviceState().Generation.RowFoundInHistory);
    }
    st.counters["pairs/s"] = benchmark::Counter(double(pairs), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RowTestOverHistory)->Unit(benchmark::kMillisecond);

// The 14 games of a ticket with their wins in every draw (the back-test's form, without the
// overview window).
void BM_TicketWinsOverHistory(benchmark::State& st) {
    test::TestPlatform tp;
    setUp(tp);
    auto& c = core::state();
    c.GamesPerTicket = 14;
    std::mt19937 rng(14);
    std::vector<int16_t> all(49);
    for (int g = 1; g <= 14; ++g) {
        std::iota(all.begin(), all.end(), int16_t(1));
        std::shuffle(all.begin(), all.end(), rng);
        for (int p = 1; p <= 6; ++p) c.TicketRows[size_t(p)][size_t(g)] = all[size_t(p - 1)];
    }
    shell::state().FilterTestMode = true;
    int64_t pairs = 0;
    for (auto _ : st) {
        c.ContinueFlag = -1;
        int16_t estimated = 0;
        generation::TestRowsHistorically(false, true, false, estimated);
        pairs += int64_t(kWeeks) * 14;
        benchmark::DoNotOptimize(draws::serviceState().Run.ClassWinCounts);
    }
    st.counters["pairs/s"] = benchmark::Counter(double(pairs), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TicketWinsOverHistory)->Unit(benchmark::kMillisecond);

// A ticket of 12 games from all 49 numbers, no filter and no history test.
void BM_GenerateTwelveGames(benchmark::State& st) {
    test::TestPlatform tp;
    setUp(tp);
    auto& c = core::state();
    c.GamesPerTicket = 12;
    c.FilterFeatureAvailable = false;
    for (auto _ : st) {
        c.ContinueFlag = -1;
        int32_t corrections = 0;
        generation::GenerateTipRows(corrections, 0);
        benchmark::DoNotOptimize(c.TicketRows[1][12]);
    }
}
BENCHMARK(BM_GenerateTwelveGames)->Unit(benchmark::kMillisecond);

}  // namespace
