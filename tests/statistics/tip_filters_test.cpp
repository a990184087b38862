// The generation filters: the row tests in their order, the previous draw, the class orders of the
// last 52 weeks and the interval candidates.
#include "statistics/tip_filters.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/game.h"
#include "core/state.h"
#include "draws/state.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "statistics/distribution.h"
#include "statistics/filter_rejections.h"
#include "statistics/filter_settings.h"
#include "statistics/statistics_record.h"
#include "statistics/store.h"
#include "support/draw_history.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "tickets/state.h"

using namespace numaris;
using statistics::filterState;
using statistics::tipFilterState;

namespace {

using Draw = test::SyntheticDraw;

// Lotto am Samstag, 6 aus 49, a normal game.
void lotto() {
    // Brings up the game and then the filter settings. ApplyFilterFileLevel comes after
    // FilterWithZusatzzahl because it takes the flag over; a test that changes the flag has to
    // call it again.
    test::enterCountry(10);
    core::SelectGameForm(1, 1);
    core::state().RowWidth = 6;
    filterState().FilterWithZusatzzahl = false;
    statistics::ApplyFilterFileLevel();
}

// The row is held from place 1 on. Clearing it first keeps numbers of a longer row before it from
// staying behind.
void setRow(const std::vector<int16_t>& row) {
    auto& c = core::state();
    c.CurrentRow.fill(0);
    for (size_t i = 0; i < row.size(); ++i) c.CurrentRow[i + 1] = row[i];
}

// Starts from 7, which is neither answer, so a filter run that fails to write its result is
// noticed. The result is -1 for a rejected row and 0 for one that passes.
int16_t check(const std::vector<int16_t>& row) {
    setRow(row);
    int16_t rejected = 7;
    statistics::CheckTipFilters(static_cast<int16_t>(row.size()), rejected);
    return rejected;
}

std::vector<uint32_t> counters() {
    const auto& q = statistics::filterRejections().QualitativeRejections;
    return {q.begin(), q.end()};
}

// Builds the full set of counters with one of them set. Comparing all 18 shows that the expected
// filter counted and also that no other did.
std::vector<uint32_t> onlyCounter(int filter, uint32_t value) {
    std::vector<uint32_t> v(18, 0);
    v[static_cast<size_t>(filter)] = value;
    return v;
}

// Fills the places 1 to 7 and leaves missing ones at 0. An empty list therefore means that no
// previous draw is known.
void previousDraw(const std::vector<int16_t>& numbers) {
    auto& ds = draws::serviceState();
    ds.PreviousDrawLength = 7;
    ds.PreviousDrawNumbers.assign(8, 0);
    for (size_t i = 0; i < numbers.size() && i < 7; ++i) ds.PreviousDrawNumbers[i + 1] = numbers[i];
}

// The draws from week 1 of 2025, the last of them the previous draw.
void history(const std::vector<Draw>& draws) {
    test::setDrawHistory(draws);
    draws::serviceState().PreviousDrawLength = 7;
}

// Draws with their six numbers ascending.
std::vector<Draw> seededDraws(int count, uint32_t seed, int N = 49) {
    return test::seededDraws(count, seed, N, true);
}

// Statistics records that allow `maxFrequency` occurrences.
void statisticsFile(int16_t maxFrequency, bool risingGaps = false) {
    rt::RecordFile* f =
        rt::FileTable::instance().open(tickets::kParFileNo, test::dataPath("LO49PARS.GER"), 250);
    // A fatal assertion leaves only this helper, not the test that called it, and is allowed only
    // because the function returns void.
    ASSERT_NE(f, nullptr);
    statistics::StatisticsRecord r{};
    r.MaxFrequency = maxFrequency;
    r.MaxGap = 10;
    // Gives number i the gap i, which makes the order of overdue numbers known in advance: 49
    // first, then 48.
    if (risingGaps)
        for (int i = 1; i <= 49; ++i) r.GapText[i - 1] = static_cast<char>(i);
    EXPECT_TRUE(f->put(1, r));
    EXPECT_TRUE(f->put(2, r));
    // Both records are equal, so the loaded figures are the same whichever record the flag
    // selects. The load has to follow the puts, as it moves the figures into core state.
    statistics::serviceState().WithZusatzzahl = filterState().FilterWithZusatzzahl;
    statistics::LoadDrawStatistics();
}

TEST(TipFilters, EvenCountsAgainstTheMostFrequentClass) {
    test::TestPlatform tp;
    lotto();
    auto& f = filterState();
    f.FilterEvenOdd = true;
    // The classes stand from place 1 in order of frequency: three even numbers are the most
    // frequent case, then two, four and one. Level k allows the first k of them, so a count of 0
    // or 5 even numbers fails at every level used here.
    f.Record.EvenCount = {0, 3, 2, 4, 1};
    struct Case {
        int level;
        std::vector<int16_t> row;
        int16_t rejected;
    };
    const std::vector<Case> cases = {
        {1, {2, 4, 6, 11, 13, 15}, 0},   // three even
        {1, {2, 4, 7, 11, 13, 15}, -1},  // two even
        {2, {2, 4, 7, 11, 13, 15}, 0},   // the second class allowed
        {4, {1, 3, 5, 7, 9, 11}, -1},    // no even number is never a stored class
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.level);
        // Also sets the counters back, so each case expects a count of 1 at most and not the sum
        // of the cases so far.
        statistics::PrepareFilters(0);
        f.CorrectionLevel = static_cast<int16_t>(k.level);
        EXPECT_EQ(check(k.row), k.rejected);
        EXPECT_EQ(counters(), onlyCounter(5, k.rejected ? 1 : 0));
    }
}

TEST(TipFilters, SumBandAndOnlyTheFirstFailureCounts) {
    test::TestPlatform tp;
    lotto();
    auto& f = filterState();
    f.FilterDigitSum = true;
    // Place 1 holds the upper bound and place 2 the lower one. Both belong to the band: 100 and
    // 199 pass, 99 and 200 do not.
    f.Record.SumBounds = {0, 199, 100, 0, 0};
    const std::vector<std::pair<std::vector<int16_t>, int16_t>> cases = {
        {{10, 11, 12, 13, 14, 39}, -1},  // 99
        {{10, 11, 12, 13, 14, 40}, 0},   // 100
        {{4, 5, 46, 47, 48, 49}, 0},     // 199
        {{4, 6, 46, 47, 48, 49}, -1},    // 200
    };
    for (const auto& [row, rejected] : cases) {
        statistics::PrepareFilters(0);
        EXPECT_EQ(check(row), rejected);
        EXPECT_EQ(counters(), onlyCounter(3, rejected ? 1 : 0));
    }
    // Outside the band and with an even count that is not stored: the sum test counts alone.
    f.FilterEvenOdd = true;
    f.CorrectionLevel = 1;
    // The row has three even numbers (10, 12, 14), a class left out of this list, so it would fail
    // the even test too. Filter 5 must still stay at 0, since the row is already out after filter
    // 3.
    f.Record.EvenCount = {0, 1, 2, 4, 5};
    statistics::PrepareFilters(0);
    EXPECT_EQ(check({10, 11, 12, 13, 14, 39}), -1);
    EXPECT_EQ(counters(), onlyCounter(3, 1));
}

// Three matches are always rejected and none never; with two the outcome is left to chance. That
// is why the same row is checked 400 times and the rejections are counted.
TEST(TipFilters, NumbersOfTheLastDraw) {
    test::TestPlatform tp;
    lotto();
    filterState().LastDrawFilter = true;
    previousDraw({1, 2, 3, 4, 5, 6, 7});
    const auto failures = [](const std::vector<int16_t>& row) {
        statistics::PrepareFilters(0);
        int fails = 0;
        for (int i = 0; i < 400; ++i) fails += check(row) == -1;
        // Ties the counter to the answers: filter 2 must have counted exactly the rows that were
        // rejected.
        EXPECT_EQ(counters(), onlyCounter(2, static_cast<uint32_t>(fails)));
        return fails;
    };
    EXPECT_EQ(failures({1, 2, 3, 20, 30, 40}), 400);   // three numbers
    // The 7 stands in the seventh place of the previous draw and weighs as much as a main number
    // here.
    EXPECT_EQ(failures({1, 2, 7, 20, 30, 40}), 400);   // two and the Zusatzzahl
    EXPECT_EQ(failures({10, 20, 30, 40, 45, 49}), 0);  // none
    const int two = failures({1, 2, 20, 30, 40, 49});
    // The limits lie evenly around 200, half of the tries. For a chance of one half the standard
    // deviation is 10, so they are six deviations away and a chance failure is practically ruled
    // out.
    EXPECT_GT(two, 140);
    EXPECT_LT(two, 260);
    // No previous draw known.
    previousDraw({});
    // The zeros of an unknown draw match nothing, even though the row itself would fail after a
    // draw of 1 to 7.
    EXPECT_EQ(failures({1, 2, 3, 20, 30, 40}), 0);
    // Garbage in the previous draw matches nothing.
    previousDraw({-5, 0, 200, 50, 1000, 3, 99});
    // The 3 among these values is also in the row, and still none of the 400 tries is rejected.
    EXPECT_EQ(failures({1, 2, 3, 20, 30, 40}), 0);
}

// The range is tested even though this test switches no filter on. The numbers 0 and 50 lie just
// outside 1 to 49, and the last row shows that the refusal comes from the range alone.
TEST(TipFilters, RowsWithNumbersOutsideTheGameAreRejected) {
    test::TestPlatform tp;
    lotto();
    statistics::PrepareFilters(0);
    EXPECT_EQ(check({0, 2, 3, 4, 5, 6}), -1);
    EXPECT_EQ(check({1, 2, 3, 4, 5, 50}), -1);
    EXPECT_EQ(check({1, 2, 3, 4, 5, 6}), 0);
}

// The properties by lookup equal those the analysis engine gives in row mode.
TEST(TipFilters, FastPropertiesEqualTheRowAnalysis) {
    // ComputeTipProperties is the quick way used for a single row; the analysis of historic draws
    // serves as the reference. Both read the same CurrentRow, frequencies and gaps, so any slot
    // that differs points to the lookup.
    test::TestPlatform tp;
    std::mt19937 rng(11);
    for (bool zusatz : {false, true}) {
        lotto();
        filterState().FilterWithZusatzzahl = zusatz;
        statistics::ApplyFilterFileLevel();
        auto& c = core::state();
        const int N = c.HighestNumber;
        c.NumberFrequency.assign(static_cast<size_t>(N) + 1, 0);
        c.NumberGap.assign(static_cast<size_t>(N) + 1, 0);
        for (int i = 1; i <= N; ++i) {
            c.NumberFrequency[static_cast<size_t>(i)] = static_cast<int32_t>(rng() % 30);
            c.NumberGap[static_cast<size_t>(i)] = static_cast<int32_t>(rng() % 12);
        }
        // The frequencies and gaps have just been replaced and the file level may have changed;
        // the reset drops whatever was kept for the former values.
        statistics::resetTipFilterState();
        for (int t = 0; t < 3000; ++t) {
            std::vector<int16_t> row;
            // Runs and equal end digits come often enough from a narrow range.
            const int span = t % 3 == 0 ? 12 : N;
            // A number already in the row is drawn again. This ends because even the narrow range
            // has 12 numbers for the 6 places.
            while (row.size() < 6) {
                const auto L = static_cast<int16_t>(rng() % static_cast<uint32_t>(span) + 1);
                if (std::find(row.begin(), row.end(), L) == row.end()) row.push_back(L);
            }
            std::sort(row.begin(), row.end());
            setRow(row);
            statistics::TipPropertyRecord fast, literal;
            statistics::ComputeTipProperties(fast, false);
            // Has to come before TakeTipProperties, which collects what this analysis has worked
            // out.
            statistics::AnalyseHistoricDraws(0, 0, false);
            statistics::TakeTipProperties(literal, 1);
            ASSERT_EQ(fast.Slots, literal.Slots) << "row " << t;
        }
    }
}

TEST(TipFilters, IntervalCandidatesAllowOnlyWhenActive) {
    test::TestPlatform tp;
    lotto();
    auto& t = tipFilterState();
    // Bit n stands for number n, so 5 and 9 are the candidates. The mask is set once and outlives
    // the PrepareFilters call in each case.
    t.CandidateMask = (uint64_t{1} << 5) | (uint64_t{1} << 9);
    struct Case {
        bool active, allowedHere;
        int16_t number, allowed;
        uint32_t counted;
    };
    // Here -1 means allowed and 0 refused, the reverse of the result of CheckTipFilters. A refusal
    // is possible only if the filter is active and filters are allowed; 0 and 99 are then refused
    // as well, 99 lying beyond the 64 bits of the mask.
    const std::vector<Case> cases = {
        {false, true, 7, -1, 0}, {true, true, 5, -1, 0},
        {true, true, 7, 0, 1},   {true, false, 7, -1, 0},  // an own system being edited
        {true, true, 0, 0, 1},   {true, true, 99, 0, 1},
    };
    for (const Case& k : cases) {
        statistics::PrepareFilters(0);
        t.IntervalFilterActive = k.active;
        filterState().TipFiltersAllowed = k.allowedHere;
        // The 3 is neither answer and shows whether the call has written one.
        int16_t allowed = 3;
        statistics::IsIntervalCandidate(k.number, allowed);
        EXPECT_EQ(allowed, k.allowed) << k.number;
        EXPECT_EQ(statistics::filterRejections().QualitativeRejections[1], k.counted);
    }
}

TEST(TipFilters, ClassCountsOfTheGames) {
    test::TestPlatform tp;
    lotto();
    auto& c = core::state();
    struct Case {
        int N;
        int five, eight, ten;
    };
    // Classes of five and ten are rounded up: 42 numbers need 9 classes of five, the last with 41
    // and 42 only. The classes of eight are six in every game here, even with 38 numbers.
    for (const Case& k : std::vector<Case>{{49, 10, 6, 5}, {45, 9, 6, 5}, {42, 9, 6, 5}, {38, 8, 6, 4}}) {
        c.HighestNumber = static_cast<int16_t>(k.N);
        EXPECT_EQ(statistics::FiveClassTotal(), k.five) << k.N;
        EXPECT_EQ(statistics::EightClassTotal(), k.eight) << k.N;
        EXPECT_EQ(statistics::TenClassTotal(), k.ten) << k.N;
    }
    // The last class scaled to the others' width before the average is taken.
    struct Scale {
        int N, C, width;
        int16_t last, scaled;
    };
    // The last class often holds more or fewer numbers than the rest. With 45 numbers in tens it
    // has only 41 to 45, so its 4 hits count as 4 * 10 / 5 = 8; with 49 in eights it has nine
    // numbers, 41 to 49, and 9 hits count as 9 * 8 / 9 = 8.
    for (const Scale& k : std::vector<Scale>{{45, 5, 10, 4, 8},
                                             {49, 5, 10, 9, 10},
                                             {49, 10, 5, 8, 10},
                                             {49, 6, 8, 9, 8},
                                             {38, 4, 10, 8, 10}}) {
        c.HighestNumber = static_cast<int16_t>(k.N);
        std::array<int16_t, 11> counts{}, order{};
        for (int i = 1; i < k.C; ++i) counts[static_cast<size_t>(i)] = 10;
        counts[static_cast<size_t>(k.C)] = k.last;
        statistics::RankClassDeviations(counts, order, k.C, k.width);
        // The average of the scaled counts is subtracted; the scaled last class deviates by this.
        int32_t total = 10 * (k.C - 1) + k.scaled;
        // For 45 numbers the total is 4 * 10 + 8 = 48, the average 9.6 is rounded to 10 and the
        // last class deviates by 8 - 10 = -2.
        const int a = rt::CInt(static_cast<double>(total) / k.C);
        bool found = false;
        // The call returns the deviations sorted, with the class of each place in order, so the
        // last class has to be searched for.
        for (int i = 1; i <= k.C; ++i)
            if (order[static_cast<size_t>(i)] == k.C) {
                EXPECT_EQ(counts[static_cast<size_t>(i)], k.scaled - a) << k.N << " C " << k.C;
                found = true;
            }
        EXPECT_TRUE(found);
    }
}

// The preparation over the last 52 weeks for 45 and 38 numbers stays within the class arrays.
TEST(TipFilters, ClassOrdersOfSmallerGames) {
    test::TestPlatform tp;
    lotto();
    auto& c = core::state();
    for (int N : {45, 38}) {
        c.HighestNumber = static_cast<int16_t>(N);
        // The 120 draws reach beyond week 20 of 2026, so the 52 weeks before it all lie inside the
        // history.
        history(seededDraws(120, static_cast<uint32_t>(N), N));
        test::setCurrentWeek(126, 20);
        statistics::PrepareClassFilters();
        const auto& t = tipFilterState();
        // Integer division rounded up: 38 numbers give 42 / 5 = 8 classes of five and 47 / 10 = 4
        // classes of ten.
        EXPECT_EQ(t.FiveClassTotal, (N + 4) / 5);
        EXPECT_EQ(t.TenClassTotal, (N + 9) / 10);
        std::vector<int16_t> five(t.HotFiveOrder.begin() + 1, t.HotFiveOrder.begin() + 1 + t.FiveClassTotal);
        // Sorted, the order must read 1, 2, 3 up to the total: each class appears once and none
        // lies outside the range.
        std::sort(five.begin(), five.end());
        for (int i = 0; i < t.FiveClassTotal; ++i) EXPECT_EQ(five[static_cast<size_t>(i)], i + 1);
        auto& f = filterState();
        f.Filter5ClassDistribution = f.Filter8ClassDistribution = f.Filter10ClassDistribution = true;
        core::state().GenerateMode = true;
        // The answer is not looked at. The row ends with the highest number so that the last class
        // of each division is looked up as well.
        check({1, 9, 17, 25, 33, static_cast<int16_t>(N)});
        core::state().GenerateMode = false;
    }
}

// In the back-test the window ends before the tested week: its draw changes nothing.
TEST(TipFilters, TheBackTestNeverSeesTheTestedDraw) {
    test::TestPlatform tp;
    lotto();
    auto& f = filterState();
    f.IntervalFilter = true;
    shell::state().FilterTestMode = true;
    auto draws = seededDraws(100, 5);
    statisticsFile(60);
    const auto prepare = [&](const std::vector<Draw>& h) {
        history(h);
        // Week 40 of 2025 is draws[39], as the history starts with week 1 of that year.
        test::setCurrentWeek(125, 40);
        statistics::PrepareClassFilters();
        // Returns copies, since the next call overwrites the state they come from.
        return std::make_pair(tipFilterState().HotFiveOrder, statistics::distributionState().Intervals.Cells);
    };
    const auto one = prepare(draws);
    draws[39] = Draw{1, 2, 3, 4, 5, 6, 7};
    const auto other = prepare(draws);
    EXPECT_EQ(one.first, other.first);
    EXPECT_EQ(one.second, other.second);
    // Two empty tables would be equal too and prove nothing.
    EXPECT_FALSE(one.second.empty());
    // The week before it does count.
    draws[38] = Draw{1, 2, 3, 4, 5, 6, 7};
    // The window does end with week 39: changing its draw must show in the interval table.
    // Otherwise the equality above could come from a window that is too short.
    EXPECT_NE(prepare(draws).second, one.second);
}

// A generation week after the history takes its last 52 weeks.
TEST(TipFilters, AWeekAfterTheHistoryTakesItsLastWeeks) {
    // Of the 100 draws the last 52 are analysed, although the current week lies far behind them.
    test::TestPlatform tp;
    lotto();
    auto draws = seededDraws(100, 8);
    history(draws);
    test::setCurrentWeek(127, 30);  // far beyond week 100
    statistics::AnalyseRecentDraws(52);
    EXPECT_EQ(statistics::distributionState().DrawsAnalysed, 52);
    // The counters ran over the 48 older draws: a number drawn only there has its gap from then.
    int32_t frequency = 0;
    for (int i = 1; i <= 49; ++i)
        frequency += statistics::distributionState().RunningFrequency[static_cast<size_t>(i)];
    // The running counters include the 48 draws before the window. Six numbers a draw are counted,
    // as the Zusatzzahl is switched off.
    EXPECT_EQ(frequency, 100 * 6);
}

TEST(TipFilters, ThePreviousDrawNotice) {
    test::TestPlatform tp;
    lotto();
    history(seededDraws(30, 2));
    auto& f = filterState();
    f.LastDrawFilter = true;
    auto& c = core::state();
    // Week 40/125 lies after the history: no previous draw.
    struct Case {
        int button;
        int16_t continueFlag;
    };
    // Only button 0 goes on without a previous draw; the other two end the command by setting
    // ContinueFlag to 0.
    for (const Case& k : std::vector<Case>{{0, -1}, {1, 0}, {2, 0}}) {
        test::setCurrentWeek(125, 40);
        // Set again for each button, because the case before may have left it at 0.
        c.ContinueFlag = -1;
        tp.interaction().expectMessage(
            QStringLiteral("HINWEIS"),
            QStringLiteral("sollten Sie die Ziehungsstatistik neu berechnen lassen."), k.button);
        statistics::PreparePreviousDraw();
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        EXPECT_EQ(c.ContinueFlag, k.continueFlag) << k.button;
    }
    // Never in the back-test.
    shell::state().FilterTestMode = true;
    c.ContinueFlag = -1;
    statistics::PreparePreviousDraw();
    EXPECT_EQ(c.ContinueFlag, -1);
    // Week 11 of the history: the draw of week 10, Zusatzzahl included.
    shell::state().FilterTestMode = false;
    test::setCurrentWeek(125, 11);
    statistics::PreparePreviousDraw();
    const auto& ds = draws::serviceState();
    // The history holds seven bytes a draw, each byte a number. Draw 10 starts at 9 * 7 = 63, so
    // place p is byte 63 + p - 1; the casts keep the comparison independent of the sign of char.
    const QByteArray& h = ds.DrawHistoryString;
    for (int p = 1; p <= 7; ++p)
        EXPECT_EQ(ds.PreviousDrawNumbers[static_cast<size_t>(p)], static_cast<uint8_t>(h[9 * 7 + p - 1]));
    // Without the last-draw filter the numbers stay 0, the run class is still taken.
    f.LastDrawFilter = false;
    f.FilterMultiples = true;
    // Cleared so that the value found below must come from this call and not from the one before.
    tipFilterState().PreviousDrawProperties = {};
    statistics::PreparePreviousDraw();
    EXPECT_EQ(ds.PreviousDrawNumbers[1], 0);
    EXPECT_NE(tipFilterState().PreviousDrawProperties.Slots[9][1], 0);
}

// A row of a table: gaps g1..gk after the five fixed columns.
void tableRow(statistics::IntervalTable& t, int number, const std::vector<int16_t>& gaps) {
    // Enters the number of gaps along with the gaps themselves: the first goes to column 6, and
    // only as many columns count as GapCount says.
    t.at(number, statistics::IntervalTable::GapCount) = static_cast<int16_t>(gaps.size());
    for (size_t k = 0; k < gaps.size(); ++k) t.at(number, 6 + static_cast<int>(k)) = gaps[k];
}

TEST(TipFilters, IntervalCandidatesFromPatternsAndOverdueNumbers) {
    test::TestPlatform tp;
    lotto();
    auto& c = core::state();
    statisticsFile(20);
    // The tables in this test are made by hand and do not agree with the statistics file in every
    // respect; outside the back-test that would bring up the consistency message.
    shell::state().FilterTestMode = true;  // no consistency test
    auto& table = statistics::distributionState().Intervals;
    // 25 columns are the five fixed ones and 20 gaps, in line with the maximum frequency of 20
    // loaded above.
    table.recreate(49, 25);
    // 7: its last five gaps came before; 8: five gaps only; 9: seven gaps, no repetition.
    tableRow(table, 7, {1, 2, 3, 4, 5, 9, 1, 2, 3, 4, 5});
    tableRow(table, 8, {1, 1, 1, 1, 1});
    tableRow(table, 9, {1, 2, 3, 4, 5, 6, 7});
    c.NumbersPerTip = 0;  // no overdue numbers needed
    c.NumberGap.assign(50, 0);
    previousDraw({10, 11, 12, 13, 14, 15, 16});
    statistics::BuildIntervalCandidates();
    EXPECT_EQ(tipFilterState().IntervalCandidates, (std::vector<int16_t>{7}));
    EXPECT_FALSE(tipFilterState().IntervalFilterActive);  // 18 needed
    // The overdue numbers five at a time: the five highest deviations.
    c.NumbersPerTip = 6;
    // The load replaces the gaps of 0 set above by rising ones, so 45 to 49 are the most overdue.
    // Together with the 7 from the pattern they make six candidates, as many as NumbersPerTip,
    // listed in ascending order.
    statisticsFile(20, true);  // the gap of number i is i
    // Takes the numbers 10 to 16 away again, so that no candidate can leave because of the
    // previous draw.
    previousDraw({});
    statistics::BuildIntervalCandidates();
    EXPECT_EQ(tipFilterState().IntervalCandidates, (std::vector<int16_t>{7, 45, 46, 47, 48, 49}));
}

TEST(TipFilters, ThePreviousDrawLeavesTheCandidatesOnlyWithTheLastDrawFilter) {
    test::TestPlatform tp;
    lotto();
    auto& c = core::state();
    statisticsFile(20);
    shell::state().FilterTestMode = true;
    statistics::distributionState().Intervals.recreate(49, 25);
    // Asks for more numbers than the ranking can supply, so it is used to its end and the count of
    // 45 is known before any number leaves.
    c.NumbersPerTip = 49;
    c.NumberGap.assign(50, 0);
    // All 45 numbers of the overdue ranking are candidates; PreparePreviousDraw leaves the numbers 0.
    draws::serviceState().PreviousDrawLength = 7;
    filterState().LastDrawFilter = false;
    history(seededDraws(30, 4));
    test::setCurrentWeek(125, 11);
    // Week 11 has a previous draw in the history, but without the last-draw filter its numbers are
    // not taken over. All 45 candidates therefore stay.
    statistics::PreparePreviousDraw();
    statistics::BuildIntervalCandidates();
    EXPECT_EQ(tipFilterState().IntervalCandidateCount, 45);
    // With the numbers known some leave.
    int removed = 0;
    // Whether a number of the previous draw leaves is left to chance, so 20 runs are added up and
    // one removal is enough. The filter switch is still off here: BuildIntervalCandidates goes by
    // the numbers it finds.
    for (int run = 0; run < 20; ++run) {
        previousDraw({1, 2, 3, 4, 5, 6, 7});
        statistics::BuildIntervalCandidates();
        removed += 45 - tipFilterState().IntervalCandidateCount;
    }
    EXPECT_GT(removed, 0);
}

TEST(TipFilters, ATableThatDisagreesAsksUntilBrokenOff) {
    test::TestPlatform tp;
    lotto();
    statisticsFile(20);
    // The file allows 20 occurrences, which calls for 5 + 20 = 25 columns; 30 do not agree with
    // it. The back-test mode is not switched on here, so the table is tested.
    statistics::distributionState().Intervals.recreate(49, 30);  // another MaxFrequency
    // Answer 0 tries again and meets the same table, so the message returns; answer 1 breaks off.
    // The command then ends with ContinueFlag 0 and without candidates.
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("Inkonsistente"), 0);
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("Inkonsistente"), 1);
    statistics::BuildIntervalCandidates();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(core::state().ContinueFlag, 0);
    EXPECT_EQ(tipFilterState().IntervalCandidateCount, 0);
}

// Random tables, rows and previous draws: never out of range (the sanitizer build runs this).
TEST(TipFilters, FuzzedInputStaysInRange) {
    test::TestPlatform tp;
    lotto();
    statisticsFile(20);
    // Switches off the consistency test, which would otherwise stop at the random tables with a
    // message before they are used.
    shell::state().FilterTestMode = true;
    core::state().GenerateMode = true;
    auto& f = filterState();
    // All filters are on, so that each row can run into any of them.
    for (int box = 1; box <= 17; ++box) statistics::QualitativeSwitch(box) = true;
    std::mt19937 rng(99);
    auto& table = statistics::distributionState().Intervals;
    for (int run = 0; run < 200; ++run) {
        // Sizes of 0 rows or 0 columns occur too, as do tables much smaller than the 49 numbers of
        // the game.
        table.recreate(static_cast<int32_t>(rng() % 60), static_cast<int32_t>(rng() % 40));
        for (auto& cell : table.Cells) cell = static_cast<int16_t>(static_cast<int>(rng() % 2000) - 1000);
        auto& ds = draws::serviceState();
        // The length and the size of the vector are drawn separately, each from 0 to 8, so the
        // length may say more than there are entries.
        ds.PreviousDrawLength = static_cast<int16_t>(rng() % 9);
        ds.PreviousDrawNumbers.assign(rng() % 9, 0);
        for (auto& v : ds.PreviousDrawNumbers) v = static_cast<int16_t>(static_cast<int>(rng() % 300) - 100);
        for (auto& v : f.Record.SumBounds) v = static_cast<int16_t>(rng() % 300);
        statistics::BuildIntervalCandidates();
        for (int k = 0; k < 20; ++k) {
            std::vector<int16_t> row(6);
            // The numbers run from -10 to 59 and thus lie on both sides of 1 to 49; a number may
            // also occur twice and the row is not sorted.
            for (auto& v : row) v = static_cast<int16_t>(static_cast<int>(rng() % 70) - 10);
            check(row);
            int16_t allowed = 0;
            statistics::IsIntervalCandidate(row[0], allowed);
        }
    }
    // No result is compared. The test passes by coming to the end without a crash or a report from
    // the sanitizer.
    SUCCEED();
}

}  // namespace
