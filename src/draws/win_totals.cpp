/*
 * Carries stakes, winnings and class counts from the ticket to the week and from the week to the
 * run, all inside the shared service state. AddTicketToWeek adds the ticket to the week fields,
 * AddWeekWinTotals adds these to Run, and CopyRunToWeekTotals writes the run back over them for
 * display. Saving, restoring and copying go through one WinTotalsGroup value that weekGroup and
 * setWeekGroup translate. Two-draw tickets keep their own sums through SaveDrawOneTotals, which
 * AddDrawOneTotals later puts into the ticket values.
 */
#include "draws/win_totals.h"

#include <algorithm>

#include "core/state.h"
#include "draws/state.h"
#include "printing/win_class_table.h"
#include "shell/state.h"
#include "systems/service_state.h"
#include "systems/win_overview.h"

namespace numaris::draws {

namespace {

// AddWeekWinTotals tests only the sign, so 0 remains a known sum without any winnings.
constexpr rt::Currency kNoPayoutYet = rt::Currency::fromInt(-1);

// The week members as one group (the Lotto, Spiel 77 and Super 6 wins and win counts are the
// fields the syndicate booking reads).
WinTotalsGroup weekGroup() {
    const ServiceState& d = serviceState();
    WinTotalsGroup g;
    g.PayoutsPresent = d.WeekPayoutsPresent;
    g.PayoutsMissing = d.WeekPayoutsMissing;
    g.MainGameStakes = d.WeekMainGameStakes;
    g.Spiel77Stakes = d.WeekSpiel77Stakes;
    g.Super6Stakes = d.WeekSuper6Stakes;
    g.LottoWins = d.WeekLottoWins;
    g.Spiel77Wins = d.WeekSpiel77Wins;
    g.Super6Wins = d.WeekSuper6Wins;
    g.TicketSpiel77Win = d.TicketSpiel77Win;
    g.TicketSuper6Win = d.TicketSuper6Win;
    g.HasWin = core::state().WeekHasWin;
    g.ClassWinCounts = d.WeekClassWinCounts;
    g.Spiel77ClassCounts = d.WeekSpiel77ClassCounts;
    g.Super6ClassCounts = d.WeekSuper6ClassCounts;
    g.Spiel77WinCount = d.WeekSpiel77WinCount;
    g.Super6WinCount = d.WeekSuper6WinCount;
    g.AnalysedCount = d.AnalysedCount;
    return g;
}

// Without the ticket values, the ticket's two lottery wins and WeekHasWin stay as they are. The
// run copy needs this, because AddWeekWinTotals does not collect them in the run.
void setWeekGroup(const WinTotalsGroup& g, bool withTicketValues) {
    ServiceState& d = serviceState();
    d.WeekPayoutsPresent = g.PayoutsPresent;
    d.WeekPayoutsMissing = g.PayoutsMissing;
    d.WeekMainGameStakes = g.MainGameStakes;
    d.WeekSpiel77Stakes = g.Spiel77Stakes;
    d.WeekSuper6Stakes = g.Super6Stakes;
    d.WeekLottoWins = g.LottoWins;
    d.WeekSpiel77Wins = g.Spiel77Wins;
    d.WeekSuper6Wins = g.Super6Wins;
    if (withTicketValues) {
        d.TicketSpiel77Win = g.TicketSpiel77Win;
        d.TicketSuper6Win = g.TicketSuper6Win;
        core::state().WeekHasWin = g.HasWin;
    }
    d.WeekClassWinCounts = g.ClassWinCounts;
    d.WeekSpiel77ClassCounts = g.Spiel77ClassCounts;
    d.WeekSuper6ClassCounts = g.Super6ClassCounts;
    d.WeekSpiel77WinCount = g.Spiel77WinCount;
    d.WeekSuper6WinCount = g.Super6WinCount;
    d.AnalysedCount = g.AnalysedCount;
}

// A WinClassCount of 0 gives -1, so a loop up to this slot makes no pass; a large count stops at
// the end of the week array.
int lastClassSlot() {
    return std::clamp<int>(core::state().WinClassCount - 1, -1, kWeekClassSlots - 1);
}

}  // namespace

void ResetWeekWinTotals() {
    WinTotalsGroup g;
    g.PayoutsPresent = core::state().PayoutsPresent;
    g.LottoWins = kNoPayoutYet;
    setWeekGroup(g, true);
    serviceState().MissingPayoutWeeks = serviceState().PaidWinWeeks = 0;
}

// The payout flag comes from the week group, so a week reset belongs before this one if the run is
// to start with the current flag.
void ResetRunWinTotals() {
    WinTotalsGroup g;
    g.PayoutsPresent = serviceState().WeekPayoutsPresent;
    g.LottoWins = kNoPayoutYet;
    serviceState().Run = g;
}

void AddTicketToWeek() {
    const core::State& c = core::state();
    if (c.RedrawMode) return;
    ServiceState& d = serviceState();
    d.WeekMainGameStakes += d.TicketMainGameStake;
    // The flag serves one call only, so the next ticket is counted in full again. The main game
    // stake has already been added above.
    if (d.LotteryRedrawResume) {
        // The lottery lines of this ticket were counted before the page was drawn again.
        d.LotteryRedrawResume = false;
        return;
    }
    if (c.PlayExtraLottery1) d.WeekSpiel77Stakes += c.TicketSpiel77Stake;
    if (c.PlayExtraLottery2) d.WeekSuper6Stakes += c.TicketSuper6Stake;
    // Stakes count with or without quotas; winnings are summed only when quotas are asked for.
    if (!c.AskQuotasOption) return;
    d.WeekLottoWins += d.TicketLottoWin;
    if (c.PlayExtraLottery1) d.WeekSpiel77Wins += d.TicketSpiel77Win;
    if (c.PlayExtraLottery2) d.WeekSuper6Wins += d.TicketSuper6Win;
}

void SaveDrawOneTotals() {
    const core::State& c = core::state();
    ServiceState& d = serviceState();
    if (c.CurrentDrawNo == 1) {
        // A new ticket: its kept sums start from its first draw.
        d.DrawOneStakes = rt::Currency{};
        d.DrawOneWins = rt::Currency{};
    }
    // Stakes and wins grow with each draw, while the threshold flag and class counts below are
    // kept from draw 1 alone. Stakes of 10 and 5 leave 15 here after draw 2.
    d.DrawOneStakes += d.TicketMainGameStake;
    d.DrawOneWins += d.TicketLottoWin;
    if (c.CurrentDrawNo != 1) return;
    d.DrawOneAboveThreshold = core::state().TicketAboveThreshold;
    d.DrawOneClassCounts.fill(0);
    for (int cls = std::max<int>(c.MinWinningHits, 0);
         cls <= c.WinClassCount - 1 && size_t(cls) < d.DrawOneClassCounts.size(); ++cls)
        d.DrawOneClassCounts[size_t(cls)] = d.WinClassCounts[size_t(cls)];
}

void AddDrawOneTotals() {
    const core::State& c = core::state();
    ServiceState& d = serviceState();
    // The kept sums replace the ticket values, so SaveDrawOneTotals must have run for draw 2 as
    // well, or that draw's stake and win are lost. The class counts hold draw 1 only and are
    // therefore added; a second call would add them again.
    d.TicketMainGameStake = d.DrawOneStakes;
    d.TicketLottoWin = d.DrawOneWins;
    for (int cls = std::max<int>(c.MinWinningHits, 0);
         cls <= c.WinClassCount - 1 && size_t(cls) < d.DrawOneClassCounts.size(); ++cls)
        d.WinClassCounts[size_t(cls)] += d.DrawOneClassCounts[size_t(cls)];
    core::state().TicketAboveThreshold = core::state().TicketAboveThreshold || d.DrawOneAboveThreshold;
}

void AddWeekWinTotals() {
    const core::State& c = core::state();
    if (c.RedrawMode) return;
    ServiceState& d = serviceState();
    WinTotalsGroup& run = d.Run;
    run.MainGameStakes += d.WeekMainGameStakes;
    run.Spiel77Stakes += d.WeekSpiel77Stakes;
    run.Super6Stakes += d.WeekSuper6Stakes;
    // The max lifts the -1 marker to 0 before adding: a first known week of 5 gives 5, not 4.
    if (c.AskQuotasOption) {
        // A week without known payout leaves the run's Lotto winnings as they are.
        if (d.WeekLottoWins.raw >= 0)
            run.LottoWins = std::max(run.LottoWins, rt::Currency{}) + d.WeekLottoWins;
        run.Spiel77Wins += d.WeekSpiel77Wins;
        run.Super6Wins += d.WeekSuper6Wins;
        if (d.WeekPayoutsPresent) run.PayoutsPresent = true;
        if (d.WeekPayoutsMissing) run.PayoutsMissing = true;
    }
    for (int i = 0; i <= lastClassSlot(); ++i)
        run.ClassWinCounts[size_t(i)] += d.WeekClassWinCounts[size_t(i)];
    // Slot 0 of both lotteries is not carried into the run.
    for (size_t i = 1; i < size_t(kLotteryClassSlots); ++i) {
        run.Spiel77ClassCounts[i] =
            static_cast<int16_t>(run.Spiel77ClassCounts[i] + d.WeekSpiel77ClassCounts[i]);
        run.Super6ClassCounts[i] =
            static_cast<int16_t>(run.Super6ClassCounts[i] + d.WeekSuper6ClassCounts[i]);
    }
    run.Spiel77WinCount = static_cast<int16_t>(run.Spiel77WinCount + d.WeekSpiel77WinCount);
    run.Super6WinCount = static_cast<int16_t>(run.Super6WinCount + d.WeekSuper6WinCount);
    run.AnalysedCount += d.AnalysedCount;
}

void CopyRunToWeekTotals() {
    // The old week values are overwritten, so AddWeekWinTotals has to run first. Running it
    // afterwards would add the run to itself.
    setWeekGroup(serviceState().Run, false);
}

WinTotalsGroup WeekWinTotals() {
    return weekGroup();
}

void SetWeekWinTotals(const WinTotalsGroup& totals) {
    setWeekGroup(totals, true);
}

void SaveWeekWinTotals() {
    // There is one saved group, so a second save before the restore replaces the first.
    serviceState().SavedWeekTotals = weekGroup();
}

void RestoreWeekWinTotals() {
    setWeekGroup(serviceState().SavedWeekTotals, true);
}

void PrepareTicketTotals(int16_t linePosition, int16_t& flag) {
    systems::SaveOutputSettings(linePosition);
    // With ContinueFlag at 0 no row is written and flag keeps its value, but the output settings
    // are still restored.
    if (core::state().ContinueFlag != 0) {
        ServiceState& d = serviceState();
        flag = 0;
        ++d.EvaluatedTicketCount;
        // From here on the Lotto win includes both lotteries. AddTicketToWeek has to read it
        // earlier, or their wins would count twice in the week.
        d.TicketLottoWin = d.TicketLottoWin + d.TicketSpiel77Win + d.TicketSuper6Win;
        printing::PrintWinClassTable();
    }
    systems::RestoreOutputSettings();
}

}  // namespace numaris::draws
