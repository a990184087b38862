/*
 * Counts how the numbers of draws, or of one row, spread over classes such as sums, end digits,
 * parity and runs, and derives filter settings from those counts. AnalyseHistoricDraws resets the
 * shared state g_state and refills it; DeriveFilterValues then ranks the class counters in place,
 * so it belongs after an analysis and once per analysis. The interval table filled along the way
 * is written to and read from disk by OpenIntervalFile, and its width depends on the MaxFrequency
 * of the loaded draw statistics. RecomputeFilterBasis wraps a whole recomputation and puts the
 * caller's display and period state back.
 */
#include "statistics/distribution.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <span>

#include "core/calendar.h"
#include "core/catalogue_draws.h"
#include "core/commands.h"
#include "core/game.h"
#include "core/menu_state.h"
#include "core/slots.h"
#include "core/state.h"
#include "core/utilities.h"
#include "core/winpar.h"
#include "draws/caches.h"
#include "draws/state.h"
#include "generation/historical_test.h"
#include "generation/progress_box.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/command_frame.h"
#include "shell/headline.h"
#include "shell/output_levels.h"
#include "shell/paging.h"
#include "shell/progress_box.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "statistics/distribution_report.h"
#include "statistics/rebuild.h"
#include "statistics/store.h"
#include "systems/state.h"

namespace numaris::statistics {

namespace {

// The one instance that the analysis, the ranking and the file access share; distributionState()
// hands out a reference to it, so a reset is visible to whoever holds one.
DistributionState g_state;

// A row as the analysis sees it: its valid numbers in their order.
struct Row {
    std::array<int16_t, kMaxAnalysed> numbers{};
    int count = 0;
    // Bit n stands for number n; it serves for the duplicate test and for comparing rows by
    // intersection.
    uint64_t mask = 0;
};

// The geometry of one analysis.
struct Geometry {
    int N = 49;           // highest number
    int n = 6;            // numbers counted per draw
    int k = 6;            // GameFormNumbers
    int K = 50;           // width of a sum class
    int W = 8;            // width of an 8-er class
    int low = 24;         // LowNumberLimit
    double s = 1;         // scale factor
    int favourites = 25;  // N \ 2 + 1
};

// Raises a counter by one. An index outside the array is dropped, so callers need no range check
// of their own.
template <size_t S>
void add(std::array<int16_t, S>& a, int index) {
    if (index >= 0 && static_cast<size_t>(index) < S)
        a[static_cast<size_t>(index)] = static_cast<int16_t>(a[static_cast<size_t>(index)] + 1);
}

// Brings a count from a wide row down to ordinary row size: with s = 0.5, 8 even numbers of 12
// count as 4.
int scaled(int v, double s) {
    return s == 1.0 ? v : rt::CInt(v * s);
}

// Classes of width K, with everything from 5 * K up in class 6. With K = 50 a sum of 149 is in
// class 3 and 250 or more in class 6.
int sumClass(int sum, int K) {
    return sum >= 5 * K ? 6 : sum / K + 1;
}

// Class 1 ends at 14, classes 2 to 6 are five wide from 15 to 39, class 7 starts at 40. For 22,
// (22 - 15) / 5 + 2 gives class 3. DeriveFilterValues inverts this with 5 * (class + 1), so both
// must change together.
int endDigitSumClass(int u) {
    if (u <= 14) return 1;
    if (u >= 40) return 7;
    return (u - 15) / 5 + 2;
}

// The numbers of the last `count` entries of the ascending quicksort of `keys` (1..N), as a mask.
uint64_t topOf(const std::array<int16_t, kMaxNumber + 1>& values, int N, int count) {
    // The sort works on a copy, as the caller's running counts must keep their place by number.
    std::array<int16_t, kMaxNumber + 1> keys = values;
    std::array<int16_t, kMaxNumber + 1> order{};
    for (int i = 1; i <= N; ++i) order[static_cast<size_t>(i)] = static_cast<int16_t>(i);
    // order is rearranged along with the keys, so its last entries name the numbers with the
    // highest values.
    core::SortIntArray(std::span<int16_t>(keys), 1, N, false, true, std::span<int16_t>(order));
    uint64_t mask = 0;
    for (int i = N - count + 1; i <= N; ++i)
        if (i >= 1) mask |= uint64_t{1} << order[static_cast<size_t>(i)];
    return mask;
}

int popcount(uint64_t m) {
    return __builtin_popcountll(m);
}

}  // namespace

// Cells is one flat block, stored column after column. Everything in it is lost here, and negative
// sizes become 0.
void IntervalTable::recreate(int32_t rows, int32_t columns) {
    Rows = std::max(rows, 0);
    Columns = std::max(columns, 0);
    Cells.assign(static_cast<size_t>(Rows) * static_cast<size_t>(Columns), 0);
}

int16_t IntervalTable::value(int32_t row, int32_t column) const {
    if (row < 1 || row > Rows || column < 1 || column > Columns) return 0;
    // With 49 rows, row 3 of column 2 is cell 49 + 2 = 51.
    return Cells[static_cast<size_t>(column - 1) * static_cast<size_t>(Rows) + static_cast<size_t>(row - 1)];
}

// Writable access to a cell, both indexes from 1. Outside the table it returns a shared dummy set
// to 0, so a write there goes nowhere and no caller may rely on reading it back.
int16_t& IntervalTable::at(int32_t row, int32_t column) {
    static int16_t scratch = 0;
    if (row < 1 || row > Rows || column < 1 || column > Columns) return scratch = 0;
    return Cells[static_cast<size_t>(column - 1) * static_cast<size_t>(Rows) + static_cast<size_t>(row - 1)];
}

DistributionState& distributionState() {
    return g_state;
}

void resetDistributionState() {
    g_state = DistributionState{};
}

// Ratio of GameFormNumbers to the row's width: 6 / 12 = 0.5 for a row of twelve. The width is
// NumbersPerGame in selection edit mode, else RowWidth; without a positive width or form the
// factor is 1.0, meaning no scaling.
double RowScaleFactor() {
    const core::State& c = core::state();
    const int r = systems::state().SelectionEditMode ? c.NumbersPerGame : c.RowWidth;
    if (r <= 0 || c.GameFormNumbers <= 0) return 1.0;
    return static_cast<double>(c.GameFormNumbers) / r;
}

// Copies one stored draw, one byte per number, into CurrentRow from index 1. position counts from
// 1: with 7 numbers per draw, draw 3 starts at (3 - 1) * 7 + 1 = 15. Bytes beyond the history
// become 0, and a 0 in CurrentRow[1] is what the analysis takes for a week without a draw.
void ReadHistoryDraw(int32_t position) {
    core::State& c = core::state();
    const QByteArray& h = draws::serviceState().DrawHistoryString;
    const int count = std::clamp<int>(c.DrawnNumberCount, 0, static_cast<int>(c.CurrentRow.size()) - 1);
    for (int i = 1; i <= count; ++i) {
        const int64_t at = static_cast<int64_t>(position) - 1 + (i - 1);
        c.CurrentRow[static_cast<size_t>(i)] =
            at >= 0 && at < h.size()
                ? static_cast<int16_t>(static_cast<uint8_t>(h[static_cast<qsizetype>(at)]))
                : int16_t(0);
    }
}

// With first == 0 the current row is analysed instead of the history, in a single pass of the draw
// loop with draw 0. full asks for the intervals and both rankings; a back test that is not full
// computes only those whose filter is on. After a user abort ContinueFlag is 0 on return.
void AnalyseHistoricDraws(int32_t first, int32_t last, bool full) {
    DistributionState& d = g_state;
    core::State& c = core::state();
    shell::State& sh = shell::state();
    const FilterState& f = filterState();
    const bool rowMode = first == 0;
    if (rowMode) last = 0;
    const bool backTest = sh.FilterTestMode;
    const bool withIntervals = !rowMode && (full || (backTest && f.IntervalFilter));
    const bool withFavourites = rowMode || full || (backTest && f.FavouritesFilter);
    const bool withAbsentees = rowMode || full || (backTest && f.AbsenteesFilter);
    const bool progress = full && !backTest && !rowMode;
    const int drawn = std::max<int>(c.DrawnNumberCount, 1);

    // The outer loop exists for the overflow case: once the statistics have been rebuilt, the
    // counting starts afresh from the set-up.
    for (;;) {
        // 1. Set-up.
        const std::array<int16_t, kMaxNumber + 1> keepFrequency = d.RunningFrequency, keepGap = d.RunningGap;
        IntervalTable keepTable = std::move(d.Intervals);
        const bool done = d.DistributionAnalysisDone;
        // The reset clears the counters, while the running values, the interval table and the done
        // flag are carried over, since this pass may not fill them again.
        d = DistributionState{};
        d.RunningFrequency = keepFrequency;
        d.RunningGap = keepGap;
        d.Intervals = std::move(keepTable);
        d.DistributionAnalysisDone = done;
        Geometry g;
        g.N = std::clamp<int>(c.HighestNumber, 1, kMaxNumber);
        g.k = std::clamp<int>(c.GameFormNumbers, 1, 6);
        // Rankings over the history start from zero; for a single row they start from
        // NumberFrequency and NumberGap, held within 16 bits.
        if (withFavourites || withAbsentees) {
            d.RunningFrequency.fill(0);
            d.RunningGap.fill(0);
            if (rowMode) {
                for (int i = 1; i <= g.N; ++i) {
                    const auto at = static_cast<size_t>(i);
                    if (at < c.NumberFrequency.size())
                        d.RunningFrequency[at] =
                            static_cast<int16_t>(std::clamp<int32_t>(c.NumberFrequency[at], -32768, 32767));
                    if (at < c.NumberGap.size())
                        d.RunningGap[at] =
                            static_cast<int16_t>(std::clamp<int32_t>(c.NumberGap[at], -32768, 32767));
                }
            }
        }
        // 2.
        g.K = g.N + 1;
        // For N = 49 and k = 6, 24.5 becomes 24, the class width 49 / 6 = 8.17 becomes 8, and
        // favourites is 25.
        g.low = rt::CInt(g.N / 2.0);
        g.W = std::max(1, static_cast<int>(rt::CInt(static_cast<double>(g.N) / g.k)));
        g.favourites = g.N / 2 + 1;
        d.LowNumberLimit = static_cast<int16_t>(g.low);
        d.EightClassWidth = static_cast<int16_t>(g.W);
        // Draws of the history are rows of GameFormNumbers numbers.
        g.s = rowMode ? RowScaleFactor() : 1.0;
        shell::MainView* view = shell::mainView();
        if (view) view->SetBusyCursor(true);
        // 3.
        if (progress) {
            generation::ShowXPlainPanel(core::state().OutputForm.get(), true);
            GetProgressBar();
            int32_t step = 0;
            bool show = false;
            InitProgressBar(step, show);
        }
        // 4.
        const int32_t columns = std::max<int32_t>(serviceState().MaxFrequency, 0) + 5;
        std::array<int32_t, kMaxNumber + 1> fill{}, gapSum{};
        if (withIntervals) {
            d.Intervals.recreate(g.N, columns);
            for (int i = 1; i <= g.N; ++i) {
                // Five columns are kept for a number's summary values and the gaps follow from
                // column 6, so fill starts at 5 and is raised before a gap is written. With
                // MaxFrequency + 5 columns there is room for as many gaps as the statistics count
                // occurrences.
                fill[static_cast<size_t>(i)] = 5;
                // A high start value, so that the first smaller gap replaces it; a number not
                // drawn in the range keeps 1000.
                d.Intervals.at(i, IntervalTable::MinGap) = 1000;
            }
        }
        // 5.
        ApplyFilterFileLevel();
        g.n = std::clamp<int>(filterState().AnalysedNumberCount, 1, kMaxAnalysed);
        // A tip of NumbersPerGame numbers has no Zusatzzahl, whatever position n holds.
        int rowLength = g.n;
        if (rowMode && g.n > c.NumbersPerGame && c.RowWidth <= c.NumbersPerGame)
            rowLength = std::max<int>(c.NumbersPerGame, 1);

        bool overflow = false, broken = false, havePrevious = false;
        uint64_t previous = 0;
        int32_t analysed = 0;
        int32_t shownPercent = -1;
        const int32_t total = std::max<int32_t>(last - first + 1, 1);
        for (int32_t draw = first; draw <= last && !overflow; ++draw) {
            // 1.
            if (!rowMode) {
                shell::CheckUserAbort();
                // An abort keeps the counters gathered so far but skips the closing of the
                // interval table and its file.
                if (c.ContinueFlag != -1) {
                    broken = true;
                    break;
                }
                // 2.
                ReadHistoryDraw(static_cast<int32_t>((static_cast<int64_t>(draw) - 1) * drawn + 1));
            }
            // 4. The progress by draw index, also at a week without a draw.
            if (progress && ((draw - first) % 52 == 0)) {
                generation::SetWeekFromIndex(draw);
                if (auto* form = core::state().OutputForm.get()) {
                    form->XPlainLines = {QString(), QStringLiteral(" Analysiere historische Ziehung ") +
                                                        c.CurrentWeekText + QStringLiteral("  ")};
                    form->notify();
                }
                const int32_t percent =
                    std::min<int32_t>(100, static_cast<int32_t>((int64_t(draw - first) * 100) / total));
                // The bar is touched only when the percentage grows; starting from -1 lets 0 show
                // as well.
                if (percent > shownPercent) {
                    shownPercent = percent;
                    ProgressBarControl& bar = rebuildState().ProgressBar;
                    bar.Value = percent;
                    ++bar.Updates;
                }
                shell::processPendingEvents();
            }
            // A week without a draw is passed over.
            if (!rowMode && c.CurrentRow[1] == 0) continue;
            // Skipped weeks count neither as analysed nor towards the gaps raised next.
            ++analysed;
            // 3.
            for (int i = 1; i <= g.N; ++i) ++d.RunningGap[static_cast<size_t>(i)];
            // The row: positions 1..n, each valid number once.
            Row row;
            for (int p = 1; p <= rowLength; ++p) {
                const int L = c.CurrentRow[static_cast<size_t>(p)];
                // Empty positions hold 0 and drop out here together with numbers above N and
                // repeats.
                if (L < 1 || L > g.N || (row.mask >> L & 1u)) continue;
                row.numbers[static_cast<size_t>(row.count++)] = static_cast<int16_t>(L);
                row.mask |= uint64_t{1} << L;
            }
            // 5.
            const bool rankNow = rowMode || !withIntervals || draw > first + 10;
            // The rankings must see the counts as they stood before this draw, so they run ahead
            // of the loop that adds the draw's own numbers. With intervals on, the first eleven
            // positions of the range are left out, when little has been counted yet.
            if (rankNow && withFavourites)
                add(d.FavouriteCounts, popcount(row.mask & topOf(d.RunningFrequency, g.N, g.favourites)));
            if (rankNow && withAbsentees)
                add(d.AbsenteeCounts, popcount(row.mask & topOf(d.RunningGap, g.N, g.favourites)));
            // 6.
            int sum = 0, endSum = 0, even = 0, low = 0, lowEnd = 0;
            std::array<int, 11> five{}, eight{}, ten{}, digits{};
            for (int i = 0; i < row.count; ++i) {
                const int L = row.numbers[static_cast<size_t>(i)];
                const auto at = static_cast<size_t>(L);
                ++d.RunningFrequency[at];
                if (withIntervals) {
                    // With a MaxFrequency of 120 there are 125 columns; a number's 121st
                    // occurrence raises fill to 126 and shows that the statistics do not match the
                    // history.
                    if (++fill[at] > columns) {
                        overflow = true;
                        break;
                    }
                    // RunningGap has already been raised for this draw, hence the - 1. A number
                    // drawn in the 4th and again in the 7th analysed draw stands at 3 and has a
                    // gap of 2.
                    const int gap = d.RunningGap[at] - 1;
                    d.Intervals.at(L, fill[at]) = static_cast<int16_t>(gap);
                    gapSum[at] += gap;
                    int16_t& lo = d.Intervals.at(L, IntervalTable::MinGap);
                    int16_t& hi = d.Intervals.at(L, IntervalTable::MaxGap);
                    lo = static_cast<int16_t>(std::min<int>(lo, gap));
                    hi = static_cast<int16_t>(std::max<int>(hi, gap));
                }
                // Set back only after the gap has been read above.
                d.RunningGap[at] = 0;
                sum += L;
                endSum += L % 10;
                ++digits[static_cast<size_t>(L % 10)];
                if (L % 2 == 0) ++even;
                if (L <= g.low) ++low;
                if (L % 10 <= 4) ++lowEnd;
                ++five[static_cast<size_t>((L - 1) / 5 + 1)];
                // What the division leaves over goes to the last class: with W = 8 and k = 6,
                // number 49 would be class 7 and is put in 6.
                ++eight[static_cast<size_t>(std::min((L - 1) / g.W + 1, g.k))];
                ++ten[static_cast<size_t>((L - 1) / 10 + 1)];
            }
            // The draw is only partly counted here, so the pass is given up before its class
            // counters are touched.
            if (overflow) break;
            // 7.
            if (havePrevious) add(d.PreviousDrawHitCounts, scaled(popcount(row.mask & previous), g.s));
            add(d.SumClassCounts, sumClass(scaled(sum, g.s), g.K));
            add(d.EndDigitSumClassCounts, endDigitSumClass(scaled(endSum, g.s)));
            int distinctFive = 0, distinctEight = 0, distinctTen = 0;
            // The class counters add up how many numbers fell into a class, the distinct counters
            // how many classes a draw touched. One loop serves three sets of counters, and the
            // size tests keep it inside the shorter ones.
            for (size_t i = 1; i < five.size(); ++i) {
                if (five[i] != 0) {
                    ++distinctFive;
                    d.FiveClassCounts[i] = static_cast<int16_t>(d.FiveClassCounts[i] + scaled(five[i], g.s));
                }
                if (i < d.EightClassCounts.size() && eight[i] != 0) {
                    ++distinctEight;
                    d.EightClassCounts[i] =
                        static_cast<int16_t>(d.EightClassCounts[i] + scaled(eight[i], g.s));
                }
                if (i < d.TenClassCounts.size() && ten[i] != 0) {
                    ++distinctTen;
                    d.TenClassCounts[i] = static_cast<int16_t>(d.TenClassCounts[i] + scaled(ten[i], g.s));
                }
            }
            add(d.DistinctFiveCounts, distinctFive);
            add(d.DistinctEightCounts, distinctEight);
            add(d.DistinctTenCounts, distinctTen);
            // Every different multiplicity of an end digit, and every different run length, counts once.
            uint32_t seen = 0;
            // End digits 3, 3, 7, 7, 1, 2 set bit 2 twice and so raise counter 2 once.
            for (int v : digits) {
                const int m = scaled(v, g.s);
                if (m >= 2 && m < 32) seen |= 1u << m;
            }
            // Counter 1 stands for a draw in which no end digit repeats.
            if (seen == 0) add(d.EqualEndDigitCounts, 1);
            for (int v = 2; v < 32; ++v)
                if (seen >> v & 1u) add(d.EqualEndDigitCounts, v);
            uint32_t runs = 0;
            // Runs are sought between neighbours in the row, which therefore has to be ascending.
            // 3, 4, 5, 20, 21, 40 holds one run of 3 and one of 2 and raises both counters; a row
            // without a run raises counter 1.
            for (int i = 0, r = 1; i < row.count; ++i) {
                if (i + 1 < row.count &&
                    row.numbers[static_cast<size_t>(i + 1)] == row.numbers[static_cast<size_t>(i)] + 1) {
                    ++r;
                    continue;
                }
                if (r >= 2) runs |= 1u << r;
                r = 1;
            }
            if (runs == 0) add(d.MehrlingCounts, 1);
            for (int r = 2; r < 32; ++r)
                if (runs >> r & 1u) add(d.MehrlingCounts, r);
            // The clamp keeps the values within 0..n, which the combined index below relies on.
            const int fe = std::clamp(scaled(even, g.s), 0, g.n), fl = std::clamp(scaled(low, g.s), 0, g.n),
                      fb = std::clamp(scaled(lowEnd, g.s), 0, g.n);
            add(d.EvenCounts, fe);
            add(d.LowCounts, fl);
            add(d.LowEndDigitCounts, fb);
            // Two counts share one index in base n + 1: with n = 6, 3 low and 2 even numbers give
            // 3 * 7 + 2 = 23. Pairs stay apart because the second value is at most n.
            add(d.LowEvenCounts, fl * (g.n + 1) + fe);
            add(d.LowLowEndCounts, fl * (g.n + 1) + fb);
            // For n = 6 the middle is 2 to 4; below n = 4 there is none.
            const auto middle = [&g](int v) { return v >= 2 && v <= g.n - 2; };
            if (middle(fl) && middle(fe)) ++d.LowEvenMiddleDraws;
            if (middle(fl) && middle(fb)) ++d.LowLowEndMiddleDraws;
            // The next comparison uses the last draw that took place, since skipped weeks do not
            // reach this line; the first draw has nothing to be compared with.
            previous = row.mask;
            havePrevious = true;
        }

        if (overflow) {
            // The statistics allow fewer occurrences than the history holds.
            if (progress) generation::HideXPlainPanel(core::state().OutputForm.get());
            core::SetInconsistentStatsMessage(0);
            // ExtraAnswer is read and cleared at once, so that this answer does not carry over to
            // a later message.
            const bool rebuild = c.ExtraAnswer == -1;
            c.ExtraAnswer = 0;
            if (c.ContinueFlag != -1) return;
            if (rebuild) {
                RebuildStatistics();
                if (c.ContinueFlag != -1) return;
                // The flag is set before loading, so that the statistics treat the Zusatzzahl as
                // the filter does. Their MaxFrequency then sets the table's width in the next
                // pass.
                serviceState().WithZusatzzahl = filterState().FilterWithZusatzzahl;
                LoadDrawStatistics();
            }
            continue;
        }
        // 4. End.
        d.DrawsAnalysed = static_cast<int16_t>(std::min<int32_t>(analysed, 32767));
        if (withIntervals && !broken) {
            for (int i = 1; i <= g.N; ++i) {
                const auto at = static_cast<size_t>(i);
                // fill minus the five summary columns is the number of occurrences. A number not
                // drawn gets an average of 0 rather than a division by zero.
                const int32_t count = fill[at] - 5;
                d.Intervals.at(i, IntervalTable::GapCount) = static_cast<int16_t>(count);
                d.Intervals.at(i, IntervalTable::AverageGap) =
                    count > 0 ? rt::CInt(static_cast<double>(gapSum[at]) / count) : int16_t(0);
            }
            const auto& ds = draws::serviceState();
            // Turns a draw number into a week index. With two draws per week, draws 5 and 6 both
            // give offset 2; otherwise draw 5 gives offset 4.
            const auto weekIndex = [&](int32_t draw) {
                const int32_t offset = c.DoubleDrawGame ? (draw - 1) / 2 : draw - 1;
                return ds.HisFirstIndex + offset;
            };
            int32_t y = 0, w = 0;
            core::weekOfIndex(weekIndex(first), ds.HisFirstYear, y, w);
            // The RangeInfo column does not describe numbers: its rows 1 to 5 hold week and year
            // of the first draw, week and year of the last, and the count of draws.
            d.Intervals.at(1, IntervalTable::RangeInfo) = static_cast<int16_t>(w);
            d.Intervals.at(2, IntervalTable::RangeInfo) = static_cast<int16_t>(y);
            core::weekOfIndex(weekIndex(last), ds.HisFirstYear, y, w);
            d.Intervals.at(3, IntervalTable::RangeInfo) = static_cast<int16_t>(w);
            d.Intervals.at(4, IntervalTable::RangeInfo) = static_cast<int16_t>(y);
            d.Intervals.at(5, IntervalTable::RangeInfo) = d.DrawsAnalysed;
            // A back test keeps its table in memory and leaves the stored file as it is.
            if (!backTest) OpenIntervalFile(0);
        }
        if (progress) {
            generation::HideXPlainPanel(core::state().OutputForm.get());
            rebuildState().ProgressBar.Visible = false;
            shell::ClearOutputBox();
        } else if (view && !core::state().GenerateMode && !backTest) {
            view->SetBusyCursor(false);
        }
        if (broken) c.ContinueFlag = 0;
        return;
    }
}

// Fills r from the counters of the last analysis. The ranking sorts those counters in place, so
// afterwards they no longer stand at their class index; a second call, or another use of them by
// class, needs a new analysis first.
void DeriveFilterValues(FilterRecord& r) {
    DistributionState& d = g_state;
    const core::State& c = core::state();
    const int N = std::clamp<int>(c.HighestNumber, 1, kMaxNumber);
    const int K = N + 1;
    // The classes lo..hi by falling count (the quicksort's order for ties); the counts are reordered.
    const auto rank = [](auto& counts, int lo, int hi) {
        std::array<int16_t, 16> order{};
        for (int i = lo; i <= hi; ++i) order[static_cast<size_t>(i)] = static_cast<int16_t>(i);
        core::SortIntArray(std::span<int16_t>(counts), lo, hi, true, true, std::span<int16_t>(order));
        std::array<int16_t, 5> top{};
        // Slots 1 to 4 receive the classes by falling count, and slot 0 stays 0. When fewer than
        // four classes are ranked the rest is 0: with hi = 2, slots 3 and 4.
        for (int i = 1; i <= 4; ++i)
            top[static_cast<size_t>(i)] =
                lo + i - 1 <= hi ? order[static_cast<size_t>(lo + i - 1)] : int16_t(0);
        return top;
    };
    // Zeroing the whole record leaves fields that are not derived here at 0.
    std::memset(&r, 0, sizeof r);
    // SumBounds and EndDigitSumBounds hold class numbers for now; slots 1 and 2 are turned into
    // bounds below, slots 3 and 4 keep their classes.
    r.SumBounds = rank(d.SumClassCounts, 1, 6);
    r.EndDigitSumBounds = rank(d.EndDigitSumClassCounts, 1, 7);
    r.Distinct5Classes = rank(d.DistinctFiveCounts, 1, 5);
    r.Distinct8Classes = rank(d.DistinctEightCounts, 1, std::clamp<int>(c.NumbersPerGame, 1, 6));
    r.Distinct10Classes = rank(d.DistinctTenCounts, 1, 5);
    r.EqualEndDigits = rank(d.EqualEndDigitCounts, 1, 6);
    r.Mehrlinge = rank(d.MehrlingCounts, 1, 6);
    // The ranking starts at 1, so draws without an even number, counted at index 0, do not enter;
    // the same holds for the counts that follow.
    r.EvenCount = rank(d.EvenCounts, 1, 6);
    r.LowCount = rank(d.LowCounts, 1, 6);
    r.LowEndDigitCount = rank(d.LowEndDigitCounts, 1, 6);
    r.FavouritesCount = rank(d.FavouriteCounts, 1, 6);
    r.AbsenteesCount = rank(d.AbsenteeCounts, 1, 6);
    // The band of the three most frequent end-digit-sum classes.
    int highest = 0, lowest = N;
    // A class between 2 and 6 spans 5 * (cls + 1) and the four values above it. If classes 3, 4
    // and 2 lead, the band runs from 15 to 29.
    for (int i = 1; i <= 3; ++i) {
        const int cls = r.EndDigitSumBounds[static_cast<size_t>(i)];
        highest = std::max(highest, 5 * (cls + 1) + 4);
        lowest = std::min(lowest, 5 * (cls + 1));
    }
    // The band from the bottom of the lower to the top of the higher of the two most frequent sum classes.
    const int c1 = r.SumBounds[1], c2 = r.SumBounds[2];
    // Slot 1 is the upper bound and slot 2 the lower; the class numbers have been read from both
    // arrays by now.
    r.EndDigitSumBounds[1] = static_cast<int16_t>(highest);
    r.EndDigitSumBounds[2] = static_cast<int16_t>(lowest);
    // With K = 50 and classes 3 and 4 in front, the bounds are 50 * 4 - 1 = 199 and 50 * 2 = 100.
    r.SumBounds[1] = static_cast<int16_t>(K * std::max(c1, c2) - 1);
    r.SumBounds[2] = static_cast<int16_t>(K * (std::min(c1, c2) - 1));
    r.Level = filterState().MaxCorrectionLevel;
    r.Marker = core::kMarkerValid;
}

QString IntervalFileName() {
    return core::GetDataFileName(QStringLiteral("INT"));
}

// Copies the cells to or from a raw image of 16-bit values in memory order, limited to the table's
// size. The table must already have its dimensions, since the image carries none.
void TransferIntervalTable(QByteArray& bytes, IntervalTable& table, int64_t byteCount, bool read) {
    const int64_t n = std::clamp<int64_t>(byteCount, 0, table.byteCount());
    if (read) {
        // Clearing first means that a short image leaves the remaining cells at 0.
        std::fill(table.Cells.begin(), table.Cells.end(), int16_t(0));
        const auto count = static_cast<size_t>(std::min<int64_t>(n, bytes.size()));
        if (count > 0) std::memcpy(table.Cells.data(), bytes.constData(), count);
    } else {
        bytes = QByteArray(reinterpret_cast<const char*>(table.Cells.data()), static_cast<qsizetype>(n));
    }
}

// Writes the table when read is 0 and loads it otherwise. IntervalDataLoaded is set only when that
// succeeded; the early returns leave it as it was.
void OpenIntervalFile(int16_t read) {
    DistributionState& d = g_state;
    const core::State& c = core::state();
    const QString path = rt::resolvePath(IntervalFileName());
    if (path.isEmpty()) return;
    const int32_t N = std::clamp<int>(c.HighestNumber, 1, kMaxNumber);
    if (read != 0) {
        // The table belongs to the counting of the filter values.
        ServiceState& s = serviceState();
        if (s.WithZusatzzahl != filterState().FilterWithZusatzzahl)
            s.WithZusatzzahl = filterState().FilterWithZusatzzahl;
        // The file holds no dimensions; its column count follows from MaxFrequency, so the
        // statistics have to be loaded before the size is worked out. With N = 49 and MaxFrequency
        // 120 that is 2 * 49 * 125 = 12250 bytes.
        LoadDrawStatistics();
        QFile file(path);
        QByteArray bytes;
        if (file.open(QIODevice::ReadOnly)) {
            const int64_t wanted = int64_t{2} * N * (std::max<int32_t>(s.MaxFrequency, 0) + 5);
            bytes = file.read(wanted);
            file.close();
        }
        if (bytes.isEmpty()) {
            if (rt::fileExists(path)) rt::deleteFile(path);
            return;
        }
        // The table in memory is replaced only once bytes have been read.
        d.Intervals.recreate(N, std::max<int32_t>(s.MaxFrequency, 0) + 5);
        TransferIntervalTable(bytes, d.Intervals, d.Intervals.byteCount(), true);
    } else {
        QByteArray bytes;
        TransferIntervalTable(bytes, d.Intervals, d.Intervals.byteCount(), false);
        // The callback reports success only when the file opened and took the full image.
        const bool written = rt::rebuildFile(path, [&bytes](const QString& temp) {
            QFile file(temp);
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        });
        if (!written) return;
    }
    // One flag for the generation, the own systems' texts and the test print.
    core::state().IntervalDataLoaded = true;
}

// Runs the distribution analysis or the statistics rebuild in the middle of another command. What
// the caller's listing and run depend on is saved first and put back afterwards; anything else the
// recomputation changes stays changed.
void RecomputeFilterBasis(bool distribution) {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    // 7. What the caller's listing shows comes back afterwards.
    const int16_t week = c.CurrentWeekNumber, year = c.CurrentWeekYear;
    const QString weekText = c.CurrentWeekText, weekDigits = c.CurrentWeekDigits,
                  yearDigits = c.CurrentYearDigits;
    const bool screen = core::state().ScreenOutput, printer = core::state().PrinterRequested;
    const QString title = core::state().CommandTitle;
    // The pointer is used again after the run, so the output form has to live that long.
    shell::FormControls* form = core::state().OutputForm.get();
    const QString caption = form ? form->caption : QString();
    const int16_t lines = c.LineCount;
    const QString head = core::state().HeadLines.at(1);
    // The recomputation's progress box, once hidden, clears the historical check the caller's run
    // was asked for, and its period dialog sets a period of its own; the run keeps both.
    const bool historicalWins = draws::serviceState().FindHistoricalWins;
    const QString periodFrom = c.PeriodFromText, periodTo = c.PeriodToText;
    const int32_t runFirst = sh.RunFirstIndex, runLast = sh.RunLastIndex;
    // While the recomputation runs, the command title and the form's caption show its menu text.
    const int16_t id = distribution ? 5013 : 5002;
    const QString itemCaption =
        shell::StripAccessKeys(shell::menuCaption(QStringLiteral("StatistikSub"), shell::GetMenuIndex(id)));
    core::state().CommandTitle = itemCaption;
    if (form) {
        form->caption = itemCaption;
        form->notify();
    }
    if (distribution) {
        core::state().DistributionAnalysisMode = true;
        core::state().StatisticsGroup = true;
        RunDistributionAnalysis(false);
        // Both mode flags are on only for the duration of the run.
        core::state().DistributionAnalysisMode = false;
        core::state().StatisticsGroup = false;
        c.LineCount = 1;
        shell::PrintHeadLines(1, c.LineCount);
    } else {
        RebuildStatistics();
    }
    c.CurrentWeekNumber = week;
    c.CurrentWeekYear = year;
    c.CurrentWeekText = weekText;
    c.CurrentWeekDigits = weekDigits;
    c.CurrentYearDigits = yearDigits;
    // Called once the week fields are back, so that it runs with the caller's week and not with
    // the one the recomputation ended on.
    core::SetCurrentWeekChars();
    core::state().ScreenOutput = screen;
    core::state().PrinterRequested = printer;
    core::state().CommandTitle = title;
    // LineCount and the first head line have to be back before PrintHeadLines runs.
    c.LineCount = lines;
    core::state().HeadLines[1] = head;
    shell::PrintHeadLines(1, c.LineCount);
    draws::serviceState().FindHistoricalWins = historicalWins;
    c.PeriodFromText = periodFrom;
    c.PeriodToText = periodTo;
    sh.RunFirstIndex = runFirst;
    sh.RunLastIndex = runLast;
    if (form) {
        form->caption = caption;
        form->notify();
    }
}

}  // namespace numaris::statistics
