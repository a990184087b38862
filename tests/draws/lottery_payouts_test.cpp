/*
 * Checks how the payout classes of the extra lotteries and of a draw get their amounts. The tests
 * set flags and the current draw week in the global states, call one loading function and read the
 * result back from those same states. Amounts in a week record are tenths, while the loaded tables
 * hold Currency values counted from class 1. Because the states are global, a later step within a
 * test starts from what the earlier one left, so the order of the steps matters.
 */
#include "draws/lottery_payouts.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/state.h"
#include "draws/evaluation_setup.h"
#include "draws/state.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "tickets/state.h"

using namespace numaris;
using rt::Currency;

namespace {

// Reads classes 1 to n as whole units. The raw value counts ten-thousandths, so
// Currency::fromInt(3) is 30000 and comes back as 3. The division drops any fraction, which means
// these tables can't show a wrong decimal place. n must stay below the size of the payout array.
std::vector<int64_t> table(int n) {
    std::vector<int64_t> v;
    for (int k = 1; k <= n; ++k) v.push_back(draws::serviceState().LotteryPayouts[size_t(k)].raw / 10000);
    return v;
}

class LotteryPayouts : public ::testing::Test {
  protected:
    // The member tp is constructed before this body runs, so the platform already exists when the
    // era is entered.
    LotteryPayouts() { test::enterEra(test::Era::NewLotto); }
    test::TestPlatform tp;
};

}  // namespace

TEST_F(LotteryPayouts, FixedTables) {
    draws::SetSpiel77DefaultPayouts(7);
    EXPECT_EQ(table(7), (std::vector<int64_t>{377777, 77777, 7777, 777, 77, 17, 5}));
    EXPECT_TRUE(core::state().StoredLotteryPayoutValid);
    draws::SetSuper6DefaultPayouts();
    EXPECT_EQ(table(6), (std::vector<int64_t>{100000, 10000, 1000, 100, 10, 5}));
}

TEST_F(LotteryPayouts, AustrianAndSwissDecadesKeepTheLastClass) {
    auto& c = core::state();
    // Class 6 is set by hand because the six-class defaults fill only classes 1 to 5. The 3 has to
    // survive both calls below, while class 1 starts at 1000000 for Austria and at 100000 for
    // Switzerland.
    draws::serviceState().LotteryPayouts[6] = Currency::fromInt(3);
    c.AustriaActive = true;
    draws::SetSpiel77DefaultPayouts(6);
    EXPECT_EQ(table(6), (std::vector<int64_t>{1000000, 100000, 10000, 1000, 100, 3}));
    c.AustriaActive = false;
    c.SwitzerlandActive = true;
    draws::SetSpiel77DefaultPayouts(6);
    EXPECT_EQ(table(6), (std::vector<int64_t>{100000, 10000, 1000, 100, 10, 3}));
}

TEST_F(LotteryPayouts, TheWeeksClassOnePayout) {
    auto& d = draws::serviceState();
    auto& c = core::state();
    c.PlayExtraLottery1 = true;
    d.LotteryKind = 1;
    // Known for the week (tenths).
    core::state().LotteryPayoutsPresent = true;
    // In tenths, so class 1 becomes 1234567. Class 2 keeps its default of 77777.
    d.CurrentDrawWeek.LotteryPayout = 12345670;
    int16_t digits = 0;
    bool valid = false;
    draws::SetExtraQuotas(digits, valid, 7);
    EXPECT_EQ(digits, 1);
    EXPECT_EQ(table(2), (std::vector<int64_t>{1234567, 77777}));
    EXPECT_TRUE(valid);
    // Entered earlier in this run for this week.
    d.LastEnteredSpiel77Week = c.CurrentWeekNumber;
    d.LotteryPayoutRemembered = true;
    // Also tenths: 9990 gives 999. The week's own payout has not been reset by the test, so this
    // shows that the remembered amount goes first.
    d.RememberedLotteryPayout[1] = 9990;
    draws::SetExtraQuotas(digits, valid, 7);
    EXPECT_EQ(table(1), (std::vector<int64_t>{999}));
    // Missing in a draw evaluation: 0 and the week's payouts count as missing.
    d.LotteryPayoutRemembered = false;
    // Both sources must be switched off, the remembered amount above and the stored one here, or
    // class 1 would still be found and the missing case not reached.
    core::state().LotteryPayoutsPresent = false;
    core::state().DrawEvaluationMode = true;
    d.WeekPayoutsMissing = false;
    draws::SetExtraQuotas(digits, valid, 7);
    EXPECT_EQ(table(1), (std::vector<int64_t>{0}));
    EXPECT_FALSE(valid);
    EXPECT_TRUE(d.WeekPayoutsMissing);
    EXPECT_EQ(d.CurrentDrawWeek.LotteryPayout, 0);
}

// A negative payout marks a jackpot. The stored -5000000 tenths become -500000 when one of the
// three modes is on, and 0 when none is.
TEST_F(LotteryPayouts, AJackpotIsZeroExceptWhereTheStoredValueIsWorkedOn) {
    auto& d = draws::serviceState();
    struct Case {
        const char* name;
        bool drawEvaluation, historyList, quotaCommand;
        int64_t classOne;
    } cases[] = {{"list", false, false, false, 0},
                 {"draw evaluation", true, false, false, -500000},
                 {"history list", false, true, false, -500000},
                 {"payout command 4006", false, false, true, -500000}};
    for (const Case& k : cases) {
        // Each pass sets all three modes and the week's payout again, since the global state
        // outlives the pass.
        core::state().DrawEvaluationMode = k.drawEvaluation;
        core::state().HistoryListMode = k.historyList;
        core::state().QuotenEditCommand = k.quotaCommand;
        core::state().LotteryPayoutsPresent = true;
        d.CurrentDrawWeek.LotteryPayout = -5000000;
        int16_t digits = 0;
        bool valid = false;
        draws::SetExtraQuotas(digits, valid, 7);
        EXPECT_EQ(table(1).front(), k.classOne) << k.name;
    }
}

TEST_F(LotteryPayouts, LoadByKindAndEra) {
    auto& d = draws::serviceState();
    auto& c = core::state();
    c.PlayExtraLottery1 = true;
    // Super 6 always takes the fixed table, even with a payout stored for the week.
    d.LotteryKind = 2;
    core::state().LotteryPayoutsPresent = true;
    // 70 tenths would show up as 7 in class 1 if the stored payout were used; the expected 100000
    // proves that it is not.
    d.CurrentDrawWeek.LotteryPayout = 70;
    draws::LoadLotteryPayouts(6);
    EXPECT_EQ(table(6), (std::vector<int64_t>{100000, 10000, 1000, 100, 10, 5}));
    // Spiel 77 in the extra-lottery era, outside a draw evaluation: the default class 1 stays.
    core::state().DrawEvaluationMode = false;
    tickets::state().ExtraLotteryStartYear = 91;
    tickets::state().ExtraLotteryStartWeek = 1;
    d.LotteryKind = 1;
    core::state().LotteryPayoutsPresent = false;
    d.AskPayouts = true;
    draws::LoadLotteryPayouts(7);
    EXPECT_EQ(table(7), (std::vector<int64_t>{377777, 77777, 7777, 777, 77, 17, 5}));
    EXPECT_FALSE(d.AskPayouts);
    EXPECT_TRUE(d.LotteryPayoutRemembered);
    // A week before the extra lotteries: class 1 is 0 and nobody is asked.
    tickets::state().ExtraLotteryStartYear = 127;
    // Raised again because the load before cleared it. That it stays up shows that this path
    // leaves the flag alone.
    d.AskPayouts = true;
    draws::LoadLotteryPayouts(7);
    EXPECT_EQ(table(1).front(), 0);
    EXPECT_TRUE(d.AskPayouts);
}

TEST_F(LotteryPayouts, ClassPayoutsOfADraw) {
    auto& d = draws::serviceState();
    auto& w = d.CurrentDrawWeek;
    d.PayoutClassCount = 7;
    for (int i = 0; i < 7; ++i) {
        // The record counts from 0 in tenths, ClassPayouts from 1: PayoutsA[0] is 105 and gives
        // class 1 10.5, PayoutsA[6] is 735 and gives class 7 73.5.
        w.PayoutsA[i] = (i + 1) * 105;
        w.PayoutsB[i] = 999;
    }
    w.PayoutsAMarker = 12121;
    // The marker decides, not the amounts: draw B holds 999 in each class and still counts as
    // having no payouts.
    w.PayoutsBMarker = 0;
    bool present = false;
    draws::LoadClassPayouts(1, present);
    EXPECT_TRUE(present);
    EXPECT_TRUE(core::state().PayoutsPresent);
    EXPECT_EQ(d.ClassPayouts[1], Currency::fromDouble(10.5));
    EXPECT_EQ(d.ClassPayouts[7], Currency::fromDouble(73.5));
    // Draw B without its marker: cleared, in the week record too.
    draws::LoadClassPayouts(2, present);
    EXPECT_FALSE(present);
    EXPECT_FALSE(core::state().PayoutsPresent);
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(d.ClassPayouts[size_t(i)], Currency{});
    for (int i = 0; i < 7; ++i) EXPECT_EQ(w.PayoutsB[i], 0);
}
