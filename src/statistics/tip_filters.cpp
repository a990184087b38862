/*
 * Decides whether a generated tip row, or a single number for it, is acceptable against the draw
 * history and the user's filter settings. PrepareFilters runs first: it loads the settings, ranks
 * the number classes over the last 52 weeks, reads the previous draw and builds the interval
 * candidates, leaving the results in one shared TipFilterState. After that IsIntervalCandidate
 * judges one number and CheckTipFilters the whole row in CurrentRow, both adding refusals to the
 * counters by filter number. A ContinueFlag other than -1 ends the preparation early. For
 * back-tests the counts of older draws can be carried from one week to the next.
 */
#include "statistics/tip_filters.h"

#include <algorithm>

#include "core/calendar.h"
#include "core/catalogue_draws.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "core/utilities.h"
#include "draws/state.h"
#include "generation/state.h"
#include "generation/week_texts.h"
#include "platform/platform.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "statistics/distribution.h"
#include "statistics/filter_rejections.h"
#include "statistics/filter_settings.h"
#include "statistics/store.h"
#include "systems/state.h"

namespace numaris::statistics {

namespace {

TipFilterState g_tips;

// Bounds every loop, table index and bit shift below. Number L is held as bit L of a 64-bit mask,
// so kMaxNumber has to stay below 64.
int highest() {
    return std::clamp<int>(core::state().HighestNumber, 1, kMaxNumber);
}

int gameForm() {
    return std::clamp<int>(core::state().GameFormNumbers, 1, 6);
}

// Width of an "eight" class: the numbers shared out over gameForm() classes, rounded. 49 numbers
// in 6 classes give 8.17, so 8. At least 1, because prepareRowTables divides by it.
int eightWidth() {
    return std::max(1, static_cast<int>(rt::CInt(static_cast<double>(highest()) / gameForm())));
}

// Without a platform or a generator the value is 0.0, so each test "randomValue() < 0.5" then
// comes out as a rejection.
double randomValue() {
    if (!platform::installed()) return 0.0;
    platform::Random* r = platform::get().random;
    return r ? r->next() : 0.0;
}

// `filter` indexes the counter array directly, without a range check; it is the number passed to
// fail() in CheckTipFilters, or 1 for the interval filter.
void count(int filter) {
    ++filterRejections().QualitativeRejections[static_cast<size_t>(filter)];
}

// Positions of PreviousDrawNumbers that exist, whatever PreviousDrawLength says.
int previousLength() {
    const auto& ds = draws::serviceState();
    // Entry 0 of the list is unused, hence the minus 1; an empty list gives -1, which the max
    // below turns into 0.
    const int size = static_cast<int>(ds.PreviousDrawNumbers.size()) - 1;
    return std::max(0, std::min<int>(ds.PreviousDrawLength, size));
}

int drawsPerWeek() {
    return core::state().DoubleDrawGame ? 2 : 1;
}

// Brings a figure counted over a longer row to the scale of a normal one: 7 at factor 0.75 is
// 5.25, so 5. Factor 1.0 returns the value untouched.
int scaled(int v, double s) {
    return s == 1.0 ? v : rt::CInt(v * s);
}

// The ranking of the row analysis: the last `count` entries of the ascending quicksort of 1..N.
uint64_t topOf(const std::vector<int32_t>& values, int N, int count, int shift) {
    std::array<int16_t, kMaxNumber + 1> keys{}, order{};
    for (int i = 1; i <= N; ++i) {
        const auto at = static_cast<size_t>(i);
        const int32_t v = at < values.size() ? values[at] : 0;
        // The inner clamp comes before the shift so that the addition cannot overflow 32 bits, the
        // outer one after it so that 32767 + 1 still fits the 16-bit key.
        keys[at] = static_cast<int16_t>(
            std::clamp<int32_t>(std::clamp<int32_t>(v, -32768, 32767) + shift, -32768, 32767));
        order[at] = static_cast<int16_t>(i);
    }
    core::SortIntArray(std::span<int16_t>(keys), 1, N, false, true, std::span<int16_t>(order));
    uint64_t mask = 0;
    // With N = 49 and count = 25 these are ranks 25 to 49. Which of several equal values at the
    // cut gets in is decided by the order SortIntArray leaves them in.
    for (int i = std::max(1, N - count + 1); i <= N; ++i)
        mask |= uint64_t{1} << order[static_cast<size_t>(i)];
    return mask;
}

// The favourites and absentees of the loaded statistics and the class of every number, once per
// preparation: in row mode they depend on nothing else (the uniform +1 of the gaps keeps their order).
void prepareRowTables() {
    // Runs at the end of PrepareFilters, and from classifyRow when the highest number has changed.
    // New frequencies or gaps for the same highest number do not trigger it, so they need a fresh
    // call.
    TipFilterState& t = g_tips;
    const core::State& c = core::state();
    const int N = highest(), W = eightWidth(), k = gameForm();
    // Row mode loads RunningGap from NumberGap and adds 1 before ranking; the shift reproduces the
    // clamp of the 16-bit counter.
    t.FavouriteMask = topOf(c.NumberFrequency, N, N / 2 + 1, 0);
    // Each mask takes N / 2 + 1 numbers, 25 of 49, so together they exceed N and at least one
    // number is in both.
    t.AbsenteeMask = topOf(c.NumberGap, N, N / 2 + 1, 1);
    t.FiveClassOf.fill(0);
    t.EightClassOf.fill(0);
    t.TenClassOf.fill(0);
    for (int L = 1; L <= N; ++L) {
        const auto at = static_cast<size_t>(L);
        t.FiveClassOf[at] = static_cast<uint8_t>((L - 1) / 5 + 1);
        // Number 23 falls in five-class 5, ten-class 3 and, at width 8, eight-class 3. Number 49
        // would land in a seventh eight-class and is held in class 6, which is then one number
        // wider.
        t.EightClassOf[at] = static_cast<uint8_t>(std::min((L - 1) / W + 1, k));
        t.TenClassOf[at] = static_cast<uint8_t>((L - 1) / 10 + 1);
    }
    t.RowTablesNumber = static_cast<int16_t>(N);
}

// The property of a class count j taken up to `cap` (0 when outside 1..cap).
int16_t capped(int j, int cap) {
    // A count above the cap becomes 0, not the cap: 7 with cap 6 gives 0. A property of 0
    // therefore means either nothing counted or too much.
    return j >= 1 && j <= cap ? static_cast<int16_t>(j) : int16_t(0);
}

// Per-class hit masks of the last classified row (bit c: class c hit).
struct RowClasses {
    uint32_t five = 0, eight = 0, ten = 0;
    uint64_t mask = 0;
};

// The row-mode classes of CurrentRow without the analysis engine: the same rules, by lookup.
RowClasses classifyRow(TipPropertyRecord& record, int i) {
    TipFilterState& t = g_tips;
    const core::State& c = core::state();
    const FilterState& f = filterState();
    if (t.RowTablesNumber != highest()) prepareRowTables();
    const int N = highest();
    const int n =
        std::clamp<int>(f.FilterWithZusatzzahl ? c.DrawnNumberCount : c.NumbersPerGame, 1, kMaxAnalysed);
    int rowLength = n;
    // When the row is no wider than a normal game, the places beyond NumbersPerGame are not read,
    // although n keeps the larger count as the upper limit for the scaled figures below.
    if (n > c.NumbersPerGame && c.RowWidth <= c.NumbersPerGame)
        rowLength = std::max<int>(c.NumbersPerGame, 1);
    const double s = RowScaleFactor();
    const int K = N + 1, low = rt::CInt(N / 2.0);

    RowClasses rc;
    std::array<int, kMaxAnalysed> numbers{};
    int cnt = 0;
    for (int p = 1; p <= rowLength; ++p) {
        const int L = c.CurrentRow[static_cast<size_t>(p)];
        // Numbers outside the game and repeats are dropped here, so everything below counts
        // distinct numbers.
        if (L < 1 || L > N || (rc.mask >> L & 1u)) continue;
        numbers[static_cast<size_t>(cnt++)] = L;
        rc.mask |= uint64_t{1} << L;
    }
    int sum = 0, endSum = 0, even = 0, lowCount = 0, lowEnd = 0;
    std::array<int, 10> digits{};
    for (int j = 0; j < cnt; ++j) {
        const int L = numbers[static_cast<size_t>(j)];
        const auto at = static_cast<size_t>(L);
        sum += L;
        endSum += L % 10;
        ++digits[static_cast<size_t>(L % 10)];
        even += L % 2 == 0;
        lowCount += L <= low;
        lowEnd += L % 10 <= 4;
        rc.five |= 1u << t.FiveClassOf[at];
        rc.eight |= 1u << t.EightClassOf[at];
        rc.ten |= 1u << t.TenClassOf[at];
    }
    auto& S = record.Slots;
    const auto ix = static_cast<size_t>(i);
    const int S1 = scaled(sum, s);
    // Sum classes are N + 1 wide. With 49 numbers a sum of 149 gives 149 / 50 + 1 = 3, and from
    // 250 upwards it is class 6.
    S[0][ix] = static_cast<int16_t>(S1 >= 5 * K ? 6 : S1 / K + 1);
    const int U = scaled(endSum, s);
    // Class 1 reaches to 14, then the classes are five wide: 27 gives (27 - 15) / 5 + 2 = 4. From
    // 40 the class would be 7, which the cap turns into 0.
    S[1][ix] = capped(U <= 14 ? 1 : U >= 40 ? 7 : (U - 15) / 5 + 2, 6);
    // The count arrays hold classes 1..10, 1..6 and 1..5.
    S[3][ix] = capped(__builtin_popcount(rc.five), 10);
    S[5][ix] = capped(std::min(__builtin_popcount(rc.eight), 6), c.NumbersPerGame);
    S[7][ix] = capped(__builtin_popcount(rc.ten), 5);
    // Size of the largest group sharing an end digit: 3, 13, 23, 8, 18, 40 gives 3 at factor 1. No
    // pair at all gives 1, and if the only groups are larger than six the result is 0.
    int equal = 0;
    bool any = false;
    for (int v : digits) {
        const int m = scaled(v, s);
        if (m < 2) continue;
        any = true;
        if (m <= 6) equal = std::max(equal, m);
    }
    S[8][ix] = any ? static_cast<int16_t>(equal) : int16_t(1);
    // Length of the longest run of consecutive numbers, compared in row order, so the row has to
    // be ascending for runs to be found. 4, 5, 6, 20, 21, 40 gives 3; no run gives 1, and if all
    // runs are longer than six the result is 0.
    int longest = 0;
    bool run = false;
    for (int j = 0, r = 1; j < cnt; ++j) {
        if (j + 1 < cnt && numbers[static_cast<size_t>(j + 1)] == numbers[static_cast<size_t>(j)] + 1) {
            ++r;
            continue;
        }
        if (r >= 2) {
            run = true;
            if (r <= 6) longest = std::max(longest, r);
        }
        r = 1;
    }
    S[9][ix] = run ? static_cast<int16_t>(longest) : int16_t(1);
    S[10][ix] = capped(std::clamp(scaled(even, s), 0, n), 6);
    S[11][ix] = capped(std::clamp(scaled(lowCount, s), 0, n), 6);
    S[12][ix] = capped(std::clamp(scaled(lowEnd, s), 0, n), 6);
    // Unlike the even and low counts above, these two are not scaled.
    S[13][ix] = capped(__builtin_popcountll(rc.mask & t.FavouriteMask), 6);
    S[14][ix] = capped(__builtin_popcountll(rc.mask & t.AbsenteeMask), 6);
    return rc;
}

}  // namespace

TipFilterState& tipFilterState() {
    return g_tips;
}

// Also drops the kept draw counts and switches carrying off, so a new session starts from the
// first draw again.
void resetTipFilterState() {
    g_tips = TipFilterState{};
    CarryPreCounts(false);
}

// Rounded up so that the last, shorter class counts too: 49 numbers give 10 classes of five. This
// equals the class of the highest number in prepareRowTables.
int16_t FiveClassTotal() {
    return static_cast<int16_t>((highest() + 4) / 5);
}
int16_t EightClassTotal() {
    return static_cast<int16_t>(gameForm());
}
int16_t TenClassTotal() {
    return static_cast<int16_t>((highest() + 9) / 10);
}

// Turns the hits per class into deviations from the average and sorts them ascending, with `order`
// receiving the class numbers, so the most frequent class ends up at rank C. Both spans are
// 1-based. `counts` is overwritten and no longer indexed by class afterwards, so a second call
// needs freshly counted hits.
void RankClassDeviations(std::span<int16_t> counts, std::span<int16_t> order, int C, int width) {
    C = std::min<int>({C, static_cast<int>(counts.size()) - 1, static_cast<int>(order.size()) - 1});
    if (C < 1) return;
    const int N = highest();
    for (int i = 1; i <= C; ++i) {
        // The numbers of class i: (i - 1) x width + 1 .. i x width, the last class up to N.
        const int from = (i - 1) * width + 1;
        const int to = i == C ? N : std::min(N, i * width);
        const int span = to - from + 1;
        auto& v = counts[static_cast<size_t>(i)];
        // A class can lie wholly beyond N: 10 numbers in 6 classes of width 2 leave class 6 empty,
        // and it counts as 0.
        if (span <= 0)
            v = 0;
        else if (span != width)
            v = static_cast<int16_t>(rt::CInt(static_cast<double>(v) * width / span));
    }
    int32_t total = 0;
    for (int i = 1; i <= C; ++i) {
        order[static_cast<size_t>(i)] = static_cast<int16_t>(i);
        total += counts[static_cast<size_t>(i)];
    }
    // The same whole-number average is taken from each class, so its rounding does not affect the
    // ranking.
    const int a = rt::CInt(static_cast<double>(total) / C);
    for (int i = 1; i <= C; ++i)
        counts[static_cast<size_t>(i)] = static_cast<int16_t>(counts[static_cast<size_t>(i)] - a);
    core::SortIntArray(counts, 1, C, false, true, order);
}

namespace {

// The counts up to a draw, kept while the back-test moves forward week by week.
struct PreCount {
    bool Valid = false;
    const char* Data = nullptr;
    qsizetype Size = 0;
    int N = 0, Drawn = 0, Counted = 0;
    int64_t Upto = 0;  // draws counted
    std::array<int16_t, kMaxNumber + 1> Frequency{}, Gap{};
};
PreCount g_preCount;
bool g_carryPreCount = false;

}  // namespace

// Switching either way discards the kept counts, so the next PreCountDraws begins at draw 1.
void CarryPreCounts(bool on) {
    g_carryPreCount = on;
    g_preCount = PreCount{};
}

// Adds the draws before firstDraw to RunningFrequency and RunningGap, so that the analysis
// starting at firstDraw continues from true counts and gaps. An incomplete draw at the end of the
// history is left out by the division into `available`.
void PreCountDraws(int32_t firstDraw) {
    DistributionState& d = distributionState();
    const core::State& c = core::state();
    const QByteArray& h = draws::serviceState().DrawHistoryString;
    const int N = highest();
    const int drawn = std::max<int>(c.DrawnNumberCount, 1);
    const int counted = std::clamp<int>(filterState().AnalysedNumberCount, 0, drawn);
    const int64_t available = h.size() / drawn;
    const int64_t last = std::min<int64_t>(firstDraw - 1, available);
    auto countInto = [&](std::array<int16_t, kMaxNumber + 1>& frequency,
                         std::array<int16_t, kMaxNumber + 1>& gap, int64_t from) {
        for (int64_t draw = from; draw <= last; ++draw) {
            // Draws are numbered from 1: with 7 numbers per draw, draw 3 starts at byte 14.
            const char* at = h.constData() + (draw - 1) * drawn;
            // A week without a draw is passed over, as the analysis does.
            if (at[0] == 0) continue;
            // All gaps grow first and the drawn numbers are then set back to 0. In the other order
            // a number just drawn would show a gap of 1.
            for (int i = 1; i <= N; ++i) ++gap[static_cast<size_t>(i)];
            for (int q = 0; q < counted; ++q) {
                const int L = static_cast<uint8_t>(at[q]);
                if (L < 1 || L > N) continue;
                ++frequency[static_cast<size_t>(L)];
                gap[static_cast<size_t>(L)] = 0;
            }
        }
    };
    // The kept counts replace the running arrays at the end instead of being added, which is right
    // only if those arrays start empty. Otherwise everything is counted on top from draw 1.
    const bool fromZero =
        std::all_of(d.RunningFrequency.begin(), d.RunningFrequency.end(), [](int16_t v) { return v == 0; }) &&
        std::all_of(d.RunningGap.begin(), d.RunningGap.end(), [](int16_t v) { return v == 0; });
    if (!g_carryPreCount || !fromZero) {
        countInto(d.RunningFrequency, d.RunningGap, 1);
        return;
    }
    // The back-test moves forward week by week: the counts of the week before go on.
    PreCount& p = g_preCount;
    // A kept count that already reaches beyond `last` cannot be wound back, so a step backwards
    // starts afresh. With 104 draws kept and last = 106, just draws 105 and 106 are added.
    const bool same = p.Valid && p.Data == h.constData() && p.Size == h.size() && p.N == N &&
                      p.Drawn == drawn && p.Counted == counted && p.Upto <= last;
    if (!same) p = PreCount{};
    countInto(p.Frequency, p.Gap, p.Upto + 1);
    p.Valid = true;
    p.Data = h.constData();
    p.Size = h.size();
    p.N = N;
    p.Drawn = drawn;
    p.Counted = counted;
    // A negative `last` is stored as 0, so the next count starts at draw 1 and not before the
    // history.
    p.Upto = std::max<int64_t>(last, 0);
    // Copied out, so that further counting in the running arrays leaves the kept counts as they
    // are.
    d.RunningFrequency = p.Frequency;
    d.RunningGap = p.Gap;
}

// Analyses up to `weeks` weeks ending with the current week, cut to the part the history covers.
// The running arrays are cleared first, which is also what lets PreCountDraws use its kept counts.
void AnalyseRecentDraws(int32_t weeks) {
    DistributionState& d = distributionState();
    const core::State& c = core::state();
    shell::State& sh = shell::state();
    const auto& ds = draws::serviceState();
    d.RunningFrequency.fill(0);
    d.RunningGap.fill(0);
    ApplyFilterFileLevel();
    const int32_t g = core::GetAbsWeek(c.CurrentWeekYear, ds.HisFirstYear, c.CurrentWeekNumber);
    // The back-test judges week g with what was known before it.
    const int32_t last = std::min(sh.FilterTestMode ? g - 1 : g, ds.HisLastIndex);
    const int32_t first = std::max(last - weeks + 1, ds.HisFirstIndex);
    const int dpw = drawsPerWeek();
    // Week indexes become draw numbers. With history index 1 first, two draws a week and weeks 249
    // to 300, this is draws 497 to 600, which is 104 draws.
    const int32_t firstDraw = (first - ds.HisFirstIndex) * dpw + 1;
    const int32_t lastDraw = (last - ds.HisFirstIndex + 1) * dpw;
    if (firstDraw > 1) PreCountDraws(firstDraw);
    const bool generating = core::state().GenerateMode;
    // GenerateMode is off just for the analysis and put back right after; CheckTipFilters reads it
    // later to decide on the spread filters.
    core::state().GenerateMode = false;
    AnalyseHistoricDraws(std::max(firstDraw, 1), lastDraw, false);
    core::state().GenerateMode = generating;
}

// Ranks the three kinds of classes by their hits in the last 52 weeks. The widths have to match
// those in prepareRowTables, because CheckTipFilters looks up the row's class bits in these
// orders. If the analysis clears ContinueFlag, the earlier totals and orders stay.
void PrepareClassFilters() {
    TipFilterState& t = g_tips;
    AnalyseRecentDraws(52);
    if (core::state().ContinueFlag != -1) return;
    DistributionState& d = distributionState();
    t.FiveClassTotal = FiveClassTotal();
    t.EightClassTotal = EightClassTotal();
    t.TenClassTotal = TenClassTotal();
    RankClassDeviations(d.FiveClassCounts, t.HotFiveOrder, t.FiveClassTotal, 5);
    RankClassDeviations(d.EightClassCounts, t.HotEightOrder, t.EightClassTotal, eightWidth());
    RankClassDeviations(d.TenClassCounts, t.HotTenOrder, t.TenClassTotal, 10);
}

// Collects the numbers allowed by the interval filter: those whose latest gaps repeat an earlier
// pattern, then overdue ones, less a few from the previous draw. It needs an interval table that
// matches the loaded statistics and repeats the check after a recomputation. The filter is
// switched off at the start of each round, so after an early return IsIntervalCandidate lets every
// number pass.
void BuildIntervalCandidates() {
    TipFilterState& t = g_tips;
    core::State& c = core::state();
    const shell::State& sh = shell::state();
    const FilterState& f = filterState();
    DistributionState& d = distributionState();
    const int N = highest();
    uint64_t set = 0;
    int needed = 0;
    for (;;) {
        // 1.
        set = 0;
        t.IntervalCandidates.clear();
        t.IntervalCandidateCount = 0;
        t.IntervalFilterActive = false;
        t.CandidateMask = 0;
        // Normally three rows' worth, 18 numbers at a row width of 6. Step 7 compares the final
        // count with this.
        needed = systems::state().SelectionEditMode ? c.NumbersPerTip : 3 * c.RowWidth;
        // 2.
        serviceState().WithZusatzzahl = f.FilterWithZusatzzahl;
        LoadDrawStatistics();
        // 3. The table must count every number as often as the statistics do.
        if (sh.FilterTestMode) break;
        const IntervalTable& table = d.Intervals;
        // The gaps of a number with count g lie in columns 6 to g + 5, so the most frequent number
        // sets the table width.
        bool agree = table.Rows == N && table.Columns == serviceState().MaxFrequency + 5;
        bool tableSmaller = false;
        for (int i = 1; i <= N && agree; ++i) {
            const auto at = static_cast<size_t>(i);
            const int32_t frequency = at < c.NumberFrequency.size() ? c.NumberFrequency[at] : 0;
            const int16_t gaps = table.value(i, IntervalTable::GapCount);
            if (frequency != gaps) {
                agree = false;
                tableSmaller = gaps < frequency;
            }
        }
        if (agree) break;
        if (table.Rows != N) tableSmaller = true;
        // The distribution is recomputed as well only if the table lags behind the statistics and
        // that analysis has not been done yet.
        const bool distribution = tableSmaller && !d.DistributionAnalysisDone;
        // ExtraAnswer brings back the reply to the message. It is cleared before, so that an old
        // -1 does not pass for consent, and again after it has been read.
        c.ExtraAnswer = 0;
        core::SetInconsistentStatsMessage(distribution ? -1 : 0);
        const bool recompute = c.ExtraAnswer == -1;
        c.ExtraAnswer = 0;
        if (c.ContinueFlag != -1) return;
        if (recompute) RecomputeFilterBasis(distribution);
        if (c.ContinueFlag != -1) return;
    }
    const IntervalTable& table = d.Intervals;
    // 4. Gap patterns, k = 5 .. 2: the k values after column g (the last five gaps for k = 5) met
    // again earlier in the number's row.
    int joined = 0;
    const int limit = std::min(needed, N);
    const int lastColumn = table.Columns;
    for (int k = 5; k >= 2; --k) {
        for (int i = 1; i <= N; ++i) {
            const int g =
                std::clamp<int>(table.value(i, IntervalTable::GapCount), 0, std::max(lastColumn, 0));
            if (set >> i & 1u) continue;
            bool repeated = false;
            // With g = 20 and k = 2 the values in columns 21 and 22 are compared with the pairs
            // starting at columns 6 to 20. Fewer than six gaps leave nothing to search, so such a
            // number cannot join in this step.
            for (int o = 6; o <= g && !repeated; ++o) {
                bool same = true;
                for (int m = 0; m < k && same; ++m) same = table.value(i, o + m) == table.value(i, g + 1 + m);
                repeated = same;
            }
            if (repeated) {
                set |= uint64_t{1} << i;
                ++joined;
            }
        }
        // Tested after a full pass over all numbers, so low numbers get no preference and the set
        // may grow beyond the limit. Shorter patterns are tried only while too few numbers have
        // joined.
        if (joined >= limit) break;
    }
    // 5. Overdue numbers, five at a time.
    std::array<int16_t, kMaxNumber + 1> deviation{}, order{};
    for (int i = 1; i <= N; ++i) {
        const auto at = static_cast<size_t>(i);
        const int32_t gap = at < c.NumberGap.size() ? c.NumberGap[at] : 0;
        deviation[at] = static_cast<int16_t>(
            std::clamp<int32_t>(gap - table.value(i, IntervalTable::AverageGap), -32768, 32767));
        order[at] = static_cast<int16_t>(i);
    }
    core::SortIntArray(std::span<int16_t>(deviation), 1, N, true, true, std::span<int16_t>(order));
    // Leaves out the last ranks: with 49 numbers, ranks 1 to 45 are open and 46 to 49 are not.
    // Blocks go in whole, so the set can pass NumbersPerTip by up to four.
    const int top = ((N - 1) / 5) * 5;
    for (int rank = 1; rank + 4 <= top && __builtin_popcountll(set) < c.NumbersPerTip; rank += 5)
        for (int r = rank; r < rank + 5; ++r) set |= uint64_t{1} << order[static_cast<size_t>(r)];
    // 6. Some numbers of the previous draw leave the set.
    const auto& ds = draws::serviceState();
    const int length = previousLength();
    if (length > 0) {
        uint32_t used = 0;
        // With 7 drawn numbers there are five tries, so at most five numbers leave. A position
        // already used costs a try; one whose number was not in the set may be hit again. `used`
        // has one bit per position, so the draw length has to stay below 32.
        for (int tries = 0; tries < c.DrawnNumberCount - 2; ++tries) {
            const int p = std::clamp<int>(rt::CInt(length * std::min(randomValue() + 0.05, 1.0)), 1, length);
            if (used >> p & 1u) continue;
            const int L = ds.PreviousDrawNumbers[static_cast<size_t>(p)];
            if (L >= 1 && L <= N && (set >> L & 1u)) {
                set &= ~(uint64_t{1} << L);
                used |= 1u << p;
            }
        }
    }
    // 7.
    for (int i = 1; i <= N; ++i)
        if (set >> i & 1u) t.IntervalCandidates.push_back(static_cast<int16_t>(i));
    t.IntervalCandidateCount = static_cast<int16_t>(t.IntervalCandidates.size());
    t.CandidateMask = set;
    // Too few candidates leave the filter inactive, and every number is then allowed.
    t.IntervalFilterActive = t.IntervalCandidateCount >= needed;
}

// Answers -1 for allowed and 0 for refused. While the filter is active, a number outside
// 1..kMaxNumber is refused and counted too.
void IsIntervalCandidate(int16_t number, int16_t& allowed) {
    const TipFilterState& t = g_tips;
    allowed = -1;
    if (!t.IntervalFilterActive || !filterState().TipFiltersAllowed) return;
    if (number >= 1 && number <= kMaxNumber && (t.CandidateMask >> number & 1u)) return;
    allowed = 0;
    count(1);
}

}  // namespace numaris::statistics

namespace numaris::statistics {

// Reads the properties of one row from the count arrays of the analysis. Within each array the
// highest class with a count wins, so the arrays should hold a single row; an array without a
// count leaves 0.
void TakeTipProperties(TipPropertyRecord& record, int i) {
    const DistributionState& d = distributionState();
    const int perGame = core::state().NumbersPerGame;
    const auto ix = static_cast<size_t>(i);
    for (int slot : {0, 1, 3, 5, 7, 8, 9, 10, 11, 12, 13, 14})
        record.Slots[static_cast<size_t>(slot)][ix] = 0;
    const auto take = [&](int slot, const auto& counts, int cap) {
        const int top = std::min<int>(cap, static_cast<int>(counts.size()) - 1);
        for (int j = 1; j <= std::min(top, 10); ++j)
            if (counts[static_cast<size_t>(j)] != 0)
                record.Slots[static_cast<size_t>(slot)][ix] = static_cast<int16_t>(j);
    };
    take(0, d.SumClassCounts, 6);
    take(1, d.EndDigitSumClassCounts, 6);
    take(3, d.DistinctFiveCounts, 10);
    take(5, d.DistinctEightCounts, perGame);
    take(7, d.DistinctTenCounts, 5);
    take(8, d.EqualEndDigitCounts, 6);
    take(9, d.MehrlingCounts, 6);
    take(10, d.EvenCounts, 6);
    take(11, d.LowCounts, 6);
    take(12, d.LowEndDigitCounts, 6);
    take(13, d.FavouriteCounts, 6);
    take(14, d.AbsenteeCounts, 6);
}

// For the previous draw, CurrentRow is overwritten and not restored, so this belongs before any
// row is built. Column i receives draw i.
void ComputeTipProperties(TipPropertyRecord& record, bool previous) {
    core::State& c = core::state();
    if (!previous) {
        classifyRow(record, 1);
        return;
    }
    // The previous draw once per preparation, through the analysis itself.
    const auto& ds = draws::serviceState();
    const int draws = c.DoubleDrawGame ? 2 : 1;
    for (int i = 1; i <= draws; ++i) {
        const int perGame = std::clamp<int>(c.NumbersPerGame, 0, static_cast<int>(c.CurrentRow.size()) - 1);
        for (int p = 1; p <= perGame; ++p) {
            // Draw 2 starts after all drawn numbers of draw 1, Zusatzzahl included: with 7 per
            // draw it begins at position 8, and the first NumbersPerGame numbers are taken.
            const auto at = static_cast<size_t>((i - 1) * c.DrawnNumberCount + p);
            c.CurrentRow[static_cast<size_t>(p)] =
                at < ds.PreviousDrawNumbers.size() ? ds.PreviousDrawNumbers[at] : int16_t(0);
        }
        AnalyseHistoricDraws(0, 0, false);
        TakeTipProperties(record, i);
    }
}

// Leaves PreviousDrawNumbers as zeros unless the last-draw filter is on and the week before holds
// a draw. Zeros match no number, so a later comparison finds nothing in common.
void PreparePreviousDraw() {
    core::State& c = core::state();
    auto& ds = draws::serviceState();
    const FilterState& f = filterState();
    TipFilterState& t = g_tips;
    const int length = std::max<int>(ds.PreviousDrawLength, 0);
    ds.PreviousDrawNumbers.assign(static_cast<size_t>(length) + 1, 0);
    if (!f.LastDrawFilter && !f.FilterMultiples) return;
    // For week 1 this gives week 0, which NormalizeWeekYear has to put right before the index is
    // computed.
    int32_t week = c.CurrentWeekNumber - 1, year = c.CurrentWeekYear;
    generation::NormalizeWeekYear(week, year);
    const int32_t a = core::GetAbsWeek(year, ds.HisFirstYear, week);
    std::vector<int16_t> numbers(static_cast<size_t>(length) + 1, 0);
    bool found = false;
    if (ds.HisFirstIndex <= a && a <= ds.HisLastIndex && length > 0) {
        // With index 10, first index 1, two draws a week and 7 numbers each, the week starts at
        // byte 9 x 2 x 7 = 126.
        const int64_t from = static_cast<int64_t>(a - ds.HisFirstIndex) * drawsPerWeek() * c.DrawnNumberCount;
        for (int p = 1; p <= length; ++p) {
            const int64_t at = from + p - 1;
            numbers[static_cast<size_t>(p)] = at >= 0 && at < ds.DrawHistoryString.size()
                                                  ? static_cast<int16_t>(static_cast<uint8_t>(
                                                        ds.DrawHistoryString[static_cast<qsizetype>(at)]))
                                                  : int16_t(0);
        }
        // A first number of 0 marks a week without a draw.
        found = numbers[1] != 0;
    }
    if (found && f.FilterMultiples) {
        // The run class of the draw before the week, whatever the last-draw filter says.
        std::swap(ds.PreviousDrawNumbers, numbers);
        ComputeTipProperties(t.PreviousDrawProperties, true);
        std::swap(ds.PreviousDrawNumbers, numbers);
    }
    if (!f.LastDrawFilter) return;
    if (found) ds.PreviousDrawNumbers = numbers;
    if (ds.PreviousDrawNumbers.size() > 1 && ds.PreviousDrawNumbers[1] != 0) return;
    // A back-test goes on without the message, and so without a user's answer.
    if (shell::state().FilterTestMode) return;
    c.MessageLines[1] =
        QStringLiteral("Für die vorherige Ziehungswoche sind keine Ziehungszahlen vorhanden,");
    c.MessageLines[2] =
        QStringLiteral("Der Auschluß von Zahlen aus der vorigen Ziehung kann somit nicht erfolgen.");
    c.MessageLines[3] = QString();
    c.MessageLines[4] =
        QStringLiteral("Wenn die aktuelle Generierungswoche innerhalb der bisherigen Ziehungen liegt,");
    c.MessageLines[5] = QStringLiteral("sollten Sie die Ziehungsstatistik neu berechnen lassen.");
    c.YesButtonCaption = QStringLiteral("&Weiter");
    c.NoButtonCaption = QStringLiteral("&Beenden");
    core::ShowMessage(-1, 5, QStringLiteral("HINWEIS"), -1, 1, -1);
    // Work continues only if both the flag and the answer are -1; any other reply stops the
    // remaining preparation.
    c.ContinueFlag = c.ContinueFlag == -1 && c.AnswerFlag == -1 ? int16_t(-1) : int16_t(0);
}

// The counters are cleared even with flag 0. Settings come first because the later steps read
// them, and a ContinueFlag other than -1 skips the steps that follow.
void PrepareFilters(int16_t flag) {
    filterRejections().QualitativeRejections.fill(0);
    generation::serviceState().EqualNumbersRejections = 0;
    if (flag == 0) return;
    core::State& c = core::state();
    LoadFilterSettings(false);
    if (c.ContinueFlag != -1) return;
    PrepareClassFilters();
    if (c.ContinueFlag == -1) PreparePreviousDraw();
    if (c.ContinueFlag == -1 && filterState().IntervalFilter) BuildIntervalCandidates();
    // Comes last because BuildIntervalCandidates may reload or recompute the frequency and gap
    // tables on which the favourites and absentees rest.
    prepareRowTables();
}

// `field` lists the accepted values from index 1 on. CorrectionLevel says how many of them count,
// so level 2 accepts field[1] and field[2] and a higher level is more lenient.
bool MatchTopClasses(int16_t value, const std::array<int16_t, 5>& field) {
    const int level = std::clamp<int>(filterState().CorrectionLevel, 1, 4);
    for (int i = 1; i <= level; ++i)
        if (field[static_cast<size_t>(i)] == value) return true;
    return false;
}

// Counts the hit classes among the upper ranks of an ascending order, the most frequent ones. Ten
// classes give ranks 5 to 10, five classes ranks 3 to 5.
int CountTopHalfMembers(uint32_t classMask, std::span<const int16_t> order, int C) {
    C = std::min<int>(C, static_cast<int>(order.size()) - 1);
    int m = 0;
    for (int i = std::max(1, C - C / 2); i <= C; ++i) {
        const int cls = order[static_cast<size_t>(i)];
        if (cls >= 1 && cls < 32 && (classMask >> cls & 1u)) ++m;
    }
    return m;
}

// Sets `rejected` to -1 at the first filter that fails and adds one to that filter's counter
// alone, so the order of the tests shapes the rejection figures. PrepareFilters must have run,
// since the orders, previous draw and settings come from it.
void CheckTipFilters(int16_t rowLength, int16_t& rejected) {
    rejected = 0;
    const core::State& c = core::state();
    const FilterState& f = filterState();
    TipFilterState& t = g_tips;
    const FilterRecord& r = f.Record;
    const int N = highest();
    const int length = std::clamp<int>(rowLength, 0, static_cast<int>(c.CurrentRow.size()) - 1);
    uint64_t mask = 0;
    int sum = 0, endSum = 0;
    for (int p = 1; p <= length; ++p) {
        const int L = c.CurrentRow[static_cast<size_t>(p)];
        // A number the game does not have is no row to judge.
        if (L < 1 || L > N) {
            rejected = -1;
            return;
        }
        mask |= uint64_t{1} << L;
        sum += L;
        endSum += L % 10;
    }
    const double s = RowScaleFactor();
    const auto fail = [&](int filter) {
        rejected = -1;
        count(filter);
    };
    if (f.LastDrawFilter) {
        const auto& ds = draws::serviceState();
        const int previous = previousLength();
        int d = 0;
        for (int p = 1; p <= previous; ++p) {
            const int L = ds.PreviousDrawNumbers[static_cast<size_t>(p)];
            if (L >= 1 && L <= N && (mask >> L & 1u)) ++d;
        }
        const int b = rt::CInt(d * s);
        // More than two numbers shared with the previous draw fail; exactly two fail about half
        // the time.
        if (b > 2 || (b == 2 && randomValue() < 0.5)) return fail(2);
    }
    // Has to come before the property filters, which read column 1 of CurrentRowProperties through
    // prop(); the returned masks serve the spread filters at the end.
    const RowClasses rc = classifyRow(t.CurrentRowProperties, 1);
    const auto prop = [&t](int slot) { return t.CurrentRowProperties.Slots[static_cast<size_t>(slot)][1]; };
    if (f.FilterDigitSum) {
        const int S = rt::CInt(sum * s);
        // Index 2 holds the lower bound and index 1 the upper; both bounds themselves pass.
        if (S < r.SumBounds[2] || S > r.SumBounds[1]) return fail(3);
    }
    if (f.FilterEndDigitSum) {
        const int U = rt::CInt(endSum * s);
        if (U < r.EndDigitSumBounds[2] || U > r.EndDigitSumBounds[1]) return fail(4);
    }
    if (f.FilterEvenOdd && !MatchTopClasses(prop(10), r.EvenCount)) return fail(5);
    if (f.FilterHighLow && !MatchTopClasses(prop(11), r.LowCount)) return fail(6);
    if (f.FilterHighLowEndDigits && !MatchTopClasses(prop(12), r.LowEndDigitCount)) return fail(7);
    if (f.FilterSameEndDigits && !MatchTopClasses(prop(8), r.EqualEndDigits)) return fail(14);
    if (f.FilterMultiples) {
        int run = prop(9);
        // Halves the run length but keeps at least 2: lengths 2 and 4 give 2, and 6 gives 3. Rows
        // without a run stay at 1.
        if (run > 1) run = std::max<int>(rt::CInt(run / 2.0), 2);
        const int p = t.PreviousDrawProperties.Slots[9][1];
        if (run == 3 && (p == 3 || randomValue() < 0.5)) return fail(15);
        const bool known = run == r.Mehrlinge[3] || run == r.Mehrlinge[2];
        // A value listed in Mehrlinge[2] or [3] fails if the previous draw's longest run was 2;
        // any other value fails if that draw had a property below 2. The comparison uses the first
        // draw of the week.
        if (known ? p == 2 : p < 2) return fail(15);
    }
    if (f.FilterDifferent5Classes && !MatchTopClasses(prop(3), r.Distinct5Classes)) return fail(8);
    if (f.FilterDifferent8Classes && !MatchTopClasses(prop(5), r.Distinct8Classes)) return fail(10);
    if (f.FilterDifferent10Classes && !MatchTopClasses(prop(7), r.Distinct10Classes)) return fail(12);
    if (f.FavouritesFilter && !MatchTopClasses(prop(13), r.FavouritesCount)) return fail(16);
    if (f.AbsenteesFilter && !MatchTopClasses(prop(14), r.AbsenteesCount)) return fail(17);
    // The class spreads decide only while tips are generated.
    if (!core::state().GenerateMode) return;
    // Wants at least two hit classes among the upper ranks and at most C - 2: with six classes,
    // two to four.
    const auto spread = [](uint32_t classes, std::span<const int16_t> order, int C) {
        const int m = CountTopHalfMembers(classes, order, C);
        return m < 2 || m > C - 2;
    };
    if (f.Filter5ClassDistribution && spread(rc.five, t.HotFiveOrder, t.FiveClassTotal)) return fail(9);
    if (f.Filter8ClassDistribution && spread(rc.eight, t.HotEightOrder, t.EightClassTotal)) return fail(11);
    if (f.Filter10ClassDistribution && spread(rc.ten, t.HotTenOrder, t.TenClassTotal)) return fail(13);
}

}  // namespace numaris::statistics
