// The evaluation loop against the whole 6 aus 49 history since 1955 (a synthetic history of the
// shipped length: 3,699 weeks): 10,000 normal rows, a 6 aus 12 full system, a VEW and a Kombi-Plus
// system. Each case reports row-by-draw comparisons per second ("pairs/s"). Run by hand:
// build/bench_evaluation
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "core/calendar.h"
#include "core/state.h"
#include "draws/evaluation_setup.h"
#include "draws/result_analysis.h"
#include "draws/state.h"
#include "draws/ticket_evaluation.h"
#include "draws/win_classes.h"
#include "draws/win_totals.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "systems/state.h"

using namespace numaris;

namespace {

constexpr int kHistoryWeeks = 3699;
constexpr int kRows = 10000;

struct Draw {
    std::array<int16_t, 8> numbers{};  // 1..6, Zusatzzahl at 7
};

std::vector<Draw> syntheticHistory() {
    std::mt19937 rng(1955);
    std::vector<Draw> out(kHistoryWeeks);
    std::vector<int> all(49);
    for (Draw& d : out) {
        std::iota(all.begin(), all.end(), 1);
        std::shuffle(all.begin(), all.end(), rng);
        for (size_t i = 0; i < 7; ++i) d.numbers[i + 1] = int16_t(all[i]);
    }
    return out;
}

std::vector<int> randomRow(std::mt19937& rng, int n) {
    std::vector<int> all(49);
    std::iota(all.begin(), all.end(), 1);
    std::shuffle(all.begin(), all.end(), rng);
    all.resize(size_t(n));
    return all;
}

void loadDraw(const Draw& d) {
    auto& row = core::state().CurrentRow;
    std::copy(d.numbers.begin(), d.numbers.end(), row.begin());
}

// The prepared ticket through the engine against each draw of the history in turn.
void evaluateOverHistory(const std::vector<Draw>& history) {
    std::array<int16_t, 50> buffer{};
    for (const Draw& d : history) {
        loadDraw(d);
        int16_t hits = 0;
        draws::EvaluateTicketRows(-1, buffer, hits);
    }
}

// 10,000 normal rows against every draw: one popcount and one bit test per pair, the classes from
// the era's table afterwards.
void BM_NormalRowsOverHistory(benchmark::State& st) {
    test::TestPlatform tp;
    test::enterEra(test::Era::NewLotto);
    std::mt19937 rng(7);
    std::vector<uint64_t> rows;
    for (int i = 0; i < kRows; ++i) {
        const auto r = randomRow(rng, 6);
        std::vector<int16_t> v(r.begin(), r.end());
        rows.push_back(draws::rowMask(v, 49));
    }
    std::vector<draws::DrawBits> history;
    for (const Draw& d : syntheticHistory()) {
        loadDraw(d);
        history.push_back(draws::currentDrawBits());
    }
    draws::InitWinClassRules();
    const draws::ClassTable table = draws::BuildClassTable();
    int64_t pairs = 0;
    std::array<int64_t, 13> classes{};
    for (auto _ : st) {
        std::array<int64_t, 32> hitPairs{};
        draws::CountHitPairs(rows, history, hitPairs);
        for (int h = 0; h <= 7; ++h)
            for (int z = 0; z < 2; ++z)
                classes[size_t(table.index(h, z != 0))] += hitPairs[size_t(h * 2 + z)];
        pairs += int64_t(rows.size()) * int64_t(history.size());
        benchmark::DoNotOptimize(classes);
    }
    st.counters["pairs/s"] = benchmark::Counter(double(pairs), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_NormalRowsOverHistory)->Unit(benchmark::kMillisecond);

// The same rows as tickets of 14 rows through the whole ticket evaluation, draw by draw.
void BM_NormalTicketsOverHistory(benchmark::State& st) {
    test::TestPlatform tp;
    test::enterEra(test::Era::NewLotto);
    core::state().HypotheticalEvaluation = true;
    std::mt19937 rng(7);
    for (int r = 1; r <= 14; ++r) test::setRow(r, randomRow(rng, 6));
    const auto history = syntheticHistory();
    int64_t pairs = 0;
    for (auto _ : st) {
        evaluateOverHistory(history);
        pairs += 14 * int64_t(history.size());
    }
    st.counters["pairs/s"] = benchmark::Counter(double(pairs), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_NormalTicketsOverHistory)->Unit(benchmark::kMillisecond);

// One system ticket evaluated against every draw of the history; a pair is one of the system's
// single rows against one draw.
void systemOverHistory(benchmark::State& st, int16_t type, int16_t index, int64_t singleRows) {
    test::TestPlatform tp;
    test::enterEra(test::Era::NewLotto, type, index);
    core::state().HypotheticalEvaluation = true;
    test::prepareTicketRows();
    std::mt19937 rng(12);
    test::setRow(1, randomRow(rng, core::state().NumbersPerTip));
    const auto history = syntheticHistory();
    int64_t pairs = 0;
    for (auto _ : st) {
        evaluateOverHistory(history);
        pairs += singleRows * int64_t(history.size());
    }
    st.counters["pairs/s"] = benchmark::Counter(double(pairs), benchmark::Counter::kIsRate);
    st.counters["draws/s"] = benchmark::Counter(double(pairs / singleRows), benchmark::Counter::kIsRate);
}

void BM_FullSystem12OverHistory(benchmark::State& st) {
    systemOverHistory(st, 2, 6, 924);  // C(12, 6) single rows
}
BENCHMARK(BM_FullSystem12OverHistory)->Unit(benchmark::kMillisecond);

void BM_Vew132OverHistory(benchmark::State& st) {
    systemOverHistory(st, 3, 9, 132);  // VEW 132: 12 numbers, 132 rows
}
BENCHMARK(BM_Vew132OverHistory)->Unit(benchmark::kMillisecond);

void BM_KombiPlus11OverHistory(benchmark::State& st) {
    systemOverHistory(st, 4, 6, 26 * 7);  // Kombi-Plus 11: 26 rows of 7 numbers, 7 single rows each
}
BENCHMARK(BM_KombiPlus11OverHistory)->Unit(benchmark::kMillisecond);

// The hypothetical analysis of an own system (4025 as the win analysis): 10,000 rows in 1,000 slips
// against the draws of a gap-free history of the shipped length from week 1 of 1957 held in memory,
// each week under its own rules; output excluded. Reports the whole evaluation's time per iteration.
void BM_HypotheticalAnalysis(benchmark::State& st) {
    test::TestPlatform tp;
    test::enterEra(test::Era::NewLotto);
    auto& c = core::state();
    auto& sh = shell::state();
    auto& d = draws::serviceState();
    core::state().HypotheticalEvaluation = true;
    core::state().AnalysisMode = core::state().WinAnalysisMode = core::state().OwnSystemAnalysisMode = true;
    c.IndexBaseYear = d.HisFirstYear = 57;
    c.IndexBaseWeek = d.HisFirstWeek = 1;
    d.HisFirstIndex = 1;
    const auto history = syntheticHistory();
    d.DrawHistoryString.clear();
    for (const Draw& w : history)
        for (int i = 1; i <= c.DrawnNumberCount; ++i) d.DrawHistoryString.append(char(w.numbers[size_t(i)]));
    sh.RunFirstIndex = 1;
    sh.RunLastIndex = int32_t(history.size());
    std::mt19937 rng(25);
    std::vector<uint64_t> rows;
    for (int i = 0; i < kRows; ++i) {
        const auto r = randomRow(rng, 6);
        std::vector<int16_t> v(r.begin(), r.end());
        rows.push_back(draws::rowMask(v, 49));
    }
    int64_t pairs = 0;
    for (auto _ : st) {
        draws::ResetRunWinTotals();
        draws::ResetWeekWinTotals();
        draws::CountHistoryWins(rows, kRows / 10, true);
        pairs += int64_t(rows.size()) * int64_t(history.size());
        benchmark::DoNotOptimize(d.Run.ClassWinCounts);
    }
    st.counters["pairs/s"] = benchmark::Counter(double(pairs), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HypotheticalAnalysis)->Unit(benchmark::kMillisecond);

}  // namespace
