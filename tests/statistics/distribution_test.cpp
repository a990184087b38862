// The distribution analysis: the class rules over one row, the range over the in-memory history
// with its gap record, the filter values derived from the counts, and the interval file.
#include "statistics/distribution.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <random>
#include <vector>

#include "core/catalogue_systems.h"
#include "core/game.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "draws/state.h"
#include "generation/state.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "statistics/filter_rejections.h"
#include "statistics/filter_settings.h"
#include "statistics/statistics_record.h"
#include "statistics/store.h"
#include "statistics/tip_filters.h"
#include "support/draw_history.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "systems/state.h"
#include "tickets/state.h"

using namespace numaris;
using statistics::distributionState;
using statistics::IntervalTable;

namespace {

using Draw = test::SyntheticDraw;
using test::seededDraws;

// Lotto am Samstag: 6 aus 49 with the Zusatzzahl drawn, a normal game.
void lotto(bool withZusatzzahl = false) {
    // Leaves the row as wide as the game, which makes the scale factor 1; a test that needs
    // another width sets it afterwards.
    test::enterCountry(10);
    core::SelectGameForm(1, 1);
    core::state().RowWidth = 6;
    statistics::filterState().FilterWithZusatzzahl = withZusatzzahl;
}

// The classes of one row (row mode).
void analyseRow(const std::vector<int16_t>& row) {
    // Positions in CurrentRow count from 1 and entry 0 stays 0. The row is cleared first, so that
    // a shorter row does not keep numbers of a longer one before it.
    auto& c = core::state();
    c.CurrentRow.fill(0);
    for (size_t i = 0; i < row.size(); ++i) c.CurrentRow[i + 1] = row[i];
    // First and last draw of 0 select the row mode, which judges CurrentRow instead of the
    // history.
    statistics::AnalyseHistoricDraws(0, 0, false);
}

// The classes a count array was given 1 at.
template <size_t S>
std::vector<int> hits(const std::array<int16_t, S>& a) {
    // Gives the indices of the classes hit, not how often. Where the amount matters, the tests
    // look at the array itself.
    std::vector<int> v;
    for (size_t i = 0; i < S; ++i)
        if (a[i] != 0) v.push_back(static_cast<int>(i));
    return v;
}

// Statistics records 1 and 2 of the week file that allow `maxFrequency` occurrences.
void statistics(int16_t maxFrequency) {
    // Calls to this function and names such as statistics::filterState() can stand side by side,
    // because a name in front of :: is looked up among namespaces and types and passes over
    // functions.
    rt::RecordFile* f =
        rt::FileTable::instance().open(tickets::kParFileNo, test::dataPath("LO49PARS.GER"), 250);
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_NE(f, nullptr);
    statistics::StatisticsRecord r{};
    r.MaxFrequency = maxFrequency;
    r.MaxGap = 10;
    // Both records get the same contents, so the limit holds with and without the Zusatzzahl.
    EXPECT_TRUE(f->put(1, r));
    EXPECT_TRUE(f->put(2, r));
    // Takes over the choice made by lotto(), which therefore has to be called first.
    statistics::serviceState().WithZusatzzahl = statistics::filterState().FilterWithZusatzzahl;
    statistics::LoadDrawStatistics();
}

// One row followed through the class rules: sum, end digits, distinct classes, runs and the splits
// into two groups.
TEST(DistributionRow, TheTipOneTwoThreeTenTwentyThirty) {
    test::TestPlatform tp;
    lotto();
    analyseRow({1, 2, 3, 10, 20, 30});
    const auto& d = distributionState();
    EXPECT_EQ(hits(d.SumClassCounts), std::vector<int>{2});          // 66
    EXPECT_EQ(hits(d.EndDigitSumClassCounts), std::vector<int>{1});  // 6
    // The 5-er classes hit are 1 (for 1, 2 and 3), 2 (10), 4 (20) and 6 (30), four different ones.
    EXPECT_EQ(hits(d.DistinctFiveCounts), std::vector<int>{4});
    EXPECT_EQ(hits(d.DistinctEightCounts), std::vector<int>{4});
    // A class ends with its multiple of ten, so 10 belongs with 1, 2 and 3; 20 and 30 add two more
    // classes.
    EXPECT_EQ(hits(d.DistinctTenCounts), std::vector<int>{3});
    EXPECT_EQ(hits(d.EqualEndDigitCounts), std::vector<int>{3});  // end digit 0 three times
    EXPECT_EQ(hits(d.MehrlingCounts), std::vector<int>{3});       // 1 2 3
    EXPECT_EQ(hits(d.EvenCounts), std::vector<int>{4});
    EXPECT_EQ(hits(d.LowCounts), std::vector<int>{5});
    EXPECT_EQ(hits(d.LowEndDigitCounts), std::vector<int>{6});
    // The class counts take each number by itself: 1, 2 and 3 lie in the first 5-er class.
    EXPECT_EQ(d.FiveClassCounts[1], 3);
    EXPECT_EQ(d.TenClassCounts[1], 4);
    EXPECT_EQ(hits(d.PreviousDrawHitCounts), std::vector<int>{}) << "a single row has no previous draw";
    // The two splits share one flat array: low numbers times 7 plus even numbers. This row has
    // five low numbers (1, 2, 3, 10, 20) and four even ones (2, 10, 20, 30).
    EXPECT_EQ(d.LowEvenCounts[5 * 7 + 4], 1);
    EXPECT_EQ(d.LowEvenMiddleDraws, 0) << "five low numbers are not within 2..4";
    EXPECT_EQ(d.DrawsAnalysed, 1);
    EXPECT_EQ(d.LowNumberLimit, 24);
    EXPECT_EQ(d.EightClassWidth, 8);
}

TEST(DistributionRow, ClassBoundsOfTheTable) {
    struct Case {
        std::vector<int16_t> row;
        // These are the expected class numbers, not the sums.
        int sum, endDigitSum;
        const char* what;
    };
    // The rows lie on both sides of a class limit and mostly differ in one number: 4 to 5 moves
    // the sum from 99 to 100 and the end-digit sum from 19 to 20, so both classes change.
    const Case cases[] = {
        {{1, 2, 3, 4, 40, 49}, 2, 2, "sum 99 is class 2"},
        {{1, 2, 3, 5, 40, 49}, 3, 3, "sum 100 is class 3"},
        {{15, 45, 46, 47, 48, 49}, 6, 7, "sum 250 is class 6"},
        {{1, 2, 3, 4, 10, 24}, 1, 1, "end-digit sum 14 is class 1"},
        {{1, 2, 3, 4, 10, 25}, 1, 2, "15 is class 2"},
        {{6, 7, 8, 9, 10, 19}, 2, 6, "39 is class 6"},
        {{6, 7, 8, 9, 11, 19}, 2, 7, "40 is class 7"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        test::TestPlatform tp;
        lotto();
        analyseRow(k.row);
        EXPECT_EQ(hits(distributionState().SumClassCounts), std::vector<int>{k.sum});
        EXPECT_EQ(hits(distributionState().EndDigitSumClassCounts), std::vector<int>{k.endDigitSum});
    }
}

TEST(DistributionRow, EightClassesEqualEndDigitsAndRuns) {
    test::TestPlatform tp;
    lotto();
    // 41..49 are one 8-er class: the last is nine numbers wide.
    analyseRow({41, 42, 44, 46, 48, 49});
    // By width alone 49 would begin a seventh class; it is counted in the sixth with 41 to 48.
    EXPECT_EQ(distributionState().EightClassCounts[6], 6);
    EXPECT_EQ(hits(distributionState().DistinctEightCounts), std::vector<int>{1});
    // No repeated end digit and no run: class 1 of both.
    analyseRow({1, 13, 25, 37, 44, 49});
    EXPECT_EQ(hits(distributionState().EqualEndDigitCounts), std::vector<int>{1});
    // The row before had the pairs 41 42 and 48 49, which is class 2. That only class 1 is found
    // now shows that each analysis starts with its counts at zero.
    EXPECT_EQ(hits(distributionState().MehrlingCounts), std::vector<int>{1});
    // Two pairs of equal end digits add only once at class 2; two runs of 2 once at class 2.
    analyseRow({1, 2, 11, 12, 30, 45});
    // The end digits 1 and 2 both occur twice, yet the row is counted once. hits() would not show
    // a 2 here, so the count is read directly.
    EXPECT_EQ(distributionState().EqualEndDigitCounts[2], 1);
    EXPECT_EQ(hits(distributionState().EqualEndDigitCounts), std::vector<int>{2});
    EXPECT_EQ(hits(distributionState().MehrlingCounts), std::vector<int>{2});
    // Runs of 2 and 3: each length counts.
    analyseRow({4, 5, 20, 21, 22, 40});
    EXPECT_EQ(hits(distributionState().MehrlingCounts), (std::vector<int>{2, 3}));
}

TEST(DistributionRow, TheZusatzzahlPosition) {
    test::TestPlatform tp;
    lotto(true);
    auto& c = core::state();
    // A six-number tip: position 7 is not read, whatever it holds.
    analyseRow({1, 2, 3, 10, 20, 30, 31});
    EXPECT_EQ(hits(distributionState().EvenCounts), std::vector<int>{4});
    // If the 31 were read, it would form a run with 30 and class 2 would appear beside class 3.
    // The even count above stays 4 in either case.
    EXPECT_EQ(hits(distributionState().MehrlingCounts), std::vector<int>{3});
    // A seven-number system row counts its seventh number.
    c.RowWidth = 7;
    analyseRow({1, 2, 3, 10, 20, 30, 31});
    // Now 30 31 is a run of two beside 1 2 3.
    EXPECT_EQ(hits(distributionState().MehrlingCounts), (std::vector<int>{2, 3}));
    EXPECT_EQ(statistics::filterState().AnalysedNumberCount, 7);
}

TEST(DistributionRow, TheScaleFactorOfTheRowBeingJudged) {
    test::TestPlatform tp;
    lotto();
    auto& c = core::state();
    // Six numbers in the row and six in the game give 6 / 6.
    EXPECT_EQ(statistics::RowScaleFactor(), 1.0);
    c.RowWidth = 10;  // a system of ten numbers maps onto a game of six
    // The factor is the game's numbers divided by the row's width, 6 / 10.
    EXPECT_DOUBLE_EQ(statistics::RowScaleFactor(), 0.6);
    systems::state().SelectionEditMode = true;  // a selection-number file: its tips are games
    // The selection mode takes precedence over the width, which is still 10.
    EXPECT_EQ(statistics::RowScaleFactor(), 1.0);
    systems::state().SelectionEditMode = false;
    // Scaled counts: four even numbers of a row count as CInt(4 x 0.6) = 2.
    analyseRow({2, 4, 6, 8, 13, 15});
    EXPECT_EQ(hits(distributionState().EvenCounts), std::vector<int>{2});
    // Scaled, the two classes would become CInt(2 x 0.6) = 1.
    EXPECT_EQ(hits(distributionState().DistinctTenCounts), std::vector<int>{2}) << "not scaled";
    c.RowWidth = 0;
    // A width of 0 must give 1 and not lead to a division by zero.
    EXPECT_EQ(statistics::RowScaleFactor(), 1.0);
}

TEST(DistributionRow, FavouritesAndAbsenteesFromTheStatistics) {
    test::TestPlatform tp;
    lotto();
    auto& c = core::state();
    // Fifty entries, because the arrays are indexed by the number itself.
    c.NumberFrequency.assign(50, 0);
    c.NumberGap.assign(50, 0);
    // 25..49 drawn most, 1..25 waited longest.
    for (int n = 1; n <= 49; ++n) {
        c.NumberFrequency[static_cast<size_t>(n)] = n;
        c.NumberGap[static_cast<size_t>(n)] = 50 - n;
    }
    analyseRow({1, 2, 3, 30, 40, 49});
    // 30, 40 and 49 are among the most frequent, and 1, 2 and 3 among those waiting longest.
    EXPECT_EQ(hits(distributionState().FavouriteCounts), std::vector<int>{3});
    EXPECT_EQ(hits(distributionState().AbsenteeCounts), std::vector<int>{3});
    analyseRow({1, 2, 3, 4, 5, 6});
    // Class 0 is counted like the others: {0} means a row without a favourite, while an empty list
    // would mean that the row was not counted.
    EXPECT_EQ(hits(distributionState().FavouriteCounts), std::vector<int>{0});
    EXPECT_EQ(hits(distributionState().AbsenteeCounts), std::vector<int>{6});
}

TEST(DistributionRange, PreviousDrawsAndTheFirstElevenDraws) {
    test::TestPlatform tp;
    lotto();
    std::vector<Draw> draws = seededDraws(30, 5);
    draws[0] = {1, 2, 3, 4, 5, 6, 7};
    draws[1] = {1, 2, 3, 40, 41, 42, 0};  // three of the first
    test::setDrawHistory(draws);
    // In 30 draws no number can occur more than 30 times, so the table of gaps is wide enough and
    // no message comes.
    statistics(30);
    statistics::AnalyseHistoricDraws(1, 30, true);
    const auto& d = distributionState();
    EXPECT_EQ(d.DrawsAnalysed, 30);
    int previous = 0, favourites = 0, absentees = 0;
    // Eight classes, 0 to 7, cover a draw of seven numbers as well; for six numbers the last stays
    // 0.
    for (int i = 0; i <= 7; ++i) {
        previous += d.PreviousDrawHitCounts[static_cast<size_t>(i)];
        favourites += d.FavouriteCounts[static_cast<size_t>(i)];
        absentees += d.AbsenteeCounts[static_cast<size_t>(i)];
    }
    EXPECT_EQ(previous, 29) << "the first draw has no previous draw";
    // At least one, from the prepared second draw; the seeded ones may add more.
    EXPECT_GE(d.PreviousDrawHitCounts[3], 1);
    // The first eleven of the 30 draws are not judged against the statistics, which leaves 19.
    EXPECT_EQ(favourites, 19) << "from the twelfth draw on";
    EXPECT_EQ(absentees, 19);
    int sums = 0;
    for (int16_t v : d.SumClassCounts) sums += v;
    // Each draw falls into exactly one sum class.
    EXPECT_EQ(sums, 30);
}

// Recomputes the gaps of every number with a simple loop and compares them with the interval
// table, over a history that has an empty week and invalid numbers in it.
TEST(DistributionRange, GapsEqualAnIndependentCountAndEmptyWeeksArePassedOver) {
    for (const bool zusatz : {false, true}) {
        SCOPED_TRACE(zusatz);
        test::TestPlatform tp;
        lotto(zusatz);
        std::vector<Draw> draws = seededDraws(60, 11);
        draws[7] = Draw{};  // a week without a draw
        draws[20][2] = 0;   // damaged characters never reach an array
        draws[21][3] = 50;
        draws[22][4] = 200;
        draws[30][6] = 0;  // no Zusatzzahl
        test::setDrawHistory(draws);
        // The independent count: draws without the empty week, valid numbers only.
        std::array<int, 50> gap{}, count{}, sum{}, low{}, high{};
        std::array<std::vector<int>, 50> gaps;
        // 1000 is also what the table keeps as the smallest gap of a number that was not drawn.
        low.fill(1000);
        for (const Draw& w : draws) {
            // An empty week is not a draw, so it does not lengthen a gap.
            if (w[0] == 0) continue;
            // All counters go up before the numbers of the draw are handled, so a drawn number has
            // counted the present draw too. The 1 taken off below corrects this: drawn in the
            // first draw means a gap of 0.
            for (int& g : gap) ++g;
            for (int i = 0; i < (zusatz ? 7 : 6); ++i) {
                const int n = w[static_cast<size_t>(i)];
                // An invalid number is passed over, but the rest of its draw still counts.
                if (n < 1 || n > 49) continue;
                const int g = gap[static_cast<size_t>(n)] - 1;
                gaps[static_cast<size_t>(n)].push_back(g);
                ++count[static_cast<size_t>(n)];
                sum[static_cast<size_t>(n)] += g;
                low[static_cast<size_t>(n)] = std::min(low[static_cast<size_t>(n)], g);
                high[static_cast<size_t>(n)] = std::max(high[static_cast<size_t>(n)], g);
                gap[static_cast<size_t>(n)] = 0;
            }
        }
        int most = 0;
        for (int v : count) most = std::max(most, v);
        // The limit is exactly the highest count, the narrowest table that still holds the gaps.
        statistics(static_cast<int16_t>(most));
        statistics::AnalyseHistoricDraws(1, 60, true);
        EXPECT_EQ(core::state().ContinueFlag, -1);
        const auto& d = distributionState();
        // Sixty weeks less the empty one; the damaged draws are still draws.
        EXPECT_EQ(d.DrawsAnalysed, 59);
        const IntervalTable& t = d.Intervals;
        ASSERT_EQ(t.Columns, most + 5);
        for (int n = 1; n <= 49; ++n) {
            SCOPED_TRACE(n);
            const auto at = static_cast<size_t>(n);
            EXPECT_EQ(t.value(n, IntervalTable::GapCount), count[at]);
            EXPECT_EQ(t.value(n, IntervalTable::MinGap), low[at]);
            EXPECT_EQ(t.value(n, IntervalTable::MaxGap), high[at]);
            // CInt rounds a half to the even neighbour, so the expected value must use it too. A
            // number never drawn has no average and stays 0.
            EXPECT_EQ(t.value(n, IntervalTable::AverageGap),
                      count[at] ? rt::CInt(double(sum[at]) / count[at]) : 0);
            // The gaps stand from column Gaps onward in the order of the draws.
            for (size_t k = 0; k < gaps[at].size(); ++k)
                EXPECT_EQ(t.value(n, IntervalTable::Gaps + static_cast<int>(k)), gaps[at][k]);
        }
        // Weeks 1/125 .. 8/126 (60 weeks from week 1 of a 52-week year) and the draws.
        EXPECT_EQ(t.value(1, 1), 1);
        // Column 1 does not belong to the numbers 1 to 5: its first rows hold the first week and
        // year, the last week and year and the count of draws.
        EXPECT_EQ(t.value(2, 1), 125);
        EXPECT_EQ(t.value(3, 1), 8);
        EXPECT_EQ(t.value(4, 1), 126);
        EXPECT_EQ(t.value(5, 1), 59);
        EXPECT_TRUE(core::state().IntervalDataLoaded) << "written to the file";
    }
}

TEST(DistributionRange, MoreOccurrencesThanTheStatisticsAllowAskUntilBrokenOff) {
    test::TestPlatform tp;
    lotto();
    test::setDrawHistory(seededDraws(40, 3));
    // Forty draws hold 240 numbers, but 49 numbers allowed twice give room for 98, so the limit is
    // exceeded whatever the seed yields.
    statistics(2);
    // Ok analyses again (and meets the same draws), Abbrechen ends.
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("Inkonsistente Datenstruktur"),
                                   0);
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("Inkonsistente Datenstruktur"),
                                   1);
    statistics::AnalyseHistoricDraws(1, 40, true);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // Abbrechen ends the run with 0, and the incomplete table is not written.
    EXPECT_EQ(core::state().ContinueFlag, 0);
    EXPECT_FALSE(QFile::exists(rt::resolvePath(statistics::IntervalFileName()))) << "no interval file";
}

TEST(DistributionRange, ABreakEndsTheAnalysis) {
    test::TestPlatform tp;
    lotto();
    test::setDrawHistory(seededDraws(40, 3));
    // A limit of 40 for 40 draws keeps the other message away, so the break is the one thing that
    // can end this run.
    statistics(40);
    // Set before the call: the analysis itself has to notice it and ask.
    core::state().BreakFlag = -1;
    tp.interaction().expectMessage(QString(), QStringLiteral("abbrechen?"), 0);
    statistics::AnalyseHistoricDraws(1, 40, true);
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_EQ(core::state().ContinueFlag, 0);
    EXPECT_FALSE(QFile::exists(rt::resolvePath(statistics::IntervalFileName())));
}

TEST(DistributionValues, DerivedFromTheCounts) {
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        test::TestPlatform tp;
        lotto();
        auto& d = distributionState();
        // Starts from empty counts, so the classes not filled below are 0.
        d = statistics::DistributionState{};
        // Sum classes 4 and 3 most frequent (in either order).
        d.SumClassCounts = {
            0, 1, 5, reversed ? int16_t(20) : int16_t(30), reversed ? int16_t(30) : int16_t(20), 4, 2};
        // End-digit-sum classes 3, 2, 4 (20..24, 15..19, 25..29).
        d.EndDigitSumClassCounts = {0, 1, 30, 40, 20, 5, 2, 0};
        // The index is the number of even numbers in a draw, the value how many draws had it.
        // Ordered by frequency this gives 3, 4, 2, 5, as EvenCount expects from its index 1
        // onward.
        d.EvenCounts = {0, 1, 20, 40, 30, 2, 0, 0};
        d.DistinctEightCounts = {0, 0, 3, 9, 20, 9, 1};
        statistics::FilterRecord r{};
        statistics::ApplyFilterFileLevel();
        statistics::DeriveFilterValues(r);
        // Classes 3 and 4 join to 100..199; which of the two is more frequent must make no
        // difference.
        EXPECT_EQ(r.SumBounds[1], 199);
        EXPECT_EQ(r.SumBounds[2], 100);
        // The three most frequent classes join to one range, from the lowest limit, 15, to the
        // highest, 29.
        EXPECT_EQ(r.EndDigitSumBounds[1], 29);
        EXPECT_EQ(r.EndDigitSumBounds[2], 15);
        EXPECT_EQ(r.EndDigitSumBounds[3], 4);
        EXPECT_EQ(r.EvenCount, (std::array<int16_t, 5>{0, 3, 4, 2, 5}));
        // Four different 8-er classes are the most frequent case, with a count of 20.
        EXPECT_EQ(r.Distinct8Classes[1], 4);
        EXPECT_EQ(r.Level, 3);
        EXPECT_EQ(r.Marker, 12345);
    }
}

// Fixes the layout of the interval file byte by byte and then reads the same file under a larger
// and a smaller limit.
TEST(IntervalFile, GoldenBytesAndAnotherMaxFrequency) {
    test::TestPlatform tp;
    lotto();
    // 7, 13 and 19 occur only as the Zusatzzahl, which is left out here, so they must appear in
    // the file as not drawn.
    test::setDrawHistory({{1, 2, 3, 4, 5, 6, 7}, {1, 8, 9, 10, 11, 12, 13}, {2, 14, 15, 16, 17, 18, 19}});
    statistics(3);
    statistics::AnalyseHistoricDraws(1, 3, true);
    QFile f(rt::resolvePath(statistics::IntervalFileName()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    ASSERT_EQ(bytes.size(), 2 * 49 * 8);
    // Cell (number i, column c) at 2 x ((c - 1) x 49 + i - 1), little-endian.
    const auto cell = [&bytes](int i, int c) {
        const int at = 2 * ((c - 1) * 49 + i - 1);
        return static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1])
                                                                          << 8);
    };
    // Built from zeros, so that cells not named below are expected to be 0.
    QByteArray want(2 * 49 * 8, '\0');
    const auto put = [&want](int i, int c, int16_t v) {
        const int at = 2 * ((c - 1) * 49 + i - 1);
        want[at] = static_cast<char>(v & 0xff);
        want[at + 1] = static_cast<char>((v >> 8) & 0xff);
    };
    // Column 4 is the smallest gap and starts at 1000; the numbers that were drawn are overwritten
    // below.
    for (int n = 1; n <= 49; ++n) put(n, 4, 1000);
    put(1, 1, 1);
    put(2, 1, 125);
    put(3, 1, 3);
    put(4, 1, 125);
    put(5, 1, 3);
    // 1 in draws 1 and 2 (gaps 0, 0); 2 in draws 1 and 3 (gaps 0, 1); the others once.
    const int once[] = {3, 4, 5, 6, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18};
    // A number drawn once has waited for the draws before it: 0 for those of the first draw, 1 for
    // the second, 2 for the third. Its average, smallest, largest and first gap are therefore the
    // same value.
    for (int n : once) {
        put(n, 2, 1);
        put(n, 4, static_cast<int16_t>(n <= 6 ? 0 : n <= 12 ? 1 : 2));
        put(n, 5, static_cast<int16_t>(n <= 6 ? 0 : n <= 12 ? 1 : 2));
        put(n, 6, static_cast<int16_t>(n <= 6 ? 0 : n <= 12 ? 1 : 2));
        put(n, 3, static_cast<int16_t>(n <= 6 ? 0 : n <= 12 ? 1 : 2));
    }
    // Both gaps of number 1 are 0, so beside the count only the 1000 has to be replaced.
    put(1, 2, 2);
    put(1, 4, 0);
    put(2, 2, 2);
    put(2, 4, 0);
    put(2, 5, 1);
    put(2, 7, 1);
    put(2, 3, 0);  // (0 + 1) / 2 to the even neighbour
    // Compared as hex text, so that a difference can be read in the message.
    EXPECT_EQ(bytes.toHex(' '), want.toHex(' '));
    EXPECT_EQ(cell(2, 7), 1);

    // Read under statistics that allow more: the gap columns stay where they were, the rest is 0.
    statistics(5);
    // Emptied first, so that what is found afterwards comes from the file.
    distributionState().Intervals = IntervalTable{};
    statistics::OpenIntervalFile(-1);
    const IntervalTable& t = distributionState().Intervals;
    EXPECT_EQ(t.Columns, 10);
    EXPECT_EQ(t.value(2, IntervalTable::GapCount), 2);
    EXPECT_EQ(t.value(2, 7), 1);
    // The file has 3 + 5 = 8 columns and the table now 10; columns 9 and 10 are filled with 0.
    EXPECT_EQ(t.value(2, 9), 0);
    // And under fewer: the table is cut.
    statistics(1);
    core::state().IntervalDataLoaded = false;
    statistics::OpenIntervalFile(-1);
    // One gap per number plus the five leading columns.
    EXPECT_EQ(distributionState().Intervals.Columns, 6);
    EXPECT_EQ(distributionState().Intervals.value(2, 6), 0);
    // The count is still 2 although only the first gap has a column left, so a reader must not
    // take it as the number of gap columns present.
    EXPECT_EQ(distributionState().Intervals.value(2, IntervalTable::GapCount), 2);
    // The table read is what the ready-system generation's notice tells of.
    EXPECT_TRUE(core::state().IntervalDataLoaded);
    QString counter, pattern;
    core::SetGenerateSystemText(-1, counter, pattern);
    EXPECT_EQ(core::state().MessageLines[3], QStringLiteral("Die Anwendung von Filtern ist eingeschaltet."));

    // An empty file is deleted and the table stays.
    ASSERT_TRUE(test::writeFile(statistics::IntervalFileName(), QByteArray("")));
    // Cleared before the call, so that the check below can tell that the empty file did not set
    // it.
    core::state().IntervalDataLoaded = false;
    statistics::OpenIntervalFile(-1);
    EXPECT_FALSE(QFile::exists(rt::resolvePath(statistics::IntervalFileName())));
    EXPECT_FALSE(core::state().IntervalDataLoaded);
    // Still the six columns from the read before.
    EXPECT_EQ(distributionState().Intervals.Columns, 6);
}

// Feeds random bytes to the analysis, the row mode and the reader of the file. Little is checked
// besides the table's shape and the marker; what counts is that the calls return.
TEST(DistributionFuzz, GarbageHistoriesRowsAndIntervalFiles) {
    test::TestPlatform tp;
    lotto();
    // A fixed seed, so that a failure can be repeated.
    std::mt19937 rng(2026);
    auto& c = core::state();
    for (int i = 0; i < 200; ++i) {
        // A history of any characters, also outside 1..49.
        QByteArray h(static_cast<int>(rng() % 200), '\0');
        for (auto& b : h) b = static_cast<char>(rng());
        draws::serviceState().DrawHistoryString = h;
        statistics::filterState().FilterWithZusatzzahl = (i & 1) != 0;
        // Limits from 0 to 39, so the message about inconsistent data can occur as well.
        statistics(static_cast<int16_t>(rng() % 40));
        // The answers left over from the pass before are removed; otherwise they would pile up
        // over the 200 passes.
        tp.interaction().dropPending();
        for (int k = 0; k < 4; ++k) tp.interaction().expectMessage(QString(), QString(), 1);
        const int32_t first = static_cast<int32_t>(rng() % 30) + 1;
        // The range may reach past the end of the history, which holds fewer than 200 characters,
        // while the last draw asked for can be 69.
        statistics::AnalyseHistoricDraws(first, first + static_cast<int32_t>(rng() % 40), (i % 3) == 0);
        c.ContinueFlag = -1;
        // A row of any numbers, with any row width.
        for (size_t p = 0; p < c.CurrentRow.size(); ++p)
            c.CurrentRow[p] = static_cast<int16_t>(rng() % 120) - 30;
        // Widths from 0 to 11 include the 0 by which the scale factor must not divide.
        c.RowWidth = static_cast<int16_t>(rng() % 12);
        systems::state().SelectionEditMode = (i % 5) == 0;
        statistics::AnalyseHistoricDraws(0, 0, false);
        c.RowWidth = 6;
        systems::state().SelectionEditMode = false;
        // An interval file of any length.
        QByteArray file(static_cast<int>(rng() % 3000), '\0');
        for (auto& b : file) b = static_cast<char>(rng());
        ASSERT_TRUE(test::writeFile(statistics::IntervalFileName(), file));
        statistics::OpenIntervalFile(-1);
        const IntervalTable& t = distributionState().Intervals;
        // Whatever length the file had, the cells must fill the table exactly, as value() relies
        // on rows and columns. The product is formed in 64 bits.
        EXPECT_EQ(static_cast<int64_t>(t.Cells.size()), int64_t{t.Rows} * t.Columns);
        statistics::FilterRecord r{};
        statistics::DeriveFilterValues(r);
        // The values are derived from whatever counts the random input left; the marker is written
        // regardless.
        EXPECT_EQ(r.Marker, 12345);
    }
    tp.interaction().dropPending();
}

}  // namespace

namespace {

TEST(FilterPreparation, TheCountersStartAtZero) {
    test::TestPlatform tp;
    auto& q = statistics::filterRejections().QualitativeRejections;
    // Preset to a value other than 0, so that the test fails if the counters are not reset.
    q.fill(7);
    generation::serviceState().EqualNumbersRejections = 9;
    // Emptied before the call, so that the last check sees only what PrepareFilters adds.
    shell::standInLog().clear();
    statistics::PrepareFilters(0);
    for (uint32_t v : q) EXPECT_EQ(v, 0u);
    EXPECT_EQ(generation::serviceState().EqualNumbersRejections, 0u);
    EXPECT_EQ(shell::standInWorkers(), QStringList{});
}

}  // namespace
