/*
 * Plays fixed rows against the stored draws and counts, prices or rejects them by their hits.
 * TestRowsHistorically builds a HistoricalTest, whose run() prepares with setUp(), walks the draws
 * through game() and book(), and closes with end(). Rows and draws are compared as bit masks, so
 * one draw costs one AND and one bit count. RunHistoricalWinCheck instead dresses up the shared
 * state as an evaluation command, calls draws::RunResultAnalysis and puts the state back. Both
 * work on global state, so whatever they change for the run has to be saved before and restored
 * after it.
 */
#include "generation/historical_test.h"

#include <QElapsedTimer>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <vector>

#include "core/calendar.h"
#include "core/catalogue_tickets.h"
#include "core/listing_titles.h"
#include "core/messagebox.h"
#include "core/output_form.h"
#include "core/prices.h"
#include "core/slots.h"
#include "core/state.h"
#include "core/utilities.h"
#include "draws/caches.h"
#include "draws/evaluation_listings.h"
#include "draws/result_analysis.h"
#include "draws/state.h"
#include "draws/ticket_evaluation.h"
#include "draws/win_classes.h"
#include "draws/win_totals.h"
#include "generation/number_grid.h"
#include "generation/number_grid_buttons.h"
#include "generation/number_grid_callers.h"
#include "generation/progress_box.h"
#include "generation/state.h"
#include "generation/ticket_week_record.h"
#include "runtime/currency.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "shell/command_frame.h"
#include "shell/function_flags.h"
#include "shell/headline.h"
#include "shell/output_boxes.h"
#include "shell/progress_box.h"
#include "shell/state.h"
#include "shell/status_line.h"
#include "systems/play_form.h"
#include "systems/state.h"
#include "systems/stored_week.h"
#include "systems/system_rows.h"
#include "tickets/state.h"

namespace numaris::generation {

// Turns a draw number counted from 1 into a calendar week and makes it the current week. Two draws
// share a week in a double-draw game: draws 5 and 6 have offsets 4 and 5, both halved to 2, the
// third week of the history. Numbers below 1 count as draw 1.
void SetWeekFromIndex(int32_t drawIndex) {
    auto& c = core::state();
    const auto& d = draws::serviceState();
    const int32_t offset = std::max(drawIndex, 1) - 1;
    const int32_t index = d.HisFirstIndex + (c.DoubleDrawGame ? offset / 2 : offset);
    int32_t year = 0, week = 0;
    core::weekOfIndex(index, d.HisFirstYear, year, week);
    c.CurrentWeekNumber = static_cast<int16_t>(week);
    c.CurrentWeekYear = static_cast<int16_t>(year);
    c.CurrentWeekDigits = core::weekFieldText(week);
    c.CurrentYearDigits = core::weekFieldText(year);
    c.CurrentWeekText = core::shownWeekText(week, year);
    core::SetCurrentWeekChars();
}

// Gives the draw numbers at which the rules and the old price change. Both stay 0 outside the
// German states and for the Auswahlwette; as draws count from 1, run() then never meets an era
// start.
void GetStakeEras(int32_t& eraStart, int32_t& priceChange, rt::Currency& priceAfter) {
    const core::State& c = core::state();
    const auto& d = draws::serviceState();
    eraStart = priceChange = 0;
    priceAfter = rt::Currency{};
    if (!c.GermanStateActive || c.AuswahlwetteGame) return;
    // Taking off HisFirstWeek - 1 makes the history's own first week number 1: a history that
    // begins in week 40 takes off 39.
    auto drawNumber = [&](int32_t year, int32_t week) {
        return core::GetAbsWeek(year, d.HisFirstYear, week) - (d.HisFirstWeek - 1);
    };
    if (c.DoubleDrawGame) {
        // Week n of a double-draw game holds the draws 2n - 1 and 2n, so the era begins with the
        // first of the two: week 10 gives draw 19.
        eraStart = 2 * drawNumber(95, 49) - 1;
        priceChange = eraStart - (d.HisFirstWeek - 1);
        priceAfter = rt::Currency::fromRaw(6250);
    } else {
        eraStart = drawNumber(91, 49);
        priceChange = drawNumber(81, 27);
        priceAfter = rt::Currency::fromInt(1);
    }
}

// The fee belongs to a week, but book() adds it once for each draw. Halving it in a double-draw
// game lets the two draws of a week add up to one whole fee.
void GetWeeklySlipFee(rt::Currency& fee) {
    core::GetSlipFee(1, fee);
    if (core::state().DoubleDrawGame) fee = rt::Currency::fromRaw(fee.raw / 2);
}

// Derives the number of paid classes from the game and NewRulesEra, so it has to run again
// whenever the rules change. The order of the cases matters: Glücksspirale comes before the
// country cases, and these before the general rule. Six numbers per game in Poland give 4 classes.
void SetWinClassCount() {
    const auto& c = core::state();
    auto& d = draws::serviceState();
    const bool newer = core::state().NewRulesEra;
    if (c.GluecksspiraleGame)
        d.PayoutClassCount = 9;
    else if (c.PolandActive || c.EuroLottoActive || (c.SwitzerlandActive && c.AuswahlwetteGame && newer))
        d.PayoutClassCount = static_cast<int16_t>(c.NumbersPerGame - 2);
    else if (newer)
        d.PayoutClassCount = c.AuswahlwetteGame ? 6 : 7;
    else
        d.PayoutClassCount = 5;
}

// Derives the class limits from PayoutClassCount, so SetWinClassCount has to run first. oldRules
// is -1 under the older rules and 0 under the newer. In the filter test the rows are not prepared
// and ruleFlag keeps the caller's value.
void GetWinClassRange(int16_t& classLast, int16_t& payoutBase, int16_t& classTop, int16_t& oldRules,
                      int16_t& ruleFlag) {
    auto& c = core::state();
    auto& sh = shell::state();
    const auto& d = draws::serviceState();
    oldRules = core::state().NewRulesEra ? 0 : -1;
    core::state().SuperzahlActive = core::state().NewRulesEra && !c.AuswahlwetteGame;
    if (!sh.FilterTestMode) {
        // SystemChanged is true for the PrepareTicketRows call only; the caller's value comes back
        // right after it.
        const bool changed = c.SystemChanged;
        c.SystemChanged = true;
        int16_t kind = 0, showRows = 0;
        draws::PrepareTicketRows(kind, showRows, 1);
        c.SystemChanged = changed;
        ruleFlag = draws::InitWinClassRules();
    }
    classLast = static_cast<int16_t>(c.WinClassCount - 1);
    // One above the class count, because book() counts backwards from it: 7 classes give 8.
    payoutBase = static_cast<int16_t>(d.PayoutClassCount + 1);
    classTop = static_cast<int16_t>(d.PayoutClassCount + c.MinWinningHits);
}

// Translates the run's week indexes into draw numbers and sets rules, classes and price for the
// first week. It overwrites the current week, which HistoricalTest saves beforehand. A range that
// begins before the draw cache gives a firstDraw below 1; run() raises it to 1.
void SetAnalysisRange(int32_t& firstDraw, int32_t& lastDraw, int16_t& classLast, int16_t& payoutBase,
                      int16_t& classTop, int16_t& oldRules, int16_t& ruleFlag) {
    auto& c = core::state();
    const auto& sh = shell::state();
    const auto& d = draws::serviceState();
    // Draw numbers count from the first week of the draw cache.
    firstDraw = sh.RunFirstIndex - d.HisFirstIndex + 1;
    lastDraw = sh.RunLastIndex - d.HisFirstIndex + 1;
    // The range takes both draws of its border weeks: weeks 3 to 5 become draws 5 to 10.
    if (c.DoubleDrawGame) {
        firstDraw = 2 * firstDraw - 1;
        lastDraw = 2 * lastDraw;
    }
    // The range counts in the draw history's weeks, whatever base the caller's week dialog used.
    int32_t year = 0, week = 0;
    core::weekOfIndex(sh.RunFirstIndex, d.HisFirstYear, year, week);
    c.CurrentWeekYear = static_cast<int16_t>(year);
    c.CurrentWeekNumber = static_cast<int16_t>(week);
    // The order counts here: the week is stored first, then the rules are set for it, then the
    // class count and the class range are worked out, since both read NewRulesEra.
    core::SetRulesForDrawWeek(0);
    SetWinClassCount();
    GetWinClassRange(classLast, payoutBase, classTop, oldRules, ruleFlag);
    core::ApplyMinimumStake(c.GamePrice);
}

namespace {

// The flags keep the convention of -1 for true, so a plain test for non-zero would not be the same
// check.
bool go() {
    return core::state().ContinueFlag == -1;
}

// Sets bit n for number n: 3 and 5 give 8 + 32 = 40. Numbers outside 1 to 63 are left out and a
// repeated number sets its bit once, so the mask can hold fewer bits than count.
uint64_t maskOf(const int16_t* numbers, int count) {
    uint64_t m = 0;
    for (int i = 0; i < count; ++i)
        if (numbers[i] >= 1 && numbers[i] <= 63) m |= uint64_t{1} << numbers[i];
    return m;
}

// One test run, built and used once. perGame_ tests the row of the current game against
// CompareThreshold, wantWins_ books stakes and wins for each tested draw, and noClasses_ leaves
// out the win classes. The members c, sh, d, y and g are references, so writes through them change
// the program's shared state at once.
class HistoricalTest {
  public:
    HistoricalTest(bool perGame, bool wantWins, bool noClasses, int16_t& estimated)
        : perGame_(perGame),
          wantWins_(wantWins),
          noClasses_(noClasses),
          estimated_(estimated),
          c(core::state()),
          sh(shell::state()),
          d(draws::serviceState()),
          y(systems::state()),
          g(serviceState().Generation) {}
    void run();

  private:
    void setUp();
    // false: the test ends (row rejected or accepted, or stopped).
    bool game(int game, const draws::DrawMask& draw, int32_t drawNo);
    bool hit();
    void book(int32_t drawNo);
    void progress(int32_t drawNo, bool printedAnew);
    void end();

    const bool perGame_, wantWins_, noClasses_;
    // Belongs to the caller: it is set to -1 as soon as an estimated payout is used and is never
    // reset here.
    int16_t& estimated_;
    core::State& c;
    shell::State& sh;
    draws::ServiceState& d;
    systems::State& y;
    GenerationState& g;

    // newRules_ and the saved options below hold the values that end() puts back.
    bool newRules_ = false, askQuotas_ = false, extra1_ = false, extra2_ = false;
    int16_t week_ = 0, year_ = 0, stakeFactor_ = 1;
    int32_t eraStart_ = 0, priceChange_ = 0;
    rt::Currency priceAfter_{}, slipFee_{};
    int firstGame_ = 1, lastGame_ = 1;
    // Rows paid for in one draw, the factor of the stake.
    int64_t rowsPerTicket_ = 1;
    int32_t firstDraw_ = 0, lastDraw_ = 0;
    int16_t classLast_ = 0, payoutBase_ = 0, classTop_ = 0, oldRules_ = 0, ruleFlag_ = 0;
    // One number mask for each game, indexed from 1 to 14 like the games; slot 0 stays unused.
    std::array<uint64_t, 15> rows_{};
    int lineHeight_ = 0;
    QElapsedTimer clock_;
    // Last percentage reported in the tip check; it starts at -1 so that 0 percent is reported
    // too.
    int percent_ = -1;
    // Week index last counted as a winning week, so that two winning draws of the same week count
    // once.
    int32_t lastCountedWeek_ = -1;
};

// Saves the shared values first and only then changes them. The rules and the current week in
// particular must be saved before SetAnalysisRange overwrites them.
void HistoricalTest::setUp() {
    for (auto& r : d.RowHitNumbers) r.fill(0);
    d.RowWithZusatzzahl.fill(0);
    stakeFactor_ = core::state().StakeFactor;
    // The run calculates with a stake factor of 1; end() restores the person's factor.
    core::state().StakeFactor = 1;
    newRules_ = core::state().NewRulesEra;
    week_ = c.CurrentWeekNumber;
    year_ = c.CurrentWeekYear;
    g.RowFoundInHistory = false;
    d.WeekPayoutsMissing = false;
    d.MissingPayoutWeeks = d.PaidWinWeeks = 0;
    g.HistoryProgressText = perGame_ ? QStringLiteral("Prüfe Spiel## auf vorhandene Treffer.        ")
                                     : QStringLiteral("Ermittle Historische Gewinne");
    lineHeight_ = 0;
    // With qualitative filters the progress text of the per-game test starts a little more than
    // one line lower; otherwise it starts at the top.
    if (g.QualitativeFiltersActive && perGame_)
        if (shell::FormControls* form = core::state().OutputForm.get())
            if (auto* box = form->XPlain.surface.get()) lineHeight_ = rt::CInt(1.1 * box->textHeight());
    draws::ResetWeekWinTotals();
    d.WeekLottoWins = rt::Currency{};
    d.Run.ClassWinCounts.fill(0);
    d.AnalysedCount = 0;
    GetStakeEras(eraStart_, priceChange_, priceAfter_);
    askQuotas_ = c.AskQuotasOption;
    // During the run this option serves as the switch for stakes and payouts: it is on only if the
    // draw cache is open and payouts are available, whatever the person chose. end() restores the
    // choice.
    c.AskQuotasOption = d.DrawCacheOpen && c.PayoutHistoryAvailable;
    if (c.AskQuotasOption) GetWeeklySlipFee(slipFee_);
    extra1_ = c.PlayExtraLottery1;
    extra2_ = c.PlayExtraLottery2;
    c.PlayExtraLottery1 = c.PlayExtraLottery2 = false;
    if (perGame_) {
        // The clamp keeps the game within the 15 slots of rows_.
        firstGame_ = lastGame_ = std::clamp<int>(y.CurrentGame, 1, 14);
    } else {
        firstGame_ = 1;
        // A ticket without games gives lastGame_ 0, and the game loop in run() then does nothing.
        lastGame_ = std::clamp<int>(c.GamesPerTicket, 0, 14);
    }
    // 12 games with 7 played rows each make 84 rows. A played row count of 0 counts as one row per
    // game.
    rowsPerTicket_ = int64_t(std::max<int16_t>(c.GamesPerTicket, 0)) * std::max<int64_t>(y.PlayedRowCount, 1);
    const int tip = std::clamp<int>(c.NumbersPerTip, 0, 49);
    // The tip check and the per-game test hold the row in CurrentRow; the ticket test its games.
    if (perGame_ || core::state().TipCheckMode) {
        // CurrentRow holds its numbers from index 1, hence the + 1.
        rows_[size_t(firstGame_)] = maskOf(c.CurrentRow.data() + 1, tip);
    } else if (c.TicketRows.size() >= 50) {
        for (int game = firstGame_; game <= lastGame_; ++game) {
            // TicketRows is ordered by position first and game second, so a game's numbers do not
            // lie side by side. They are gathered here for maskOf, and the size check above covers
            // the positions up to 49.
            std::array<int16_t, 49> numbers{};
            for (int p = 1; p <= tip; ++p) numbers[size_t(p - 1)] = c.TicketRows[size_t(p)][size_t(game)];
            rows_[size_t(game)] = maskOf(numbers.data(), tip);
        }
    }
    clock_.start();
    SetAnalysisRange(firstDraw_, lastDraw_, classLast_, payoutBase_, classTop_, oldRules_, ruleFlag_);
    ShowXPlainPanel(core::state().OutputForm.get(), true);
}

// Shows the week being tested, with the row and rejection details in the per-game test or the
// elapsed time in the ticket test. It moves the current week along with the draw, which is why
// end() has to restore it.
void HistoricalTest::progress(int32_t drawNo, bool printedAnew) {
    if (core::state().TipCheckMode) return;
    SetWeekFromIndex(drawNo);
    QString head = g.HistoryProgressText;
    if (perGame_) head.replace(QStringLiteral("##"), QString::number(y.CurrentGame));
    QStringList lines{head,
                      QStringLiteral(" Teste historische Ziehung ") + c.CurrentWeekText + QString(10, u' ')};
    if (perGame_) {
        if (printedAnew)
            lines << QStringLiteral(" (") + QStringLiteral("Grenzwert für Ablehnung:") +
                         rt::Str(core::state().CompareThreshold) + QStringLiteral(" Richtige") +
                         QStringLiteral(")");
        if (g.DrawnRowRejections > 0)
            lines << QStringLiteral(" (") + QStringLiteral("Insgesamt ") +
                         rt::Format(double(g.DrawnRowRejections), QStringLiteral("#,##0")) +
                         QStringLiteral(" Tippreihe(n) abgelehnt.") + QStringLiteral(")") +
                         QStringLiteral("  ");
    } else {
        lines.last() += QStringLiteral(" ") +
                        rt::Format(double(clock_.elapsed()) / 1000.0, QStringLiteral("#,###.0")) +
                        QStringLiteral(" Sekunde(n)");
    }
    if (shell::FormControls* form = core::state().OutputForm.get()) {
        // The lines are also kept on the form, so they are there even when it has no drawing
        // surface.
        form->XPlainLines = lines;
        if (auto* s = form->XPlain.surface.get()) {
            s->cls();
            s->setCurrentY(lineHeight_);
            for (const QString& l : lines) {
                s->setCurrentX(sh.CharWidth);
                s->print(l, true);
            }
        }
        form->notify();
    }
}

// A hit of the per-game test; false ends the test.
bool HistoricalTest::hit() {
    // Decides what a row with too many hits in an old draw means: reject it quietly, or ask once
    // the retries mount up. RowFoundInHistory tells the caller that the row was rejected.
    ++g.CorrectionCount;
    if (g.CountDrawnRowRetries) ++g.DrawnRowRetries;
    ++g.DrawnRowRejections;
    // While retries are counted, the first ten reject the row without a question; the eleventh
    // goes on to the message. IgnoreDrawnRowLimit turns the question off for good.
    if (g.IgnoreDrawnRowLimit || g.DrawnRowRetries < 11) {
        g.RowFoundInHistory = true;
        return false;
    }
    core::SetDrawnRowsMessage(perGame_ ? -1 : 0);
    c.ExtraAnswer = 0;
    core::ShowMessage(-1, 4, QStringLiteral("HINWEIS"), -1, 1, -1);
    c.YesButtonCaption.clear();
    c.NoButtonCaption.clear();
    c.ExtraButtonCaption.clear();
    // RowFoundInHistory still has the false from setUp, so the caller sees an accepted row.
    // ContinueFlag is set back to -1 so that cancelling this question does not stop the whole
    // generation.
    if (!go() || c.AnswerFlag == -1) {
        // Cancelled or accepted: the row stays.
        c.ContinueFlag = -1;
        return false;
    }
    // The extra answer switches off counting and asking. The test goes on with the next draw, and
    // a further hit then takes the quiet rejection above.
    if (c.ExtraAnswer == -1) {
        c.ExtraAnswer = 0;
        g.CountDrawnRowRetries = false;
        g.IgnoreDrawnRowLimit = true;
        serviceState().ProgressPanelShown = false;
        ShowXPlainPanel(core::state().OutputForm.get(), false);
        return true;
    }
    // The row is refused, and the count starts again, which leaves ten more quiet rejections
    // before the next question.
    g.DrawnRowRetries = 0;
    g.RowFoundInHistory = true;
    return false;
}

// Compares one game with one draw and books its win class. It returns false only through hit(), so
// the ticket test always runs through all its games.
bool HistoricalTest::game(int gameNo, const draws::DrawMask& draw, int32_t drawNo) {
    (void)drawNo;
    const uint64_t row = rows_[size_t(gameNo)];
    // The AND keeps the numbers that are in both masks, and popcount counts them: the row 4, 9,
    // 17, 23, 31, 40 against a draw with 9, 23 and 40 gives 3 hits.
    const int hits = std::popcount(row & draw.Numbers);
    if (!noClasses_ && hits >= 3) {
        // Zusatzzahl 0 means that the draw has none, and bit 0 is never set in a row mask.
        const bool withZ = draw.Zusatzzahl != 0 && (row >> draw.Zusatzzahl & 1) != 0;
        core::state().TicketAboveThreshold = true;
        core::state().WeekHasWin = true;
        // The sign carries the Zusatzzahl: four hits with it become -4, without it 4.
        const int16_t signedHits = static_cast<int16_t>(withZ ? -hits : hits);
        const bool reduced = y.SystemPlayFlag && !y.FullSystemPlayFlag;
        // VEW rows book into the week's classes, other systems into the ticket's.
        if (reduced) {
            // The positions of the hits in the row, the Zusatzzahl last and negative.
            const size_t r = size_t(std::clamp(gameNo, 1, draws::kMaxTicketRows));
            // n counts the entries filled so far, and the entries start at index 1. If the row 4,
            // 9, 17, 23, 31, 40 hits 9, 23 and 40 with Zusatzzahl 4, the positions are 2, 4, 6 and
            // then -1, and RowHitCount is 4.
            int n = 0;
            const int width = std::clamp<int>(c.NumbersPerTip, 0, 49);
            for (int p = 1; p <= width && n < draws::kMaxRowHitEntries; ++p) {
                // The numbers must come from the same place from which setUp() built the mask, or
                // the positions would not fit the hits.
                const int v = perGame_ || core::state().TipCheckMode
                                  ? c.CurrentRow[size_t(p)]
                                  : c.TicketRows[size_t(p)][size_t(gameNo)];
                if (v >= 1 && v <= 63 && (draw.Numbers >> v & 1))
                    d.RowHitNumbers[size_t(++n)][r] = int16_t(p);
            }
            for (int p = 1; p <= width && withZ && n < draws::kMaxRowHitEntries; ++p) {
                const int v = perGame_ || core::state().TipCheckMode
                                  ? c.CurrentRow[size_t(p)]
                                  : c.TicketRows[size_t(p)][size_t(gameNo)];
                if (v == draw.Zusatzzahl) d.RowHitNumbers[size_t(++n)][r] = int16_t(-p);
            }
            d.RowHitCount[r] = int16_t(n);
            draws::CalcReducedSystemWins(int16_t(r),
                                         y.VewPlayFlag ? std::span<int32_t>(d.WeekClassWinCounts)
                                                       : std::span<int32_t>(d.WinClassCounts),
                                         -1);
        } else {
            // Full systems book into WinClassCounts, which book() still has to convert; single
            // rows book straight into the week's classes.
            draws::CountWinClass(signedHits, static_cast<int16_t>(hits),
                                 y.FullSystemPlayFlag ? std::span<int32_t>(d.WinClassCounts)
                                                      : std::span<int32_t>(d.WeekClassWinCounts));
        }
    }
    if (!perGame_) return true;
    // CompareThreshold is the lowest number of hits that counts as a find: with 5, a row with 4
    // hits passes.
    if (hits < core::state().CompareThreshold) return true;
    return hit();
}

// Adds one tested draw to the totals: the stake for every draw, the wins only if a game reached a
// class. It needs the flags and class counts that game() has just filled for this draw.
void HistoricalTest::book(int32_t drawNo) {
    ++d.AnalysedCount;
    // At least 1, so that the percentage never divides by zero.
    const int32_t span = std::max(lastDraw_, 1);
    if (core::state().TipCheckMode) {
        // The product is formed in 64 bits so that it cannot overflow: draw 1500 of 3000 gives 50.
        const int p = std::min(100, int(int64_t(drawNo) * 100 / span));
        if (p > percent_) {
            percent_ = p;
            systems::SetProgressValue(p);
            // The grid's bar moves while the test runs inside its click.
            if (NumberGridController* grid = numberGridForm(); grid && grid->progressShown)
                grid->progressShown();
        }
    }
    if (c.AskQuotasOption) {
        rt::Currency price = c.GamePrice;
        // Under the older rules the price depends on the draw and not on GamePrice. Raw values are
        // ten-thousandths, so 5000 stands for 0,50.
        if (c.GermanStateActive && oldRules_)
            price = drawNo < priceChange_ ? rt::Currency::fromRaw(5000) : priceAfter_;
        // At a price of 0,50 and 84 rows this is 42,00 plus the fee.
        g.TicketTotalStake = price * rowsPerTicket_ + slipFee_;
        d.WeekMainGameStakes += g.TicketTotalStake;
    }
    // The stake is booked above this return, so draws without a win still cost money.
    if (!core::state().WeekHasWin) return;
    // Has to run before the loops below, which read WeekClassWinCounts alone.
    if (d.FullSystemClasses) draws::CalcFullSystemWins(d.WinClassCounts, d.WeekClassWinCounts);
    if (c.AskQuotasOption) {
        g.TicketTotalWin = rt::Currency{};
        const int perWeek = c.DoubleDrawGame ? 2 : 1;
        // Both draws of a double-draw week give the same index. Each draw has seven payouts: if
        // both histories begin in the same week, draw 6 is in the third week and its payouts start
        // at (2 * 2 + 1) * 7 = 35.
        const int32_t weekIndex = d.HisFirstIndex + (drawNo - 1) / perWeek;
        // The payouts of the draw's own week: the payout history may begin later than the draws.
        const int64_t base = (int64_t(weekIndex - d.QuoFirstIndex) * perWeek + (drawNo - 1) % perWeek) * 7;
        // A week whose payouts are all zero holds none (the shipped history has no payouts): its
        // wins are counted, never summed as 0,00.
        const bool inside =
            weekIndex >= d.QuoFirstIndex && base >= 0 && base + 7 <= int64_t(d.PayoutHistory.size());
        // The check of inside comes first, so the iterators are formed only for a block that lies
        // within the payout history.
        const bool nonePaid =
            !inside || std::all_of(d.PayoutHistory.begin() + base, d.PayoutHistory.begin() + base + 7,
                                   [](int32_t v) { return v == 0; });
        bool won = false;
        // The class slots begin at 3; classLast_ is the last one used under the current rules.
        for (int k = 3; k <= classLast_ && k < draws::kWeekClassSlots; ++k) {
            const int32_t n = d.WeekClassWinCounts[size_t(k)];
            if (n <= 0) continue;
            // Wins are counted before the payout is looked up, so the count holds even when no
            // amount is known.
            d.Run.ClassWinCounts[size_t(k)] += n;
            won = true;
            if (nonePaid) continue;
            // The seven payouts run against the class slots: with payoutBase_ 8, slot 3 reads
            // offset 6 and slot 9 reads offset 0.
            const int64_t at = base + payoutBase_ - (k - 2) - 1;
            if (at < 0 || at >= int64_t(d.PayoutHistory.size()) || weekIndex < d.QuoFirstIndex) {
                d.WeekPayoutsMissing = true;
                continue;
            }
            const int32_t payout = d.PayoutHistory[size_t(at)];
            // A negative payout marks an estimated amount; the sum below uses its absolute value.
            if (payout < 0) estimated_ = -1;
            if (payout == 0) {
                d.WeekPayoutsMissing = estimated_ != 0;
                continue;
            }
            // Tenths of a currency unit.
            g.TicketTotalWin += rt::Currency::fromRaw(int64_t(n) * std::abs(payout) * 1000);
        }
        // Draws are in ascending order, so comparing with the last counted week is enough to count
        // each week once.
        if (won && weekIndex != lastCountedWeek_) {
            lastCountedWeek_ = weekIndex;
            if (nonePaid) {
                d.WeekPayoutsMissing = true;
                ++d.MissingPayoutWeeks;
            } else {
                ++d.PaidWinWeeks;
            }
        }
        d.WeekLottoWins += g.TicketTotalWin;
    } else {
        // Without payouts only the wins are counted, and no amounts are formed.
        for (int k = 0; k < draws::kWeekClassSlots; ++k)
            d.Run.ClassWinCounts[size_t(k)] += d.WeekClassWinCounts[size_t(k)];
    }
}

// Prints the result of a ticket win test and restores the shared state. run() leaves its loop with
// break, so the restoring part is reached after a stop as well.
void HistoricalTest::end() {
    if (wantWins_ && !core::state().TipCheckMode && !sh.FilterTestMode) {
        const double seconds = double(clock_.elapsed()) / 1000.0;
        // The summary counts weeks, so 300 draws of a double-draw game become 150.
        if (c.DoubleDrawGame) d.AnalysedCount = rt::CInt(d.AnalysedCount / 2.0);
        HideXPlainPanel(core::state().OutputForm.get());
        rt::Currency spiel77Wins{}, spiel77Stakes{}, super6Wins{}, super6Stakes{};
        // Wins without any payout are no sum of 0,00.
        rt::Currency lottoWins = d.WeekLottoWins;
        // The -1 is a marker for an unknown sum and not an amount.
        if (d.MissingPayoutWeeks > 0 && d.PaidWinWeeks == 0) lottoWins = rt::Currency::fromInt(-1);
        draws::PrintAnalysisSummary(0, d.Run.ClassWinCounts, lottoWins, d.WeekMainGameStakes, spiel77Wins,
                                    spiel77Stakes, super6Wins, super6Stakes);
        QString basis;
        draws::GetDataBasisText(basis, sh.RunFirstIndex, sh.RunLastIndex);
        // The title takes over the data basis from " von " onwards; if that word is missing, the
        // title stands alone.
        const qsizetype from = basis.indexOf(QStringLiteral(" von "));
        d.OverviewTitle =
            QStringLiteral("Hypothetische Gewinnermittlung") + (from >= 0 ? basis.mid(from) : QString());
        draws::ShowWinOverview(0, 0, seconds);
        sh.OverviewLineWidth = 0;
    }
    c.AskQuotasOption = askQuotas_;
    c.PlayExtraLottery1 = extra1_;
    c.PlayExtraLottery2 = extra2_;
    core::state().StakeFactor = stakeFactor_;
    // After a tip check the rules and the week stay as the run left them. Otherwise they go back,
    // and the class count is worked out last because it depends on the restored rules.
    if (!core::state().TipCheckMode) {
        core::state().NewRulesEra = newRules_;
        c.CurrentWeekNumber = week_;
        c.CurrentWeekYear = year_;
        SetWinClassCount();
    }
    core::state().XplainShown = false;
}

// Walks the draws in ascending order, switches the rules at the era start, tests each game and
// books the draw. The per-game test ends at the first draw for which hit() returns false.
void HistoricalTest::run() {
    setUp();
    const auto& masks = d.DrawMasks;
    const int mainNumbers = std::clamp<int>(c.NumbersPerGame, 1, 49);
    bool done = false;
    bool printed = false;
    for (int32_t drawNo = std::max(firstDraw_, 1); drawNo <= lastDraw_ && !done; ++drawNo) {
        // The range may reach beyond the stored draws; the test then ends with the last one.
        if (size_t(drawNo) > masks.size()) break;
        const draws::DrawMask& draw = masks[size_t(drawNo - 1)];
        // A draw with a number outside the game (or one twice) is as missing as an empty one.
        if (std::popcount(draw.Numbers) < mainNumbers) continue;
        if (drawNo == eraStart_) {
            SetWeekFromIndex(drawNo);
            // If the range starts exactly at the era start, the rules are already the newer ones
            // and no counts have to move.
            const bool before = core::state().NewRulesEra;
            core::SetRulesForDrawWeek(0);
            SetWinClassCount();
            // This copy shows whether GetWinClassRange has already moved the counts: if they
            // differ from it afterwards, moving them here would shift them twice.
            const auto booked = d.Run.ClassWinCounts;
            GetWinClassRange(classLast_, payoutBase_, classTop_, oldRules_, ruleFlag_);
            core::ApplyMinimumStake(c.GamePrice);
            // The wins booked under the older classes move to the newer ones, so the totals stay one
            // scale; once only (the tip check's row preparation moves them itself).
            if (!before && core::state().NewRulesEra && d.Run.ClassWinCounts == booked)
                draws::ShiftClassCounts(d.Run.ClassWinCounts);
        }
        core::state().TicketAboveThreshold = false;
        core::state().WeekHasWin = false;
        // The flags and class counts describe one draw only and are cleared before its games are
        // compared.
        d.LotteryKind = -1;
        d.WinClassCounts.fill(0);
        d.WeekClassWinCounts.fill(0);
        // Progress appears for the first tested draw and then at every 200th, and only there is a
        // stop by the person noticed. The check of printed covers a first draw that was skipped or
        // lies below 1.
        if (!core::state().TipCheckMode && (drawNo == firstDraw_ || drawNo % 200 == 0 || !printed)) {
            progress(drawNo, !printed);
            printed = true;
            shell::CheckUserAbort();
            if (!go()) break;
        }
        for (int gameNo = firstGame_; gameNo <= lastGame_; ++gameNo)
            if (!game(gameNo, draw, drawNo)) {
                done = true;
                break;
            }
        // The draw that ended the test is not booked.
        if (!done && wantWins_) book(drawNo);
    }
    end();
}

}  // namespace

// The caller has to set estimated before the call, since the run only ever changes it to -1.
void TestRowsHistorically(bool perGame, bool wantWins, bool noClasses, int16_t& estimated) {
    HistoricalTest(perGame, wantWins, noClasses, estimated).run();
}

// Mode -1 evaluates the ticket hypothetically over the run's weeks; any other mode evaluates the
// generated rows as a list. Both borrow the shared state: save it, set it up, run the analysis,
// restore it. A new setting made for the analysis needs a matching line in the restoring part.
void RunHistoricalWinCheck(int16_t mode) {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    draws::ServiceState& d = draws::serviceState();
    auto& gs = serviceState();
    auto& t = tickets::state();
    auto& y = systems::state();
    // This is a reference to the shared ticket week, not a copy, so its changed fields are saved
    // one by one below.
    TicketWeekRecord& buffer = gs.CurrentTicketWeek;

    const int16_t outputLine = sh.OutputLine, lineCount = c.LineCount, currentLine = sh.CurrentLine;
    const bool printer = core::state().PrinterRequested, multi = core::state().MultiTicketRun;
    const int16_t pass = d.Analysis.Pass;
    const QString head2 = core::state().HeadLines[2], title = core::state().CommandTitle;
    const int16_t id = core::state().CommandId;
    const int32_t weekIndex = gs.TicketWeekIndex;
    const int16_t factor = core::state().StakeFactor;
    const bool xplain = core::state().XplainShown;
    // Cleared for the analysis; every way out, including the early return, puts the saved value
    // back.
    core::state().XplainShown = false;

    // Mode -1 only.
    const int16_t games = c.GamesPerTicket;
    const bool newRules = core::state().NewRulesEra;
    const int16_t week = c.CurrentWeekNumber, year = c.CurrentWeekYear;
    const QString weekText = c.CurrentWeekText, weekDigits = c.CurrentWeekDigits,
                  yearDigits = c.CurrentYearDigits;
    const bool noTicket = t.NoTicketRecord;
    const int32_t first = sh.RunFirstIndex, last = sh.RunLastIndex;
    const bool extra1 = c.PlayExtraLottery1, extra2 = c.PlayExtraLottery2;
    const bool played1 = c.ExtraLottery1Played, played2 = c.ExtraLottery2Played;
    const QString head1 = core::state().HeadLines[1];
    const int16_t runWeeks = buffer.RunWeeks;
    const int16_t systemNumber = buffer.SystemNumber;
    const uint8_t factorMarker = buffer.StakeFactorMarker, bufferFactor = buffer.StakeFactor;
    shell::FormControls* form = core::state().OutputForm.get();
    const QString caption = form ? form->caption : QString();
    const std::array<int16_t, 15> filled = c.FilledGames;

    if (mode == -1) {
        // The ticket counts as a single week with stake factor 1, both in the buffer and in the
        // core state.
        buffer.RunWeeks = 1;
        buffer.StakeFactorMarker = 255;
        buffer.StakeFactor = 1;
        core::state().StakeFactor = 1;
        t.NoTicketRecord = false;
        core::state().PrinterRequested = false;
        core::state().HypotheticalEvaluation = true;
        c.FilledGames.fill(0);
        core::GetHypoWinTitle();
        core::state().HeadLines[1] = core::state().CommandTitle;
        c.LineCount = 1;
        shell::ResetHeadLine();
        d.Comparison.OutputNormalGames = y.NormalPlayFlag;
        d.Comparison.OutputSystemGames = y.SystemPlayFlag;
        buffer.SystemNumber = c.SystemNumber;
        core::state().AnalysisMode = true;
        core::state().CommandId = 4022;
        core::state().WinningGamesOnly = true;
        core::state().GenerateMode = false;
        shell::ResetOutputBoxes(core::state().LastOutputBoxIndex);
    } else {
        if (y.SystemPlayFlag) {
            // skip goes in as a variable because its value after the call is what decides whether
            // the analysis takes place.
            int16_t skip = c.SkipNextEvent ? -1 : 0, force = -1;
            systems::ChangeTicketSystem(skip, force);
            if (skip || !go()) {
                // Cancelled or skipped: the flags are reset so that the caller carries on. Apart
                // from XplainShown, this function has not yet changed any of the values it saved,
                // so nothing else needs restoring.
                c.ContinueFlag = -1;
                c.BreakFlag = 0;
                c.SkipNextEvent = false;
                core::state().XplainShown = xplain;
                return;
            }
            c.ExtraAnswer = -1;
        }
        core::state().CommandId = 4011;
        core::state().GeneratedListMode = true;
        gs.TicketWeekIndex = d.CurrentIndex;
    }

    draws::RunResultAnalysis();

    // A stop or cancel during the analysis ends only the analysis; the generation that called it
    // goes on.
    c.ContinueFlag = -1;
    c.AbortRequested = 0;
    c.BreakFlag = 0;
    core::state().GenerateMode = true;
    core::state().CommandId = id;
    core::state().CommandTitle = title;
    core::state().XplainShown = xplain;
    // Takes back what only mode -1 set up, including the current week in all its forms, the run
    // range and the caption.
    if (mode == -1) {
        core::state().RulesSwitched = false;
        c.RulesSwitchPending = false;
        c.GamesPerTicket = games;
        core::state().NewRulesEra = newRules;
        c.CurrentWeekNumber = week;
        c.CurrentWeekYear = year;
        c.CurrentWeekText = weekText;
        c.CurrentWeekDigits = weekDigits;
        c.CurrentYearDigits = yearDigits;
        t.NoTicketRecord = noTicket;
        sh.RunFirstIndex = first;
        sh.RunLastIndex = last;
        c.PlayExtraLottery1 = extra1;
        c.PlayExtraLottery2 = extra2;
        c.ExtraLottery1Played = played1;
        c.ExtraLottery2Played = played2;
        core::state().HeadLines[1] = head1;
        buffer.RunWeeks = runWeeks;
        if (form) form->caption = caption;
        core::state().TicketAboveThreshold = core::state().TicketHasWin = false;
        core::state().WinningGamesOnly = core::state().WinAnalysisMode = core::state().AnalysisMode =
            core::state().DrawEvaluationMode = false;
        core::state().HypotheticalEvaluation = false;
        t.NoTicketRecord = false;
        c.FilledGames = filled;
        shell::HideSecondPanel();
        buffer.SystemNumber = systemNumber;
    } else {
        core::state().GeneratedListMode = false;
        // Returns to the system of the play form after the list. The buffer's system number is
        // restored last, after both system calls.
        if (y.SystemPlayFlag) {
            c.ExtraAnswer = -1;
            systems::SetSpielformSystem();
            int16_t skip = 0, force = 0;
            systems::ChangeTicketSystem(skip, force);
            c.ExtraAnswer = 0;
            buffer.SystemNumber = systemNumber;
        }
    }
    // From here on the values are restored that both modes may have changed.
    buffer.StakeFactorMarker = factorMarker;
    buffer.StakeFactor = bufferFactor;
    core::state().StakeFactor = factor;
    shell::SetFunctionFlags();
    gs.TicketWeekIndex = weekIndex;
    core::state().MultiTicketRun = multi;
    sh.OutputLine = outputLine;
    c.LineCount = lineCount;
    sh.CurrentLine = currentLine;
    core::state().PrinterRequested = printer;
    d.Analysis.Pass = pass;
    core::state().ScreenOutput = true;
    core::state().HeadLines[2] = head2;
    core::state().TicketAboveThreshold = core::state().TicketHasWin = false;
    // These two are not saved but worked out again from the play flags.
    d.Comparison.OutputNormalGames = y.NormalPlayFlag;
    d.Comparison.OutputSystemGames = y.SystemPlayFlag;
    core::state().ShowWins = true;
    if (shell::MainView* view = shell::mainView()) view->SetBusyCursor(false);
}

}  // namespace numaris::generation
