// The win expectation of a draw, its classes and the ties of the numbers; the range pass over the
// caches.
#include "statistics/win_expectation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "core/game.h"
#include "core/state.h"
#include "draws/state.h"
#include "shell/state.h"
#include "statistics/analysis_state.h"
#include "statistics/draw_counting.h"
#include "statistics/store.h"
#include "support/game_setup.h"
#include "support/test_platform.h"

using namespace numaris;

namespace {

// The statistics code works on global state, so SetUp puts a known game there before each test:
// country 10, week 10 of year 126 (years count from 1900) and six numbers a draw. A test that
// needs another week, stake or draw size sets it before the call.
class WinExpectation : public ::testing::Test {
  protected:
    test::TestPlatform tp;
    void SetUp() override {
        test::enterCountry(10);
        core::SelectGameForm(1, 1);
        test::setCurrentWeek(126, 10);
        draws::serviceState().DrawSize = 6;
    }
    static statistics::AnalysisState& a() { return statistics::analysisState(); }
    // The classes at week (year, week) after a forced recomputation.
    static void combinationsAt(int16_t year, int16_t week) {
        test::setCurrentWeek(year, week);
        core::state().ControlsUpdating = true;
        statistics::UpdateClassCombinations();
    }
    // One draw of numbers 1..6 whose only payout is `payout` in a class with one row of `rows`.
    static void evaluateValue(double payout, int32_t rows = 10000) {
        a().ClassCombinations.fill(0);
        // With equal stakes the expectation is payout / rows: a payout of 2500 over 10000 rows
        // gives 0.25.
        a().ClassCombinations[1] = 1;
        a().FirstPayoutClass = 1;
        a().AllRowsCount = rows;
        draws::serviceState().PayoutClassCount = 1;
        a().LotteryPayouts.fill({});
        a().LotteryPayouts[1] = rt::Currency::fromDouble(payout);
        for (int i = 1; i <= 6; ++i)
            core::state().CurrentRow[static_cast<size_t>(i)] = static_cast<int16_t>(i);
        statistics::EvaluateDrawExpectation(0, 1);
    }
};

TEST_F(WinExpectation, ClassCombinationsBeforeAndInTheSuperzahlEra) {
    statistics::InitWinExpectation();
    EXPECT_EQ(a().AllRowsCount, 13983816);
    combinationsAt(90, 10);
    // Rows of 6 out of 49 by class: six right 1, five and the Zusatzzahl 6, five 6 * 42 = 252,
    // four 15 * 903 = 13545, three 20 * 12341 = 246820.
    const std::vector<float> before{1, 6, 252, 13545, 246820};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(a().ClassCombinations[k], before[k - 1]) << k;
    EXPECT_EQ(a().FirstPayoutClass, 1);
    // From here class 1 also needs the Superzahl and the old classes move up by one. The last one
    // is split by the Zusatzzahl: 17220 + 229600 = 246820.
    const std::vector<float> era{1, 1, 6, 252, 13545, 17220, 229600};
    // A second recomputation in the era starts from the unshifted table again.
    for (int round = 0; round < 2; ++round) {
        combinationsAt(126, 10);
        for (int k = 1; k <= 7; ++k) EXPECT_EQ(a().ClassCombinations[k], era[k - 1]) << k;
        EXPECT_EQ(a().FirstPayoutClass, 2);
        EXPECT_FALSE(core::state().ControlsUpdating);
    }
    // Without a rule switch and without the force nothing is recomputed.
    a().ClassCombinations[3] = 99;
    statistics::UpdateClassCombinations();
    EXPECT_EQ(a().ClassCombinations[3], 99);
}

TEST_F(WinExpectation, ValuesFallIntoClassesByTheirBounds) {
    // A bound belongs to the class above it: 0.1999 is class 1, 0.20 class 2. In a 45 country the
    // bounds lie 0.10 higher, so 0.20 is still class 1 there.
    const struct {
        bool country45;
        double value;
        int16_t expected;
    } cases[] = {
        {false, 0.0, 1},  {false, 0.1999, 1}, {false, 0.20, 2}, {false, 0.2499, 2}, {false, 0.25, 3},
        {false, 0.35, 5}, {false, 0.3999, 5}, {false, 0.40, 6}, {false, 7.5, 6},    {true, 0.20, 1},
        {true, 0.30, 2},  {true, 0.4999, 5},  {true, 0.50, 6},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.value);
        SCOPED_TRACE(k.country45);
        core::state().Lotto45Country = k.country45;
        statistics::InitWinExpectation();
        shell::state().FilterTestMode = true;  // the stake of 1.00 stays
        a().FirstRowStake = a().DrawRowStake = rt::Currency::fromInt(1);
        evaluateValue(k.value * 10000);
        EXPECT_EQ(a().ExpectationClass, k.expected) << a().ExpectationValue;
    }
}

TEST_F(WinExpectation, AJackpotCountsZeroAndRecordsNoTopPayout) {
    statistics::InitWinExpectation();
    statistics::ResetAnalysisCounters(6, -1);
    combinationsAt(126, 10);
    shell::state().FilterTestMode = true;
    a().FirstRowStake = a().DrawRowStake = rt::Currency::fromInt(1);
    a().LotteryPayouts.fill({});
    // A negative payout marks the jackpot: the evaluation sets it to 0, adds nothing for it and
    // leaves the top payout bounds at their start values, 0 and 10,000,000.
    a().LotteryPayouts[2] = rt::Currency::fromInt(-4000000);  // carried over
    a().LotteryPayouts[7] = rt::Currency::fromInt(5);
    for (int i = 1; i <= 6; ++i) core::state().CurrentRow[static_cast<size_t>(i)] = static_cast<int16_t>(i);
    statistics::EvaluateDrawExpectation(-1, 1);
    EXPECT_EQ(a().LotteryPayouts[2].raw, 0);
    EXPECT_EQ(a().TopPayoutMax.raw, 0);
    EXPECT_EQ(a().TopPayoutMin, rt::Currency::fromInt(10000000));
    // Only class 7 still pays: 5.00 on 229600 of the 13983816 rows, about 0.082.
    EXPECT_FLOAT_EQ(a().ExpectationValue, float(5.0 * 229600 / 13983816));
    // Two draws with a top payout: the lowest and the highest with their weeks.
    for (const auto& [payout, week] :
         {std::pair{3000000, " 4"}, std::pair{800000, " 5"}, std::pair{1500000, " 6"}}) {
        // 3,000,000 sets both bounds, being above 0 and below 10,000,000. 800,000 then lowers the
        // minimum, and 1,500,000 lies between the two and must move neither a bound nor its week.
        core::state().CurrentWeekDigits = week;
        core::state().CurrentYearDigits = "126";
        a().LotteryPayouts[2] = rt::Currency::fromInt(payout);
        statistics::EvaluateDrawExpectation(-1, 1);
    }
    EXPECT_EQ(a().TopPayoutMax, rt::Currency::fromInt(3000000));
    EXPECT_EQ(a().TopMaxWeekText, " 4");
    EXPECT_EQ(a().TopPayoutMin, rt::Currency::fromInt(800000));
    EXPECT_EQ(a().TopMinWeekText, " 5");
}

// Each case is one run of draws. A record's stake can raise DrawRowStake but not lower it; if the
// record holds none that can be used, the previous draw's stands in, and without one the era's.
TEST_F(WinExpectation, StakesFallBackAndNeverFall) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        std::vector<float> stakes;  // of the payout records, draw by draw
        float expected;             // DrawRowStake after the last
        const char* what;
    } cases[] = {
        {{1.0f, 0.40f}, 1.0f, "0.40 takes the previous draw's"},
        {{1.25f, 1.0f}, 1.25f, "the stake never falls within a run"},
        {{0.0f}, 0.5f, "no stake and no previous: the era's (0.50 before 27/1981)"},
        {{nan, 0.0f, -3.0f}, 0.5f, "garbage is never taken"},
        {{inf}, 0.5f, "an infinite stake neither"},
        {{0.75f, 1.0f, 0.0f}, 1.0f, "a zero after a stake keeps it"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        test::setCurrentWeek(80, 10);
        statistics::InitWinExpectation();
        // Both stakes are cleared for each case, or the last stake of the case before would serve
        // as the previous draw's.
        a().PreviousDrawRowStake = rt::Currency{};
        a().DrawRowStake = rt::Currency{};
        a().FirstRowStake = rt::Currency::fromInt(1);
        for (float stake : k.stakes) {
            // Unlike the test of the class bounds, this one does not set FilterTestMode, so each
            // draw takes its stake from the record.
            draws::serviceState().CurrentQuoRecord.RowStake = stake;
            evaluateValue(100);
        }
        EXPECT_EQ(a().DrawRowStake, rt::Currency::fromDouble(k.expected));
        EXPECT_TRUE(std::isfinite(a().StakeRatio));
        EXPECT_GT(a().StakeRatio, 0.0f);
    }
}

TEST_F(WinExpectation, EraRowStakes) {
    // 1.25 differs from both era stakes, 0.50 and 1.00, so a result of 1.25 can only come from
    // GamePrice.
    core::state().GamePrice = rt::Currency::fromDouble(1.25);
    EXPECT_EQ(statistics::eraRowStakeOf(81, 26, false), rt::Currency::fromDouble(0.5));
    EXPECT_EQ(statistics::eraRowStakeOf(81, 27, false), rt::Currency::fromDouble(1.0));
    EXPECT_EQ(statistics::eraRowStakeOf(90, 1, false), rt::Currency::fromDouble(1.0));
    EXPECT_EQ(statistics::eraRowStakeOf(126, 1, true), rt::Currency::fromDouble(1.25));
    core::state().WednesdayDraw = true;
    EXPECT_EQ(statistics::eraRowStakeOf(90, 1, false), rt::Currency::fromDouble(0.5));
    core::state().WednesdayDraw = false;
    core::state().GermanStateActive = false;
    EXPECT_EQ(statistics::eraRowStakeOf(70, 1, false), rt::Currency::fromDouble(1.25));
}

TEST_F(WinExpectation, WeightsSharesAndTies) {
    auto& s = a();
    // The strong threshold must be exceeded, the weak one only reached: a share of 46 is strong,
    // 45 down to 35 weak, 34 no tie.
    core::state().StrongTieThreshold = 45;
    core::state().WeakTieThreshold = 35;
    statistics::ResetAnalysisCounters(6, -1);
    // Equal class counts give equal weights. The counts of each drawn number below add up to 100,
    // so its percentages are the counts themselves.
    s.ExpectClassCount = {0, 40, 40, 40, 40, 40, 40};
    // Number: draws in class 1, 3, 5 (weights 1): shares equal to the counts.
    const struct {
        int16_t number, low, middle, high;
        // One entry per group, entry 0 unused: class 1 counts towards group 1, class 3 towards
        // group 2 and class 5 towards group 3.
        std::array<int16_t, 4> strong, weak;
        bool neutral;
    } cases[] = {
        {1, 46, 54, 0, {0, 1, 1, 0}, {0, 0, 0, 0}, false},  // 46 strong
        {2, 45, 0, 55, {0, 0, 0, 1}, {0, 1, 0, 0}, false},  // 45 weak
        {3, 35, 0, 65, {0, 0, 0, 1}, {0, 1, 0, 0}, false},  // 35 weak
        {4, 34, 0, 66, {0, 0, 0, 1}, {0, 0, 0, 0}, false},  // 34 neither
        {5, 34, 33, 33, {0, 0, 0, 0}, {0, 0, 0, 0}, true},  // tied nowhere
        {6, 0, 0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, true},     // never drawn
    };
    for (const auto& k : cases) {
        s.NumberClassCount[k.number][1] = k.low;
        s.NumberClassCount[k.number][3] = k.middle;
        s.NumberClassCount[k.number][5] = k.high;
    }
    statistics::CalcNumberTies();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.number);
        EXPECT_EQ(s.GroupShare[k.number][1], k.low);
        for (int g = 1; g <= 3; ++g) {
            EXPECT_EQ(s.StrongTie[k.number][g], k.strong[g]) << g;
            EXPECT_EQ(s.WeakTie[k.number][g], k.weak[g]) << g;
        }
        // Neutral means tied to no group. A number never drawn has a total of 0 and must end up
        // here too.
        EXPECT_EQ(s.NeutralNumber[k.number] != 0, k.neutral);
    }
    int16_t count = 0;
    // Strong and weak ties are listed alike: group 3 gives 2, 3 and 4, one below the other in
    // column 1.
    statistics::ListTiedNumbers(count, 3);
    EXPECT_EQ(count, 3);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(core::state().TicketRows[i][1], i + 1);
    // Now the lists go down to group 1, and group g stands in column 4 - g. The count is 3, not
    // the 3 + 1 + 3 entries together.
    statistics::ListTiedNumbers(count, 1);
    EXPECT_EQ(count, 3) << "group 1 lists 1, 2, 3, group 2 only 1, group 3 2, 3, 4";
    EXPECT_EQ(core::state().TicketRows[1][3], 1);
    EXPECT_EQ(core::state().TicketRows[3][3], 3);
    EXPECT_EQ(core::state().TicketRows[1][2], 1);
}

TEST_F(WinExpectation, EmptyClassesWeighNothingAndTheFullestOne) {
    auto& s = a();
    statistics::ResetAnalysisCounters(6, -1);
    // A weight is the largest count divided by the class's own: 120 / 60 = 2, 120 / 15 = 8, and 1
    // for the fullest class. An empty class gets 0 instead of a division by 0.
    s.ExpectClassCount = {0, 60, 0, 30, 0, 15, 120};
    statistics::CalcNumberTies();
    const std::array<float, 7> expected{0, 2, 0, 4, 0, 8, 1};
    for (int k = 1; k <= 6; ++k) EXPECT_FLOAT_EQ(s.ClassWeight[k], expected[static_cast<size_t>(k)]) << k;
    s.ExpectClassCount.fill(0);
    statistics::CalcNumberTies();  // a run without any draw: no division
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(s.ClassWeight[k], 0.0f);
}

TEST_F(WinExpectation, NumberPercentagesPerClass) {
    auto& s = a();
    core::state().WinExpectationMode = true;
    statistics::ResetAnalysisCounters(6, -1);
    s.ExpectClassCount = {0, 1, 1, 1, 1, 1, 1};
    // The class counts below, 1 + 3 + 4, make up these 8 draws. Number 8 keeps a draw count of 0,
    // which would be its divisor.
    s.NumberDrawCount[7] = 8;
    s.NumberClassCount[7][2] = 1;  // 12.5 -> 12 (halves to even)
    s.NumberClassCount[7][4] = 3;  // 37.5 -> 38
    s.NumberClassCount[7][6] = 4;
    statistics::CalcNumberTies();
    EXPECT_EQ(s.NumberClassPercent[7][2], 12);
    EXPECT_EQ(s.NumberClassPercent[7][4], 38);
    EXPECT_EQ(s.NumberClassPercent[7][6], 50);
    EXPECT_EQ(s.NumberClassPercent[8][6], 0) << "a number never drawn gets no percentages";
}

// A gap-free history of weeks 1/100.. in memory: numbers 1..6 (Zusatzzahl 40) drawn in weeks of a
// high payout, 7..12 (Zusatzzahl 41) in weeks without payouts.
void syntheticCaches(int weeks, bool withZusatzzahl0) {
    auto& d = draws::serviceState();
    auto& c = core::state();
    d.HisFirstYear = d.QuoFirstYear = 100;
    d.HisFirstWeek = d.QuoFirstWeek = 1;
    d.HisFirstIndex = d.QuoFirstIndex = 1;
    d.HisLastIndex = d.QuoLastIndex = weeks;
    d.DrawHistoryString.clear();
    d.PayoutHistory.clear();
    for (int w = 0; w < weeks; ++w) {
        const bool high = w % 2 == 0;
        // The cache holds raw byte values, not digits, seven to a draw, so the draw with index n
        // starts at byte 7 * (n - 1).
        for (int i = 0; i < 6; ++i) d.DrawHistoryString += char(high ? 1 + i : 7 + i);
        d.DrawHistoryString += char(withZusatzzahl0 ? 0 : high ? 40 : 41);
        // Payouts take seven entries a week as well. Only class 2 pays, the first payout class of
        // the Superzahl era, and enough to reach expectation class 6; the other weeks come out at
        // 0 and fall into class 1.
        for (int k = 1; k <= 7; ++k) d.PayoutHistory.push_back(high && k == 2 ? 100000000 : 0);
    }
    c.IndexBaseYear = 100;
    c.IndexBaseWeek = 1;
    c.GamePrice = rt::Currency::fromInt(1);
}

TEST_F(WinExpectation, TheRangePassTiesTheHighNumbersToThePool) {
    for (const bool zusatzzahl0 : {false, true}) {
        SCOPED_TRACE(zusatzzahl0);
        // The second pass runs on the state the first one left: number 40 is then -1 in the pool
        // and has to go back to 0.
        syntheticCaches(40, zusatzzahl0);
        auto& sh = shell::state();
        sh.FilterTestMode = core::state().WinExpectationMode = core::state().PreferredCalcMode = true;
        statistics::InitWinExpectation();
        a().FirstRowStake = rt::Currency::fromInt(1);
        draws::serviceState().DrawSize = 7;
        sh.RunFirstIndex = 1;
        sh.RunLastIndex = 40;
        statistics::CalcWinExpectationRange(-1);
        EXPECT_EQ(a().AnalysisHits, 40);
        // This counts numbers, not draws: 20 high weeks of 7 numbers make 140. A Zusatzzahl of 0
        // is not counted, which leaves 20 * 6 = 120.
        EXPECT_EQ(a().ExpectClassCount[6], zusatzzahl0 ? 120 : 140);
        EXPECT_EQ(a().ExpectClassCount[1], zusatzzahl0 ? 120 : 140);
        EXPECT_EQ(a().NumberDrawCount[0], 0);
        for (int m = 1; m <= 49; ++m)
            EXPECT_EQ(core::state().NumberPool[m], m <= 6 || (m == 40 && !zusatzzahl0) ? -1 : 0) << m;
        EXPECT_EQ(a().HighGroupCount, zusatzzahl0 ? 6 : 7);
    }
}

TEST_F(WinExpectation, ARangeBeforeTheCacheLeavesTheCountersAlone) {
    syntheticCaches(10, false);
    auto& sh = shell::state();
    sh.FilterTestMode = true;
    // These two values would be wiped by a reset. Index 0 lies before HisFirstIndex, so the pass
    // has to return before it touches counters or pool.
    a().ExpectClassCount[3] = 17;
    core::state().NumberPool[5] = -1;
    sh.RunFirstIndex = 0;
    sh.RunLastIndex = 5;
    draws::serviceState().HisFirstIndex = 1;
    statistics::CalcWinExpectationRange(-1);
    EXPECT_EQ(a().ExpectClassCount[3], 17);
    EXPECT_EQ(core::state().NumberPool[5], -1);
}

TEST_F(WinExpectation, MissingDrawsAndPayoutsPastTheEnd) {
    syntheticCaches(6, false);
    auto& d = draws::serviceState();
    // A first number of 0 marks the missing draw; index 3 starts at byte 7 * 2.
    d.DrawHistoryString[7 * 2] = 0;  // week 3 without a draw
    auto& sh = shell::state();
    sh.FilterTestMode = true;
    statistics::InitWinExpectation();
    a().FirstRowStake = rt::Currency::fromInt(1);
    a().PayoutHistoryLast = 7 * 2;  // the payouts of week 3 on lie beyond it: week 2's stay
    sh.RunFirstIndex = 1;
    sh.RunLastIndex = 6;
    statistics::CalcWinExpectationRange(-1);
    EXPECT_EQ(a().AnalysisHits, 5);
    // Week 5 would be high by its own payouts, but they lie past entry 14. So four draws of six
    // numbers fall into class 1, and only the six numbers of week 1 reach class 6.
    EXPECT_EQ(a().ExpectClassCount[1], 4 * 6) << "weeks 2, 4, 5, 6 keep week 2's empty payouts";
    EXPECT_EQ(a().ExpectClassCount[6], 6);
}

TEST_F(WinExpectation, FuzzedDrawsAndPayoutsStayClean) {
    std::mt19937 rng(37);
    auto& sh = shell::state();
    sh.FilterTestMode = true;
    statistics::InitWinExpectation();
    statistics::ResetAnalysisCounters(6, -1);
    for (int round = 0; round < 3000; ++round) {
        // The numbers run from -10 to 69, so some lie below and some above the numbers of the
        // game.
        for (int i = 1; i <= 7; ++i)
            core::state().CurrentRow[static_cast<size_t>(i)] = int16_t(int(rng() % 80) - 10);
        for (int k = 1; k <= 7; ++k)
            a().LotteryPayouts[k] = rt::Currency::fromRaw(int64_t(rng()) - (1ll << 31));
        a().DrawRowStake = rt::Currency::fromRaw(int64_t(uint64_t(rng()) << 32 | rng()));
        draws::serviceState().PayoutClassCount = int16_t(rng() % 12);
        // 0 rows come up in about a third of the rounds and would be the divisor of the
        // expectation.
        a().AllRowsCount = int32_t(rng() % 3);
        draws::serviceState().DrawSize = int16_t(rng() % 9);
        core::state().Lotto45Country = rng() % 2;
        statistics::EvaluateDrawExpectation(int16_t(rng() % 2 ? -1 : 0), 1);
        // Whatever the input, the class has to stay within 1 to 6, the range of the class
        // counters.
        EXPECT_GE(a().ExpectationClass, 1);
        EXPECT_LE(a().ExpectationClass, 6);
    }
    statistics::CalcNumberTies();
}

}  // namespace
