/*
 * Prices a ticket for its week and sums what it won in the current draw. The row price of the era
 * feeds CalcTicketStake, which leaves its result in the shared TicketTotalStake; OutputTicketCost
 * and CalcTicketWinAndStake both call it and work on from that field. Wins come from the hit
 * counts in WinClassCounts multiplied by the payouts loaded from CurrentDrawWeek. EvalWeekWins
 * ties both together for a listing, and a ContinueFlag of 0 ends the work early at each stage that
 * checks it.
 */
#include "generation/ticket_stake.h"

#include <algorithm>
#include <cstdlib>

#include "core/prices.h"
#include "core/slots.h"
#include "core/state.h"
#include "draws/evaluation_listings.h"
#include "draws/state.h"
#include "generation/historical_test.h"
#include "generation/state.h"
#include "generation/week_records.h"
#include "runtime/format.h"
#include "shell/state.h"
#include "systems/state.h"

namespace numaris::generation {

namespace {

constexpr int16_t kRunMarker = 12345;
constexpr int16_t kStakeMarker = 12345;

// The week record holds payouts in tenths, so 125 becomes 12.50.
rt::Currency payoutFromTenths(int32_t tenths) {
    return rt::Currency::fromScaled(tenths, 10);
}

// ClassPayouts(1..PayoutClassCount) of the current draw from CurrentDrawWeek: the second draw's
// payouts for draw 2 unless the week is a two-draw week of the new rules; there classes 1..7 come
// from the first draw and 8 and 9 from the second draw's first two.
void loadWeekClassPayouts() {
    const core::State& c = core::state();
    draws::ServiceState& d = draws::serviceState();
    const draws::DrawWeekRecord& w = d.CurrentDrawWeek;
    const bool twoDrawWeek = c.DoubleDrawGame && core::state().NewRulesEra;
    // ClassPayouts is filled from index 1, so the count may reach at most size minus one; a count
    // of zero or less loads nothing.
    const int count = std::clamp<int>(d.PayoutClassCount, 0, int(d.ClassPayouts.size()) - 1);
    for (int i = 1; i <= count; ++i) {
        int32_t tenths = 0;
        if (!twoDrawWeek && c.CurrentDrawNo != 1)
            tenths = i <= 7 ? w.PayoutsB[i - 1] : 0;
        else if (i <= 7)
            tenths = w.PayoutsA[i - 1];
        else
            tenths = w.PayoutsB[i - 8];
        d.ClassPayouts[size_t(i)] = payoutFromTenths(tenths);
    }
}

void formatAmount(rt::Currency amount, QString& text, QString& numberText, int16_t style) {
    required(printFormHooks().FormatQuota, "FormatQuota")(amount, text, numberText, 1, style, true);
}

}  // namespace

// The order of the tests matters: the Glücksspirale price comes before the rules check, and the
// dated prices are reached only in a German state before the new rules.
rt::Currency GetHistoricalGamePrice() {
    const core::State& c = core::state();
    if (!c.GermanStateActive) return c.GamePrice;
    if (c.GluecksspiraleGame) return rt::Currency::fromInt(5);
    if (core::state().NewRulesEra) return c.GamePrice;
    // Week 26 of 81 still gives false, week 27 of 81 and every week of 82 give true.
    const bool fromSummer81 = c.CurrentWeekYear > 81 || (c.CurrentWeekYear == 81 && c.CurrentWeekNumber > 26);
    if (c.DrawWeekday == c.MainDrawWeekday && fromSummer81) return rt::Currency::fromInt(1);
    return rt::Currency::fromCents(50);
}

// Works on shared state and returns nothing. With a fee share of 0.50, a price of 1.00, factor 1,
// 2 games and 12 rows the stake is 0.50 + 24 x 1.00 = 24.50. A given price of zero, as
// OutputTicketCost passes it, gives way to any positive era price.
void CalcTicketStake(int16_t storedPrice, rt::Currency givenPrice) {
    core::State& c = core::state();
    auto& y = systems::state();
    GenerationState& g = serviceState().Generation;
    rt::Currency price = givenPrice;
    if (storedPrice != -1) {
        const rt::Currency era = GetHistoricalGamePrice();
        if (era > givenPrice || !core::state().NewRulesEra || givenPrice > c.GamePrice) price = era;
    }
    if (c.DoubleDrawGame || c.AuswahlwetteGame) {
        // The minimum applies to the price of one draw, so it must come before the doubling for
        // two draws. In evaluation mode a single draw is booked, so the price stays single and the
        // fee share is halved below.
        core::ApplyMinimumStake(price);
        if (c.DoubleDrawGame && !core::state().DrawEvaluationMode) price = price * int64_t(2);
    }
    int16_t weeks = 1;
    // The run length counts only while generating or when the record's marker is set; otherwise
    // the slip fee is that of a single week.
    if (core::state().GenerateMode || serviceState().CurrentTicketWeek.RunMarker == kRunMarker)
        weeks = GetRecordRunWeeks();
    rt::Currency fee{};
    core::GetSlipFee(weeks, fee);
    // A stop here leaves TicketTotalStake as it was, so callers clear it beforehand or test
    // ContinueFlag.
    if (c.ContinueFlag == 0) return;
    rt::Currency feePerWeek = fee / weeks;
    if (c.DoubleDrawGame && core::state().DrawEvaluationMode) feePerWeek = feePerWeek / 2;
    int64_t games = c.GamesPerTicket;
    if (c.GluecksspiraleGame) {
        // The Glücksspirale counts as one game with one row; PlayedRowCount is shared state and
        // stays at 1 afterwards.
        games = 1;
        y.PlayedRowCount = 1;
    }
    const int64_t factor = std::max<int16_t>(core::state().StakeFactor, 1);
    const rt::Currency stake = feePerWeek + price * (factor * games * int64_t(y.PlayedRowCount));
    g.TicketTotalStake = stake;
}

void OutputTicketCost(int16_t weeks, QString& costText, QString& unitText, int16_t style) {
    core::State& c = core::state();
    ServiceState& s = serviceState();
    GenerationState& g = s.Generation;
    TicketWeekRecord& buffer = s.CurrentTicketWeek;
    weeks = std::max<int16_t>(weeks, 1);
    const int16_t runMarker = buffer.RunMarker;
    // A stake stored in the record wins over a calculation, but not while generating.
    if (buffer.StakeMarker == kStakeMarker && !core::state().GenerateMode) {
        g.TicketTotalStake = rt::Currency::fromCents(buffer.WeekStake);
    } else if (c.GluecksspiraleGame) {
        const rt::Currency fee =
            weeks == 1 ? c.GluecksspiraleSlipFeeOneWeek : c.GluecksspiraleSlipFeeWeeks / weeks;
        g.TicketTotalStake = c.GluecksspiralePrice + fee;
    } else {
        // CalcTicketStake reads the run length from the record, so the marker is set just for this
        // call and put back on both ways out.
        buffer.RunWeeks = weeks;
        buffer.RunMarker = kRunMarker;
        CalcTicketStake(0, rt::Currency{});
        if (c.ContinueFlag == 0) {
            buffer.RunMarker = runMarker;
            return;
        }
        g.TicketTotalStake += c.TicketSpiel77Stake + c.TicketSuper6Stake;
    }
    // Up to here the amount is that of one week: 12.50 over 4 weeks becomes 50.00.
    g.TicketTotalStake = g.TicketTotalStake * int64_t(weeks);
    formatAmount(g.TicketTotalStake, costText, unitText, style);
    if (!core::state().GenerateMode) draws::serviceState().WeekMainGameStakes += g.TicketTotalStake;
    buffer.RunMarker = runMarker;
}

void CalcTicketWinAndStake() {
    const core::State& c = core::state();
    draws::ServiceState& d = draws::serviceState();
    GenerationState& g = serviceState().Generation;
    g.TicketTotalWin = rt::Currency{};
    if (core::state().PayoutsPresent || !core::state().TicketAboveThreshold)
        d.WeekLottoWins = std::max(d.WeekLottoWins, rt::Currency{});
    if (core::state().PayoutsPresent && (core::state().TicketAboveThreshold || core::state().TicketHasWin)) {
        SetWinClassCount();
        loadWeekClassPayouts();
    }
    const int64_t factor = std::max<int16_t>(core::state().StakeFactor, 1);
    const int last = std::min<int>(c.WinClassCount - 1, int(d.WinClassCounts.size()) - 1);
    // h runs over hit counts, or over the classes themselves for the Glücksspirale, which ends
    // before 8. With 7 payout classes, h = 3 maps to class 7 and h = 9 to class 1; results outside
    // ClassPayouts are skipped.
    for (int h = std::max<int>(c.MinWinningHits, 0); h <= last; ++h) {
        if (c.GluecksspiraleGame && h == 8) break;
        const int32_t n = d.WinClassCounts[size_t(h)];
        if (n <= 0) continue;
        const int cls = c.GluecksspiraleGame ? h : d.PayoutClassCount + 3 - h;
        if (cls < 1 || size_t(cls) >= d.ClassPayouts.size()) continue;
        rt::Currency payout = d.ClassPayouts[size_t(cls)];
        // Estimated payouts are stored negative: only a hypothetical evaluation counts them.
        payout = core::state().HypotheticalEvaluation ? rt::Currency::fromRaw(std::abs(payout.raw))
                                                      : std::max(payout, rt::Currency{});
        g.TicketTotalWin += payout * (factor * n);
    }
    if (c.GluecksspiraleGame && d.SuperzahlHit) g.TicketTotalWin = g.TicketTotalWin * int64_t(2);
    // Cleared first, so that a stop inside CalcTicketStake books a stake of zero and not that of
    // the ticket before.
    g.TicketTotalStake = rt::Currency{};
    CalcTicketStake(0, rt::Currency::fromDouble(d.CurrentDrawWeek.RowStake));
    d.TicketMainGameStake = g.TicketTotalStake;
    d.TicketLottoWin = g.TicketTotalWin;
}

void EvalWeekWins(int16_t lines, int16_t column, int16_t& printed, int16_t closing) {
    const core::State& c = core::state();
    shell::State& sh = shell::state();
    const draws::ServiceState& d = draws::serviceState();
    (void)lines;
    (void)column;
    printed = 0;
    // A redraw reuses the stored TicketMainGameStake and TicketLottoWin, so nothing is calculated
    // a second time.
    if (!c.RedrawMode) {
        CalcTicketWinAndStake();
        if (c.ContinueFlag == 0) return;
    }
    const bool qualifies = core::state().AllTicketsOption || core::state().TicketAboveThreshold;
    if (!core::state().WinAnalysisMode && core::state().ShowWins && qualifies &&
        !(core::state().WinningGamesOnly && !core::state().TicketAboveThreshold)) {
        printed = -1;
        draws::PrintStakeBalance(1, d.TicketMainGameStake, d.TicketLottoWin, 0, printed);
    }
    if (closing != 0 && !c.RedrawMode) sh.FirstPagePending = false;
}

}  // namespace numaris::generation
