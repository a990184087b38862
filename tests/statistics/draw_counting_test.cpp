// The per-draw counting of the general tables: runs, groups, edges and the Zusatzzahl.
#include "statistics/draw_counting.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "core/state.h"
#include "draws/state.h"
#include "shell/state.h"
#include "statistics/analysis_state.h"
#include "statistics/store.h"
#include "statistics/win_expectation.h"
#include "support/game_setup.h"
#include "support/test_platform.h"

using namespace numaris;

namespace {

// Hands hand-made draws one at a time to RecordDrawStatistics and checks the counters it leaves in
// the shared analysis state. SetUp() picks the game and clears the counters, count() fills the
// current row and the draw size and starts the counting for class 1, and the tests read the result
// through a(). Counters add up from one count() to the next, so a test with independent cases has
// to reset them before each case. Settings that steer the counting, such as the wanted run
// lengths, must be set before count() is called.
class DrawCounting : public ::testing::Test {
  protected:
    test::TestPlatform tp;
    void SetUp() override {
        test::enterCountry(10);
        core::SelectGameForm(1, 1);
        statistics::ResetAnalysisCounters(6, -1);
    }
    static statistics::AnalysisState& a() { return statistics::analysisState(); }
    // Counts one draw for class 1, the general tables on.
    static void count(std::vector<int16_t> numbers, int16_t drawSize, int16_t countFlag = -1) {
        auto& c = core::state();
        // Clearing comes first so that a short draw does not keep numbers of the one before it.
        c.CurrentRow.fill(0);
        // Numbers start at slot 1: a draw of just 14 becomes CurrentRow[1] = 14, and slot 0 stays
        // 0.
        for (size_t i = 0; i < numbers.size(); ++i) c.CurrentRow[i + 1] = numbers[i];
        // Set apart from the length of the list, so seven numbers can be passed with size 6; the
        // seventh is then in the row but must not be counted.
        draws::serviceState().DrawSize = drawSize;
        QString text;
        statistics::RecordDrawStatistics(1, countFlag, 1, 1, text, -1);
    }
    static std::vector<int32_t> runs() {
        std::vector<int32_t> r;
        // The first index is the number of links, one less than the numbers in the run: 3, 4, 5, 6
        // has three links and lands in slot 3.
        for (int l = 0; l <= 7; ++l) r.push_back(a().MehrlingRunCount[l][1]);
        return r;
    }
};

TEST_F(DrawCounting, RunsOfConsecutiveNumbers) {
    const struct {
        std::vector<int16_t> numbers;
        int16_t drawSize;
        // Slot 0 is expected to rise only for a draw without any neighbours. In the first case 9,
        // 20 and 30 stand alone, yet slot 0 stays 0 because the draw has a run.
        std::vector<int32_t> runsByLinks;  // links 0..7
        const char* what;
    } cases[] = {
        {{3, 4, 5, 9, 20, 30, 6}, 7, {0, 0, 0, 1, 0, 0, 0, 0}, "the Zusatzzahl joins the run: four numbers"},
        {{3, 4, 5, 9, 20, 30, 6}, 6, {0, 0, 1, 0, 0, 0, 0, 0}, "without it a run of three"},
        {{1, 8, 15, 22, 29, 36, 43}, 7, {1, 0, 0, 0, 0, 0, 0, 0}, "no consecutive numbers: links 0"},
        {{1, 2, 10, 11, 30, 31, 0}, 7, {0, 3, 0, 0, 0, 0, 0, 0}, "three pairs"},
        {{44, 45, 46, 47, 48, 49, 43}, 7, {0, 0, 0, 0, 0, 0, 1, 0}, "all seven in one run"},
        {{7, 3, 5, 4, 40, 6, 1}, 6, {0, 0, 0, 0, 1, 0, 0, 0}, "an unsorted draw is counted in order"},
    };
    // Two cases are easy to misread. The 0 in "three pairs" must not pass as a neighbour of 1, or
    // 0, 1, 2 would make a longer run. In the unsorted draw the closing 1 is the seventh number at
    // size 6, which leaves 3 to 7 as five numbers with four links.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        statistics::ResetAnalysisCounters(6, -1);
        count(k.numbers, k.drawSize);
        EXPECT_EQ(runs(), k.runsByLinks);
    }
}

TEST_F(DrawCounting, AMissingZusatzzahlCountsTheSixNumbersOnly) {
    count({2, 9, 17, 18, 33, 47, 0}, 7);
    // A copy is needed here: a() returns a reference to the shared state, which the next reset
    // clears.
    const statistics::AnalysisState with = a();
    statistics::ResetAnalysisCounters(6, -1);
    count({2, 9, 17, 18, 33, 47, 0}, 6);
    const statistics::AnalysisState without = a();
    EXPECT_EQ(with.ExpectClassCount, without.ExpectClassCount);
    EXPECT_EQ(with.NumberClassCount, without.NumberClassCount);
    EXPECT_EQ(with.EndDigitCount, without.EndDigitCount);
    EXPECT_EQ(with.DecadeClassCount, without.DecadeClassCount);
    EXPECT_EQ(with.SlipRowClassCount, without.SlipRowClassCount);
    EXPECT_EQ(with.LeftEdgeClassCount, without.LeftEdgeClassCount);
    EXPECT_EQ(with.MehrlingRunCount, without.MehrlingRunCount);
    // 9, 17, 33 and 47 are odd, 2 and 18 even. Counting the 0 as an even number would make the sum
    // 7.
    EXPECT_EQ(with.OddNumberCount + with.EvenNumberCount, 6);
    EXPECT_EQ(with.ExpectClassCount[1], 6);
    EXPECT_EQ(with.NumberDrawCount[0], 0);
    for (int k = 0; k < statistics::kClassSlots; ++k) EXPECT_EQ(with.NumberClassCount[0][k], 0);
}

TEST_F(DrawCounting, GroupsRowsEdgesAndDigits) {
    count({1, 7, 8, 10, 41, 49, 15}, 7);
    const auto& s = a();
    // Ten-groups: 1-10, 11-20, ..., 41-49.
    EXPECT_EQ(s.DecadeClassCount[1][1], 4);
    EXPECT_EQ(s.DecadeClassCount[2][1], 1);
    EXPECT_EQ(s.DecadeClassCount[5][1], 2);
    // Grid rows of seven: 1, 7 | 8, 10 | 15 | 41 | 49.
    EXPECT_EQ(s.SlipRowClassCount[1][1], 2);
    EXPECT_EQ(s.SlipRowClassCount[2][1], 2);
    EXPECT_EQ(s.SlipRowClassCount[3][1], 1);
    EXPECT_EQ(s.SlipRowClassCount[6][1], 1);
    EXPECT_EQ(s.SlipRowClassCount[7][1], 1);
    // First column 1, 8, 15; last column 7, 49.
    EXPECT_EQ(s.LeftEdgeClassCount[3][1], 1);
    // For the edges the first index is how many numbers of the draw touch that edge and the value
    // is how many draws did so: 7 and 49 give one draw in slot 2.
    EXPECT_EQ(s.RightEdgeClassCount[2][1], 1);
    // 1 and 41 end in 1, and only 10 ends in 0.
    EXPECT_EQ(s.EndDigitCount[1], 2);
    EXPECT_EQ(s.EndDigitCount[0], 1);
    EXPECT_EQ(s.OddNumberCount, 5);
    EXPECT_EQ(s.EvenNumberCount, 2);
}

TEST_F(DrawCounting, GridRowsFollowTheTableHeadsWhateverTheSlipLayout) {
    const struct {
        bool country45, poland, linear;
        // The expected rows follow from the row width: seven by default (14 ends row 2), six for
        // the 45 country (45 is in row 8, after 42), nine for Poland.
        int16_t number;
        int row;
    } cases[] = {
        {false, false, false, 14, 2}, {false, false, true, 14, 2}, {false, false, false, 15, 3},
        {true, false, false, 6, 1},   {true, false, false, 7, 2},  {true, false, false, 45, 8},
        {false, true, false, 9, 1},   {false, true, false, 10, 2},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.number);
        auto& c = core::state();
        // All three switches are written in every pass, otherwise a setting would carry over into
        // the next case.
        c.Lotto45Country = k.country45;
        c.PolandActive = k.poland;
        c.LinearGridLayout = k.linear;
        statistics::ResetAnalysisCounters(6, -1);
        count({k.number}, 1);
        EXPECT_EQ(a().SlipRowClassCount[k.row][1], 1);
    }
}

TEST_F(DrawCounting, RunIntervalsCountInWeeks) {
    auto& sh = shell::state();
    // The run 3, 4 appears in all three weeks. The first sighting raises the count but adds no
    // interval, so three sightings give a sum of only 5 + 7.
    for (const int32_t week : {10, 15, 22}) {
        sh.LoopIndex = week;
        count({3, 4, 10, 20, 30, 40}, 6, 0);
    }
    EXPECT_EQ(a().RunGapCount[1], 3);
    EXPECT_EQ(a().RunGapSum[1], 5 + 7);
    EXPECT_EQ(a().RunLastWeek[1], 22);
    EXPECT_EQ(a().ExpectClassCount[1], 0) << "without the count flag no class counts";
}

TEST_F(DrawCounting, RunsOfTheChosenLengthsAreListedByFirstNumber) {
    // These limits are links, so 1 to 2 means runs of two or three numbers: 3-4, 10-12 and 40-41
    // are three hits. Each is entered in TicketRows under its first number and its link count.
    a().MehrlingFrom = 1;
    a().MehrlingTo = 2;
    count({3, 4, 10, 11, 12, 40, 41}, 7);
    EXPECT_EQ(a().AnalysisHits, 3);
    EXPECT_EQ(core::state().TicketRows[3][1], 1);
    EXPECT_EQ(core::state().TicketRows[10][2], 1);
    EXPECT_EQ(core::state().TicketRows[40][1], 1);
}

TEST_F(DrawCounting, TheMehrlingAnalysisCountsRunsOnlyAndCallsItsHooks) {
    core::state().MultipleAnalysisMode = true;
    a().MehrlingFrom = 2;
    a().MehrlingTo = 3;
    QStringList found;
    int lines = 0;
    statistics::mehrlingHooks().RunFound = [&](int16_t, int16_t, int16_t, const QString& numbers) {
        found << numbers;
    };
    statistics::mehrlingHooks().DrawListLine = [&](int16_t, const QString&) { ++lines; };
    // This draw also holds the pair 20, 21, which has one link and lies below the lower limit of
    // 2, so only 5, 6, 7 is reported.
    count({5, 6, 7, 20, 21, 30}, 6);
    count({5, 9, 20, 21, 30, 44}, 6);  // a pair only: not of the chosen lengths
    EXPECT_EQ(found, QStringList{"5,6,7"});
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(a().ExpectClassCount[1], 0);
    EXPECT_EQ(a().EndDigitCount, (std::array<int32_t, 10>{}));
    // The hooks refer to local variables of this test and must be gone before those go out of
    // scope.
    statistics::mehrlingHooks() = {};
}

}  // namespace
