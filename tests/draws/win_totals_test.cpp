/*
 * Drives the win totals through three levels, from ticket to week to run, held in the shared draws
 * state, while switches in the core state decide what is added. The tests write the ticket fields
 * directly, call the adding functions and read the sums back. Winnings start at a mark of -1
 * instead of zero, so much of the checking is about when the mark goes and when it stays. A week
 * has to be added to the run before it is reset for the next one.
 */
#include "draws/win_totals.h"

#include <gtest/gtest.h>

#include "core/standin_log.h"
#include "core/state.h"
#include "draws/evaluation_setup.h"
#include "draws/state.h"
#include "printing/state.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "systems/win_overview.h"

using namespace numaris;
using rt::Currency;

namespace {

Currency money(double v) {
    return Currency::fromDouble(v);
}

class WinTotals : public ::testing::Test {
  protected:
    // The platform member is built before this body runs, so the era and the option are set on top
    // of it. Each test then starts with winnings of -1 and stakes of zero.
    WinTotals() {
        test::enterEra(test::Era::NewLotto);
        core::state().AskQuotasOption = true;
        draws::ResetWeekWinTotals();
        draws::ResetRunWinTotals();
    }
    // One ticket of the week: its stake and winnings as the payout calculation leaves them (which
    // clears the -1 when payouts are present or the ticket stays below the threshold).
    void ticket(double stake, double win, bool payoutsKnown) {
        auto& d = draws::serviceState();
        // The maximum lifts the mark without touching a real sum: -1 becomes 0, while 120 stays
        // 120. With payouts unknown and the ticket above the threshold, -1 remains.
        if (payoutsKnown || !core::state().TicketAboveThreshold)
            d.WeekLottoWins = std::max(d.WeekLottoWins, Currency{});
        d.TicketMainGameStake = money(stake);
        d.TicketLottoWin = money(win);
        draws::AddTicketToWeek();
    }
    test::TestPlatform tp;
};

}  // namespace

TEST_F(WinTotals, ResetValues) {
    core::state().PayoutsPresent = true;
    draws::ResetWeekWinTotals();
    const auto& d = draws::serviceState();
    // Winnings begin at -1 but stakes at zero, because a stake is known even when the payouts are
    // not.
    EXPECT_EQ(d.WeekLottoWins, money(-1));
    EXPECT_TRUE(d.WeekPayoutsPresent);
    EXPECT_EQ(d.WeekMainGameStakes, Currency{});
    draws::ResetRunWinTotals();
    EXPECT_EQ(d.Run.LottoWins, money(-1));
    EXPECT_TRUE(d.Run.PayoutsPresent);
}

TEST_F(WinTotals, AWeekWithoutWinsAndPayoutsEndsAtZero) {
    core::state().TicketAboveThreshold = false;
    ticket(10.5, 0, false);
    ticket(2.5, 0, false);
    const auto& d = draws::serviceState();
    // Both tickets are below the threshold, so the helper lifts -1 to 0 and the result is a real
    // zero.
    EXPECT_EQ(d.WeekLottoWins, Currency{});
    EXPECT_EQ(d.WeekMainGameStakes, money(13));
}

TEST_F(WinTotals, MissingPayoutWeeksLeaveTheRunAlone) {
    auto& d = draws::serviceState();
    // Week 1: every ticket won, the payouts are missing: -1 stays.
    core::state().TicketAboveThreshold = true;
    ticket(5, 0, false);
    EXPECT_EQ(d.WeekLottoWins, money(-1));
    draws::AddWeekWinTotals();
    EXPECT_EQ(d.Run.LottoWins, money(-1));
    // Week 2 wins 120.00.
    draws::ResetWeekWinTotals();
    ticket(5, 120, true);
    draws::AddWeekWinTotals();
    // The first known week replaces the mark instead of being added to it: 120, not 119.
    EXPECT_EQ(d.Run.LottoWins, money(120));
    // A week of 500.00, then one still marked -1.
    draws::ResetRunWinTotals();
    draws::ResetWeekWinTotals();
    ticket(5, 500, true);
    draws::AddWeekWinTotals();
    draws::ResetWeekWinTotals();
    ticket(5, 0, false);
    draws::AddWeekWinTotals();
    // A week still at -1 must not lower the run to 499, yet its stake counts: 5 + 5 = 10.
    EXPECT_EQ(d.Run.LottoWins, money(500));
    EXPECT_EQ(d.Run.MainGameStakes, money(10));
}

TEST_F(WinTotals, TwoDrawWeekRowCoversBothDraws) {
    auto& c = core::state();
    auto& d = draws::serviceState();
    c.CurrentDrawNo = 1;
    d.TicketMainGameStake = money(3);
    d.TicketLottoWin = money(10);
    d.WinClassCounts.fill(0);
    d.WinClassCounts[3] = 2;
    core::state().TicketAboveThreshold = true;
    // The same function is called after both draws: draw 1 starts the sums, draw 2 adds to them.
    // The class counts are cleared in between, so the 2 in class 3 can come back only from the
    // saved sums.
    draws::SaveDrawOneTotals();
    c.CurrentDrawNo = 2;
    d.TicketMainGameStake = money(3);
    d.TicketLottoWin = money(25);
    d.WinClassCounts.fill(0);
    d.WinClassCounts[5] = 1;
    core::state().TicketAboveThreshold = false;
    draws::SaveDrawOneTotals();
    draws::AddDrawOneTotals();
    EXPECT_EQ(d.TicketMainGameStake, money(6));
    EXPECT_EQ(d.TicketLottoWin, money(35));
    EXPECT_EQ(d.WinClassCounts[3], 2);
    EXPECT_EQ(d.WinClassCounts[5], 1);
    // Draw 2 ended with false, so the true from draw 1 has to survive the merge.
    EXPECT_TRUE(core::state().TicketAboveThreshold);
    // The next ticket's draw 1 starts its own sums.
    c.CurrentDrawNo = 1;
    d.TicketMainGameStake = money(1);
    d.TicketLottoWin = Currency{};
    draws::SaveDrawOneTotals();
    // The sum restarts at 1 instead of growing from 6 to 7.
    EXPECT_EQ(d.DrawOneStakes, money(1));
}

TEST_F(WinTotals, ARedrawAddsNothing) {
    auto& c = core::state();
    auto& d = draws::serviceState();
    d.WeekClassWinCounts[5] = 3;
    ticket(5, 20, true);
    c.RedrawMode = true;
    // The same ticket again in redraw mode leaves 5 and 20 rather than 10 and 40. Adding the week
    // to the run is held back too, until the mode is off.
    ticket(5, 20, true);
    draws::AddWeekWinTotals();
    EXPECT_EQ(d.WeekMainGameStakes, money(5));
    EXPECT_EQ(d.WeekLottoWins, money(20));
    EXPECT_EQ(d.Run.ClassWinCounts[5], 0);
    c.RedrawMode = false;
    draws::AddWeekWinTotals();
    EXPECT_EQ(d.Run.ClassWinCounts[5], 3);
}

TEST_F(WinTotals, ExtraLotteryValuesFollowTheirPlayFlags) {
    auto& c = core::state();
    auto& d = draws::serviceState();
    c.PlayExtraLottery1 = true;
    c.TicketSpiel77Stake = money(2.5);
    c.TicketSuper6Stake = money(1.25);
    d.TicketSpiel77Win = money(77);
    ticket(1, 0, true);
    EXPECT_EQ(d.WeekSpiel77Stakes, money(2.5));
    // The flag for Super 6 is not set here, so its stake of 1.25 is left out although it is
    // present.
    EXPECT_EQ(d.WeekSuper6Stakes, Currency{});
    EXPECT_EQ(d.WeekSpiel77Wins, money(77));
    // Resumed inside the lottery lines: only the main stake is added again.
    d.LotteryRedrawResume = true;
    ticket(1, 0, true);
    // The resume flag works for one ticket: adding that ticket clears it.
    EXPECT_FALSE(d.LotteryRedrawResume);
    EXPECT_EQ(d.WeekSpiel77Stakes, money(2.5));
    EXPECT_EQ(d.WeekMainGameStakes, money(2));
    // Without asking for payouts no winnings are added.
    c.AskQuotasOption = false;
    ticket(1, 50, true);
    EXPECT_EQ(d.WeekLottoWins, Currency{});
}

TEST_F(WinTotals, SaveRestoreAndCopyTheWholeGroup) {
    auto& d = draws::serviceState();
    ticket(4, 40, true);
    d.WeekClassWinCounts[6] = 2;
    d.WeekSpiel77ClassCounts[3] = 1;
    d.AnalysedCount = 9;
    // The saved group reaches beyond the draws state: this core flag is saved and restored with
    // it.
    core::state().WeekHasWin = true;
    draws::SaveWeekWinTotals();
    draws::ResetWeekWinTotals();
    core::state().WeekHasWin = false;
    EXPECT_EQ(d.WeekMainGameStakes, Currency{});
    draws::RestoreWeekWinTotals();
    EXPECT_EQ(d.WeekMainGameStakes, money(4));
    EXPECT_EQ(d.WeekLottoWins, money(40));
    EXPECT_EQ(d.WeekClassWinCounts[6], 2);
    EXPECT_EQ(d.WeekSpiel77ClassCounts[3], 1);
    EXPECT_EQ(d.AnalysedCount, 9);
    EXPECT_TRUE(core::state().WeekHasWin);
    // Adding does not reset the week, so two calls double it: stakes 4 to 8, winnings 40 to 80,
    // analysed 9 to 18.
    draws::AddWeekWinTotals();
    draws::AddWeekWinTotals();
    d.TicketSpiel77Win = money(3);
    draws::CopyRunToWeekTotals();
    EXPECT_EQ(d.WeekMainGameStakes, money(8));
    EXPECT_EQ(d.WeekLottoWins, money(80));
    EXPECT_EQ(d.WeekClassWinCounts[6], 4);
    EXPECT_EQ(d.AnalysedCount, 18);
    EXPECT_EQ(d.TicketSpiel77Win, money(3));  // stays
    EXPECT_TRUE(core::state().WeekHasWin);
}

TEST_F(WinTotals, TicketRowOfTheListTable) {
    // The row goes to the list printer: a port printer on LPT1.
    auto& p = printing::state();
    p.ListPrinterViaWindows = false;
    p.SlipPrinterViaWindows = false;
    p.ActivePrinterPort = QStringLiteral("LPT1:");
    p.ListPrinterDisplayName = QStringLiteral("Epson");
    core::state().PrinterPageLastLine = 60;
    core::state().PrinterLineChars = 80;
    bool printing = false;
    systems::SwitchListOutput(printing);
    ASSERT_TRUE(printing);
    auto& d = draws::serviceState();
    d.TicketLottoWin = money(10);
    d.TicketSpiel77Win = money(5);
    d.TicketSuper6Win = money(2.5);
    int16_t flag = -1;
    draws::PrepareTicketTotals(3, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(d.EvaluatedTicketCount, 1);
    // The extra lottery winnings are folded into the ticket's main winnings: 10 + 5 + 2.5.
    EXPECT_EQ(d.TicketLottoWin, money(17.5));
    // The row went out as the table's totals row, boxed in code page 437 characters.
    const QString out = QString::fromLatin1(tp.ports().bytes(QStringLiteral("LPT1")));
    EXPECT_TRUE(out.contains(QStringLiteral("Gesamtgewinne: ") + QChar(0xB3))) << qPrintable(out);
    core::state().ContinueFlag = 0;
    flag = -1;
    draws::PrepareTicketTotals(3, flag);
    // With the continue flag at 0 the call leaves both the caller's flag and the ticket count as
    // they were.
    EXPECT_EQ(flag, -1);
    EXPECT_EQ(d.EvaluatedTicketCount, 1);
}
