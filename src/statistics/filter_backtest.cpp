/*
 * Runs a loop of dialog, preparation, week loop and output until the user cancels or breaks off.
 * For each week with a draw it generates tips under the current filters, compares them with that
 * draw and lets the wins add up in the draws state, from which the summary and the overview are
 * then printed. Control runs through shared flags: ContinueFlag is looked at after each step that
 * can stop the run, and the mode flags in the core and shell states tell the called services which
 * phase is on. Because so much shared state is changed, each way out after the first dialog has
 * opened goes through cleanup().
 */
#include "statistics/filter_backtest.h"

#include <algorithm>

#include "core/calendar.h"
#include "core/state.h"
#include "draws/caches.h"
#include "draws/evaluation_listings.h"
#include "draws/state.h"
#include "draws/ticket_comparison.h"
#include "draws/week_records.h"
#include "draws/win_totals.h"
#include "generation/historical_test.h"
#include "generation/progress_box.h"
#include "generation/state.h"
#include "generation/tip_generation.h"
#include "shell/command_frame.h"
#include "shell/headline.h"
#include "shell/option_tables.h"
#include "shell/output_device.h"
#include "shell/print_job.h"
#include "shell/progress_box.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "statistics/analysis_state.h"
#include "statistics/distribution.h"
#include "statistics/filter_reports.h"
#include "statistics/filter_settings.h"
#include "statistics/general_statistics.h"
#include "statistics/menu.h"
#include "statistics/rebuild.h"
#include "statistics/store.h"
#include "statistics/tip_filters.h"
#include "statistics/win_expectation.h"
#include "systems/state.h"
#include "systems/win_overview.h"

namespace numaris::statistics {

BackTestState& backTestState() {
    static BackTestState s;
    return s;
}

void resetBackTestState() {
    backTestState() = BackTestState{};
}

namespace {

// -1 is the "go on" value of ContinueFlag; anything else counts as a stop.
bool go() {
    return core::state().ContinueFlag == -1;
}

// Grows the list on demand, so an index beyond its end reads as 0. The reference holds only until
// the list grows again.
int16_t& option(int i) {
    auto& v = core::state().OptionValues;
    if (v.size() <= size_t(i)) v.resize(size_t(i) + 1, 0);
    return v[size_t(i)];
}

// The user's settings that a run overwrites. They are read once before the first dialog, so every
// run of the loop restores the same values.
struct Kept {
    bool TicketHeadVisible = true, PlayExtraLottery1 = false, PlayExtraLottery2 = false;
    QString TicketFolder;
};

// The end of every run, before the run dialog comes again or the command ends.
void cleanup(const Kept& kept) {
    // Ends the carrying of the pre-counts that is switched on just before the week loop. Runs that
    // stop earlier pass here too, without having switched it on.
    CarryPreCounts(false);
    core::State& c = core::state();
    shell::State& sh = shell::state();
    auto& g = generation::serviceState();
    FilterState& f = filterState();
    core::state().TicketHeadVisible = kept.TicketHeadVisible;
    c.PlayExtraLottery1 = kept.PlayExtraLottery1;
    c.PlayExtraLottery2 = kept.PlayExtraLottery2;
    c.TicketFolder = kept.TicketFolder;
    core::state().XplainShown = false;
    rebuildState().ProgressBar.Visible = false;
    generation::HideXPlainPanel(core::state().OutputForm.get());
    shell::RestoreStatusPanels();
    // ContinueFlag is left alone here: a cancel stays visible to the caller, and a path that goes
    // back to the dialog sets the flag itself.
    core::state().GenerateMode = core::state().HypotheticalEvaluation = core::state().AnalysisMode =
        sh.FilterTestMode = false;
    core::state().ListOutputMode = false;
    // Both choices hold for one run only and have to be made again in the next dialog.
    g.ShowFilterReport = g.RecalcPreferredWeekly = false;
    if (f.IntervalFilter && f.FilterFileValid) OpenIntervalFile(-1);
}

}  // namespace

// Returns only on a cancel or a break by the user. After a finished run, or one stopped during
// generation, the run dialog comes again.
void TestGenerationFilters() {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    draws::ServiceState& d = draws::serviceState();
    auto& g = generation::serviceState();
    FilterState& f = filterState();
    ServiceState& st = serviceState();
    AnalysisState& a = analysisState();
    BackTestState& bt = backTestState();
    // 1.
    core::state().QuickSelectShowsSystems = true;
    shell::PrepareEvaluation();
    if (!go()) return;
    Kept kept{core::state().TicketHeadVisible, c.PlayExtraLottery1, c.PlayExtraLottery2, c.TicketFolder};
    sh.SavedTicketFolder = c.TicketFolder;
    // The draw history is loaded only when it is not in memory yet; the runs after the first reuse
    // it.
    if (d.DrawHistoryString.isEmpty()) draws::LoadHisCache();
    for (;;) {
        // 2. The run dialog.
        core::state().StatisticsGroup = true;
        shell::SetFilterTestOptionTexts();
        // Options 0 to 2 start cleared in each round, so choices from the previous dialog do not
        // carry over.
        for (int i = 0; i <= 2; ++i) option(i) = 0;
        c.GamesPerTicket = c.DefaultTipCount;
        c.LineCount = 1;
        sh.FilterTestMode = true;
        core::state().HypotheticalEvaluation = true;
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
        // Set only around the dialog, like HypotheticalEvaluation above, and taken back before its
        // result is checked, so a cancel does not leave it on.
        g.RunsFieldIsGames = true;
        QString fromText, startWeekText, startYearText;
        int16_t startWeek = 0, startYear = 0;
        GetAnalysisRange(true, fromText, startWeekText, startYearText, startWeek, startYear);
        core::state().HypotheticalEvaluation = false;
        g.RunsFieldIsGames = false;
        if (!go()) return cleanup(kept);
        // The inner max keeps the upper bound at 1 or more, which std::clamp needs. With a maximum
        // of 12 an entry of 20 becomes 12 and an entry of 0 becomes 1.
        c.GamesPerTicket = std::clamp<int16_t>(c.GamesPerTicket, 1, std::max<int16_t>(c.MaxTipsPerTicket, 1));
        // 3. Preparation.
        st.WithZusatzzahl = f.FilterWithZusatzzahl;
        // Weekly preferred numbers need a second dialog for their own settings. It runs in
        // win-expectation mode with the week bounds set to the chosen period; modes and bounds are
        // put back before the answer is checked, so that cancel, repeat and go-on all find them
        // restored.
        if (g.RecalcPreferredWeekly) {
            core::state().PreferredCalcMode = core::state().WinExpectationMode = true;
            c.ControlsUpdating = true;
            const int32_t lower = g.WeekLowerBound, upper = g.WeekUpperBound;
            g.WeekLowerBound = sh.RunFirstIndex;
            g.WeekUpperBound = sh.RunLastIndex;
            const int32_t first = sh.RunFirstIndex, last = sh.RunLastIndex;
            InitWinExpectation();
            shell::SetStatisticsOptionTexts(false);
            sh.FilterTestMode = false;
            QString toText, word;
            bool repeat = false;
            AskAnalysisRange(false, fromText, toText, startWeekText, startYearText, startWeek, startYear,
                             repeat, word);
            bt.SavedDrawSize = draws::serviceState().DrawSize;
            core::state().PreferredCalcMode = core::state().WinExpectationMode = false;
            c.ControlsUpdating = false;
            g.WeekLowerBound = lower;
            g.WeekUpperBound = upper;
            // The period of the run stays the one of the run dialog.
            sh.RunFirstIndex = first;
            sh.RunLastIndex = last;
            sh.FilterTestMode = true;
            if (!go()) return cleanup(kept);
            // Repeat leads back to the run dialog, not to this second one.
            if (repeat) {
                cleanup(kept);
                continue;
            }
            bt.SavedWithZusatzzahl = st.WithZusatzzahl;
        }
        // Needed again after the branch above, now with the win-expectation mode off.
        InitWinExpectation();
        menuState().NoMultipleAnalysis = true;
        sh.FilterTestMode = true;
        a.PayoutHistoryLast = int32_t(d.PayoutHistory.size());
        generation::GetStakeEras(a.ClassChangeIndex, a.PriceChangeIndex, a.PriceAfterChange);
        // Shifts both indices from a count within the history to week numbers: index 1 becomes
        // HisFirstWeek, and with HisFirstWeek 10 index 5 becomes 14.
        a.ClassChangeIndex += d.HisFirstWeek - 1;
        a.PriceChangeIndex += d.HisFirstWeek - 1;
        d.AnalysedCount = 0;
        // The evaluation state: the extra lotteries take no part.
        c.PlayExtraLottery1 = c.PlayExtraLottery2 = false;
        c.ExtraLottery1Played = c.ExtraLottery2Played = false;
        core::state().AnalysisMode = true;
        core::state().RunLengthWeeks = 1;
        core::state().TicketHeadVisible = false;
        core::state().HypotheticalEvaluation = true;
        core::state().ShowWins = false;
        core::state().AllTicketsOption = false;
        core::SetRulesForDrawWeek(0);
        core::state().RulesSwitched = false;
        c.RulesSwitchPending = false;
        c.PrinterPageLastLine = int16_t(c.ListPageLength - 1);
        core::state().FirstTicketNumber = 1;
        core::state().PrintTicketCount = 1;
        // The week totals add up over the whole period, so they are cleared once here and not
        // inside the week loop.
        draws::ResetWeekWinTotals();
        d.WeekPayoutsPresent = d.WeekPayoutsMissing = false;
        d.HeadLineCount = 1;
        QString basis;
        draws::GetDataBasisText(basis, sh.RunFirstIndex, sh.RunLastIndex);
        core::state().HeadLines[1] = basis;
        core::state().XplainShown = true;
        shell::LayoutArrowBox();
        GetProgressBar();
        int32_t step = 0;
        bool show = false;
        InitProgressBar(step, show);
        core::state().StatisticsGroup = false;
        sh.SelectedHeading = 1;
        // The filter settings are loaded before the first week, since every week is generated with
        // them.
        LoadFilterSettings(false);
        sh.NewTableFlag = true;
        CarryPreCounts(true);
        // 4. The week loop.
        bool userBreak = false, generationBreak = false;
        int lastPercent = 0;
        bt.TestedWeeks = 0;
        core::state().WeekHasWin = false;
        // At least 1, as it is the divisor of the percentage. A period whose end lies before its
        // start runs no week at all.
        const int32_t weeks = std::max(1, sh.RunLastIndex - sh.RunFirstIndex + 1);
        for (int32_t week = sh.RunFirstIndex; week <= sh.RunLastIndex; ++week) {
            sh.LoopIndex = week;
            shell::CheckUserAbort();
            if (!go()) {
                userBreak = true;
                break;
            }
            // On while the week is loaded and its tips are made, off before payouts and
            // comparison. This keeps generating and evaluating apart.
            core::state().GenerateMode = true;
            QString weekText;
            LoadHistoryWeek(weekText, 0);
            d.RebuildingHeadLines = true;
            draws::SetReportHeader(0);
            d.RebuildingHeadLines = false;
            // A week without a draw generates nothing and is not counted in TestedWeeks; it only
            // moves the progress bar.
            if (core::state().DrawPresent) {
                int32_t corrections = 0;
                generation::GenerateTipRows(corrections, 0);
                // A stop during generation is kept apart from the other breaks: it leads back to
                // the run dialog, while those end the command.
                if (!go()) {
                    generationBreak = true;
                    break;
                }
                core::state().GenerateMode = false;
                int16_t valid = 0;
                draws::ReadWeekQuota(valid);
                if (valid) d.WeekPayoutsPresent = true;
                int32_t analysed = d.AnalysedCount;
                int16_t listPosition = 0, listFlag = 0;
                draws::CompareTickets(0, 0, 1, 0, 0, c.GamesPerTicket, QString(), analysed, listPosition,
                                      listFlag);
                // Missing payouts matter only when the ticket won something, so a week without
                // payouts and without a win leaves the flag clear.
                if (core::state().TicketHasWin && !valid) d.WeekPayoutsMissing = true;
                core::state().WeekHasWin = core::state().WeekHasWin || core::state().TicketHasWin;
                // Put back after the comparison, so the rest of the pass does not depend on what
                // the calls left in LoopIndex.
                sh.LoopIndex = week;
                d.AnalysedCount = analysed + 1;
                // Counted before the stop is checked, so a week whose comparison was broken off is
                // included.
                ++bt.TestedWeeks;
                if (!go()) {
                    userBreak = true;
                    break;
                }
            }
            core::state().GenerateMode = false;
            sh.NewTableFlag = false;
            // The product is formed in 64 bits so that a long period cannot overflow it. For weeks
            // 100 to 104 the third one gives 3 * 100 / 5 = 60. The bar is touched only when the
            // whole percentage rises.
            const int percent = std::min(100, int(int64_t(week - sh.RunFirstIndex + 1) * 100 / weeks));
            if (percent > lastPercent) {
                lastPercent = percent;
                rebuildState().ProgressBar.Value = percent;
            }
        }
        if (generationBreak) {
            cleanup(kept);
            // The stop has been dealt with by cleanup; the flag is set to go on and the dialog
            // opens again.
            c.ContinueFlag = -1;
            core::state().StatisticsGroup = true;
            continue;
        }
        // After a break by the user neither summary nor overview appears, even for the weeks
        // already evaluated.
        if (userBreak) return cleanup(kept);
        // 5. The end of the period: the interval table of the file again.
        menuState().NoMultipleAnalysis = false;
        LoadFilterFile();
        if (f.FilterFileValid && f.IntervalFilter) OpenIntervalFile(-1);
        core::state().KeepThirdDecimal = false;
        core::state().PayoutsPresent = d.WeekPayoutsPresent;
        draws::PrintAnalysisSummary(0, d.WeekClassWinCounts, d.WeekLottoWins, d.WeekMainGameStakes,
                                    d.WeekSpiel77Wins, d.WeekSpiel77Stakes, d.WeekSuper6Wins,
                                    d.WeekSuper6Stakes);
        d.OverviewTitle = core::state().CommandTitle;
        // The consolidated list on the printer, with a total line over several tickets; the job is
        // open only when a ticket was listed, and without one there is nothing to print.
        if (core::state().ListOutputMode && core::state().PrintJobOpen != 0) {
            const int16_t overviewLines = c.LineCount;
            // A total line is added only from two tickets on. Only as many class counts are copied
            // as both arrays hold; the rest stay 0.
            if (d.EvaluatedTicketCount >= 2) {
                std::array<int32_t, 12> counts{};
                for (size_t i = 0; i < counts.size() && i < d.WeekClassWinCounts.size(); ++i)
                    counts[i] = d.WeekClassWinCounts[i];
                systems::SetListParameters(0, 0, counts, d.WeekMainGameStakes, d.WeekLottoWins,
                                           d.WeekSpiel77Wins, d.WeekSuper6Wins);
                d.ListTicketText = QStringLiteral("Gesamt");
                int16_t flag = -1;
                draws::PrepareTicketTotals(c.PrinterPageLastLine, flag);
            }
            // Paired with RestoreOutputSettings below, after the print job has ended.
            systems::SaveOutputSettings(c.PrinterPageLastLine);
            bool done = false;
            systems::OutputSystemRows(c.PrinterPageLastLine, 0, done);
            shell::PrintLine(sh.OutputLine, 0, QString());
            core::state().ListOutputMode = false;
            // The active filters go below the list; the overview's lines wait meanwhile.
            std::vector<QString> overview;
            for (int i = 1; i <= overviewLines; ++i) overview.push_back(c.MessageLines[i]);
            ListActiveFilters();
            for (int i = 1; i <= overviewLines; ++i) c.MessageLines[i] = overview[size_t(i - 1)];
            c.LineCount = overviewLines;
            // The job ends only after the filters are listed, so they come out in the same job as
            // the list.
            shell::EndPrintJob(0);
            systems::RestoreOutputSettings();
            c.ContinueFlag = -1;
        }
        draws::ShowWinOverview(1, c.LineCount, 0);
        // Set to go on after each output, so a stop left by one does not reach the next step.
        c.ContinueFlag = -1;
        ListActiveFilters();
        c.ContinueFlag = -1;
        cleanup(kept);
    }
}

}  // namespace numaris::statistics
