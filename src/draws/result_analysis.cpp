/*
 * Runs the analysis and listing commands from first dialog to final overview, comparing tickets
 * with the draws of a period and adding up wins and stakes. RunResultAnalysis builds a Run, which
 * prepares the state, asks for period and options, then walks tickets, game forms, game types,
 * output passes and weeks in nested loops. Each week goes to a step function whose StepEnd decides
 * whether the week, the game type or the run is over. Nearly all data lives in shared service
 * states, and ContinueFlag carries a stop from any called function back to the loops. Hypothetical
 * runs can replace the week loop with a bit-mask count over the draw history in memory. Once the
 * ticket state has been saved, every way out leads through Run::end, which puts the borrowed
 * settings back.
 */
#include "draws/result_analysis.h"

#include <QDateTime>
#include <algorithm>
#include <bit>

#include "core/calendar.h"
#include "core/catalogue.h"
#include "core/catalogue_draws.h"
#include "core/game.h"
#include "core/game_menus.h"
#include "core/game_switch.h"
#include "core/listing_titles.h"
#include "core/messagebox.h"
#include "core/output_form.h"
#include "core/prices.h"
#include "core/slots.h"
#include "core/state.h"
#include "core/utilities.h"
#include "draws/compare_options.h"
#include "draws/draw_comparison.h"
#include "draws/draw_numbers.h"
#include "draws/evaluation_listings.h"
#include "draws/game_lists.h"
#include "draws/game_selection.h"
#include "draws/history_files.h"
#include "draws/history_lists.h"
#include "draws/output_paging.h"
#include "draws/payout_entry.h"
#include "draws/spiel77_form.h"
#include "draws/state.h"
#include "draws/sysg77_form.h"
#include "draws/ticket_comparison.h"
#include "draws/ticket_evaluation.h"
#include "draws/win_classes.h"
#include "draws/win_totals.h"
#include "generation/blank_slips.h"
#include "generation/state.h"
#include "generation/ticket_stake.h"
#include "generation/week_input.h"
#include "generation/week_records.h"
#include "platform/platform.h"
#include "runtime/currency.h"
#include "runtime/data_paths.h"
#include "runtime/format.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/command_frame.h"
#include "shell/function_flags.h"
#include "shell/headline.h"
#include "shell/navigation.h"
#include "shell/option_tables.h"
#include "shell/output_boxes.h"
#include "shell/output_device.h"
#include "shell/page_header.h"
#include "shell/paging.h"
#include "shell/print_job.h"
#include "shell/print_options.h"
#include "shell/progress_box.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "statistics/rebuild.h"
#include "statistics/store.h"
#include "systems/choose_system.h"
#include "systems/companions.h"
#include "systems/play_form.h"
#include "systems/state.h"
#include "systems/stored_week.h"
#include "systems/win_overview.h"
#include "tickets/records.h"
#include "tickets/state.h"
#include "tickets/ticket_records.h"
#include "tickets/tip_file.h"
#include "tickets/week_file.h"

namespace numaris::draws {
namespace {

// The called functions report a stop through ContinueFlag instead of a result, so this test
// follows nearly every call that can fail or be cancelled. Exactly -1 means go on; any other value
// counts as stopped.
bool go() {
    return core::state().ContinueFlag == -1;
}

void processEvents() {
    if (shell::MainView* v = shell::mainView()) v->ProcessEvents();
}

void setCaption(const QString& text) {
    if (shell::MainView* v = shell::mainView()) v->SetMainCaption(true, text);
}

// Seconds since midnight, not a running clock, and 0 without a platform clock. A difference of two
// readings can be negative: a start at 86390 and an end at 20 give -86370, which showOverview
// raises to 0.
double secondsNow() {
    const platform::Platform& p = platform::get();
    if (!p.clock) return 0;
    return p.clock->now().time().msecsSinceStartOfDay() / 1000.0;
}

// The range test keeps this true while a run moves its own CommandId from 4022 to 4023, as the
// dialogs do when no single wins are to be listed.
bool isAnalysis() {
    const int16_t id = core::state().CommandId;
    return core::state().AnalysisMode || (id >= 4021 && id <= 4025);
}

// "ww/yy" of a week index from the run's base.
QString periodText(int32_t index) {
    const core::State& c = core::state();
    QString yearText, weekText;
    core::WeekToYearWeek(index, c.IndexBaseYear, c.IndexBaseWeek, yearText, weekText);
    return core::shownWeekText(weekText, yearText);
}

// The progress bar's step and visibility for the run's state.
void startProgress(ResultAnalysisState& a) {
    int32_t step = 0;
    bool show = false;
    statistics::InitProgressBar(step, show);
    a.ProgressStep = step;
    a.ProgressShown = show;
}

// What the run saved at its start and puts back at its end.
struct Saved {
    bool GraphicViewFlag = false, GraphicDisplaySetting = false;
    bool PlayExtraLottery1 = false, PlayExtraLottery2 = false;
    int16_t GameForm = 0, GameType = 0;
    // Set once SaveTicketState has run. It tells run() whether end() is needed after a failed
    // start, and end() whether there is a ticket state to restore.
    bool TicketStateSaved = false;
};

// Holds one run. The references below alias the shared service states, so a change made here is
// seen at once by the step functions outside the class; only the saved settings and two flags
// belong to the object itself.
class Run {
  public:
    void run();

  private:
    // Go enters the loop nest, Restart shows the dialogs again because no output was chosen, and
    // End goes straight to the clean-up.
    enum class Flow { Go, Restart, End };

    // A false result has two meanings, told apart by saved_.TicketStateSaved: before the save
    // there is nothing to undo, after it run() must call end().
    bool start();
    void commandSetup(bool first);
    void analysisBounds(bool first);
    void setBounds(int32_t lower, int32_t upper);
    void formHeadLine(bool complete);
    Flow dialogs();
    bool loopNest();
    bool typeTurn();
    bool passes();
    bool passSetup();
    bool weekLoop(bool& endType);
    bool passSummary();
    void showOverview(bool nothingFound);
    bool consolidatedWinList();
    void end();
    // Returns false before it has counted anything when a condition does not fit, so weekLoop can
    // still take the week-by-week path.
    bool fastWinAnalysis();

    core::State& c = core::state();
    shell::State& sh = shell::state();
    ServiceState& d = serviceState();
    ResultAnalysisState& a = serviceState().Analysis;
    tickets::State& t = tickets::state();
    systems::State& y = systems::state();
    generation::ServiceState& g = generation::serviceState();
    Saved saved_;
    bool passShowWins_ = true;
    bool winNoticeShown_ = false;
};

// ---- start ----------------------------------------------------------------------------------------

bool Run::start() {
    // Step 1.
    sh.ScreenLineBuffer.assign(25, shell::ScreenLineRecord{});
    // OwnRun comes first because MultiTicketRun below and the data check of step 2 both depend on
    // it.
    a.OwnRun = core::state().OwnSystemListMode || core::state().OwnSystemAnalysisMode;
    // Must be read before step 3 replaces 4012 by 4011 and 4014 by 4013; afterwards the id no
    // longer tells a letter variant from the plain command.
    c.LetterOutput = core::state().CommandId == 4012 || core::state().CommandId == 4014;
    a.ExistingGamesMode = core::state().GeneratedListMode && c.ExtraAnswer != 0;
    core::state().MultiTicketRun = !a.OwnRun && c.ExtraAnswer == 0;
    // The graphic view is taken before the letter variants switch it off, so that it comes back.
    saved_.GraphicViewFlag = c.GraphicViewFlag;
    saved_.GraphicDisplaySetting = c.GraphicDisplaySetting;
    // The user's own choice of extra lotteries is kept here, before step 4 can switch the first
    // one off; end() writes these values back.
    saved_.PlayExtraLottery1 = c.PlayExtraLottery1;
    saved_.PlayExtraLottery2 = c.PlayExtraLottery2;
    saved_.GameForm = c.GameForm;
    saved_.GameType = c.GameType;
    // Step 2.
    if (a.OwnRun) {
        c.GamesPerTicket = c.MaxTipsPerTicket;
    } else {
        core::WarnNoData();
        if (!go()) return false;
    }
    // Step 3.
    if (c.LetterOutput) {
        c.GraphicViewFlag = false;
        core::state().CommandId = core::state().CommandId == 4012 ? 4011 : 4013;
        shell::SetFunctionFlags();
    }
    // Step 4.
    core::SaveTicketState();
    // From here on a failure has to pass through end(), as the ticket state is now held for
    // restoring.
    saved_.TicketStateSaved = true;
    c.PlayExtraLottery1 = c.PlayExtraLottery1 && y.SlipPrinterIsPrinter;
    c.RulesSwitchPending = false;
    // A first, wide answer: a multi-ticket run that is a non-hypothetical analysis, a list of
    // generated games or a standard list. The dialogs later narrow it to runs that really cover a
    // range of types, tickets or forms.
    core::state().CombinedTicketReport =
        core::state().MultiTicketRun &&
        ((core::state().AnalysisMode && !core::state().HypotheticalEvaluation) ||
         core::state().GeneratedListMode || core::state().StandardListMode);
    // Step 5.
    if (!core::state().HypotheticalEvaluation && !a.ExistingGamesMode) {
        c.GamesPerTicket = c.MaxTipsPerTicket;
        core::state().RunLengthWeeks = 1;
        if (core::state().GeneratedListMode || isAnalysis()) {
            // The last week of the tip file is loaded as the starting week. Whether a record was
            // found does not matter at this point, so found is not looked at.
            g.TicketWeekIndex = t.TipLastIndex;
            int16_t found = 0;
            generation::ReadWeekState(0, found);
        }
    }
    // Step 6.
    if (isAnalysis())
        c.LineCount = (c.DoubleDrawGame && (c.PlayExtraLottery1 || c.PlayExtraLottery2)) ? 4 : 3;
    else if (core::state().StandardListMode || core::state().DrawListMode)
        c.LineCount = 1;
    else
        c.LineCount = 2;
    core::state().FirstTicketNumber = 1;
    core::state().TicketCount = 1;
    core::state().PrintTicketCount = 1;
    // Taken after the printer condition above, so these hold what is effectively played.
    // Own-system runs later rebuild the Play flags from them.
    c.ExtraLottery1Played = c.PlayExtraLottery1;
    c.ExtraLottery2Played = c.PlayExtraLottery2;
    core::state().ListOutputMode = false;
    core::state().ArrowNavigation = !core::state().StandardListMode;
    core::state().HeadLines[2] = QString();
    // Step 7.
    if (!a.OwnRun) return true;
    // Folder and ticket number are kept because the totals at the end of an own-system analysis
    // are shown under the ticket the run started with; passSummary and consolidatedWinList put
    // them back.
    sh.SavedTicketFolder = c.TicketFolder;
    a.SavedTicketNumberText = c.TicketNumberText;
    if (core::state().OwnSystemListMode) {
        sh.ScrollMin = sh.ScrollMax = 1;
    }
    sh.PageStartCount = 1;
    systems::EvaluateTicketSystem();
    if (go()) {
        if (core::state().OwnSystemAnalysisMode) {
            core::state().CommandId = 4022;
            core::state().WinningGamesOnly = true;
            const QString title = core::state().CommandTitle;
            // The system headline is built from the title up to its first ", ": "Analyse, Reihe 3"
            // would give "Analyse". The full title returns right after the headline has been
            // copied, and a title without ", " is used whole.
            const qsizetype cut = title.indexOf(QStringLiteral(", "));
            if (cut >= 0) core::state().CommandTitle = title.left(cut);
            systems::BuildSystemHeadline(-1);
            a.SystemHeadLine = core::state().HeadLines[1];
            core::state().CommandTitle = title;
            // An own system adds each week into the run totals, so they have to start at zero
            // before the first week.
            ResetRunWinTotals();
            c.PlayExtraLottery1 = c.ExtraLottery1Played && y.SlipPrinterIsPrinter;
            c.PlayExtraLottery2 = c.ExtraLottery2Played;
        } else if (core::state().OwnSystemListMode) {
            shell::ShowPrintOptions();
            if (go()) {
                core::SetExtraGameStakes();
                systems::CloseSystemFiles();
            }
        }
        t.NoTicketRecord = false;
        g.CurrentTicketWeek.RunMarker = 0;
    }
    return go();
}

// ---- command set-up and period bounds -------------------------------------------------------------

void Run::setBounds(int32_t lower, int32_t upper) {
    // The bounds are the widest period on offer. dialogs() later compares the chosen weeks with
    // them to see whether the user narrowed the period.
    g.WeekLowerBound = lower;
    g.WeekUpperBound = upper;
}

// Picks the source of the period, then trims its end in a fixed order: draw history, newest
// entered week, base of the week file, and last the lower bound. All indexes count from
// IndexBaseYear, so that base must be set before any limit is converted. With first false, a
// combined report skips the trimming to the newest entered week.
void Run::analysisBounds(bool first) {
    const statistics::ServiceState& st = statistics::serviceState();
    int32_t lower = 0, upper = 0;
    QString listTitle = core::state().CommandTitle;
    a.DrawsFromHistory = false;
    const bool hypothetical = core::state().HypotheticalEvaluation;
    // 1. Hypothetical runs over the draw history.
    if (hypothetical && d.HisFileOpen) {
        c.IndexBaseYear = d.HisFirstYear;
        c.IndexBaseWeek = d.HisFirstWeek;
        const bool whole = st.StatisticsStartWeek == d.HisFirstWeek && st.RangeStartYear == d.HisFirstYear &&
                           st.StatisticsEndWeek == d.HisLastWeek && st.RangeEndYear == d.HisLastYear;
        // Start year 0 means that no statistics range was set, and then the whole history is used,
        // just as when the range equals it.
        if (whole || st.RangeStartYear == 0) {
            lower = d.HisFirstIndex;
            upper = d.HisLastIndex;
        } else {
            lower = core::GetAbsWeek(st.RangeStartYear, c.IndexBaseYear, st.StatisticsStartWeek);
            upper = core::GetAbsWeek(st.RangeEndYear, c.IndexBaseYear, st.StatisticsEndWeek);
            // lower is clamped first and then serves as the floor for upper, so the period cannot
            // turn round. With a history of 10 to 50, a range of 5 to 60 becomes 10 to 50, and 60
            // to 70 becomes the single week 50.
            lower = std::clamp(lower, d.HisFirstIndex, d.HisLastIndex);
            upper = std::clamp(upper, lower, d.HisLastIndex);
        }
        a.DrawsFromHistory = true;
        listTitle = QStringLiteral("Tipp-Zahlenvergleich");
        d.EvaluatedTicketCount = 0;
    } else {
        // 2. The ticket's tips, or the week file's range.
        const bool tipsBeforeWeekFile =
            core::GetAbsWeek(t.TipBaseYear, t.WeekFileBaseYear, t.TipBaseWeek) < t.WeekFileBaseWeek;
        // The week file supplies the range in three cases: a hypothetical run without an open
        // history, tips that begin before the week file while no history is open but the base week
        // is valid, and a multi-ticket run without a valid tip range. Otherwise the tips decide.
        const bool weekFile = hypothetical ||
                              (tipsBeforeWeekFile && !d.HisFileOpen && c.TicketBaseWeekValid) ||
                              (core::state().MultiTicketRun && !c.TipRangeValid);
        if (weekFile) {
            c.IndexBaseYear = t.WeekFileBaseYear;
            c.IndexBaseWeek = t.WeekFileBaseWeek;
            lower = t.Fbeg1;
            upper = t.Fend1;
        } else {
            c.IndexBaseYear = t.TipBaseYear;
            c.IndexBaseWeek = t.TipBaseWeek;
            lower = t.TipFirstIndex;
            upper = t.TipLastIndex;
        }
    }
    // 3. Not beyond the draw history's last week.
    if (!c.GluecksspiraleGame && d.HisFileOpen) {
        // The last history week is converted to the base in use before the comparison, since the
        // history may count from another year.
        const int32_t last = core::GetAbsWeek(d.HisLastYear, c.IndexBaseYear, d.HisLastWeek);
        // A permanent ticket is stretched or cut to the last draw, other tickets are only cut.
        // With last at 40, an upper of 30 becomes 40 for a permanent ticket and stays 30
        // otherwise; an upper of 45 becomes 40 for both. The next line keeps the result from
        // falling below the base week.
        upper = core::state().PermanentTicket ? last : std::min(upper, last);
        upper = std::max<int32_t>(upper, c.IndexBaseWeek);
    }
    // 4. Not beyond the newest week entered in the week file; a permanent ticket reaches it.
    if (!hypothetical && c.TipRangeValid && (first || !core::state().CombinedTicketReport)) {
        const int32_t newest = core::GetAbsWeek(t.LastOwnYear, c.IndexBaseYear, t.LastOwnWeek);
        const int32_t tipsLast = core::GetAbsWeek(t.TipBaseYear, c.IndexBaseYear, 0) + t.TipLastIndex;
        // LastOwnYear 0 means no week has been entered, so nothing is trimmed. With tips up to
        // 130, a newest week of 120 shortens the period to 120, while 140 lengthens it for a
        // permanent ticket only.
        if (t.LastOwnYear > 0 && (newest < tipsLast || (core::state().PermanentTicket && newest > tipsLast)))
            upper = newest;
        const int32_t weekFileBase =
            core::GetAbsWeek(t.WeekFileBaseYear, c.IndexBaseYear, t.WeekFileBaseWeek);
        upper = std::max(upper, weekFileBase);
    }
    // A period that ended up reversed becomes one single week, so the loops and the dialog get a
    // valid range.
    if (upper < lower) upper = lower;
    setBounds(lower, upper);
    // 5. The period and head line 1.
    sh.RunFirstIndex = lower;
    sh.RunLastIndex = upper;
    c.PeriodFromText = periodText(lower);
    c.PeriodToText = periodText(upper);
    a.ListTitle = listTitle;
    formHeadLine(false);
    core::state().PermanentTicket = false;
    if (core::state().MultiTicketRun) formHeadLine(true);
}

// Head line 1: title + " von Woche " + from (own runs " von "); complete: + " bis Woche " + to, printed
// in multi-ticket runs.
void Run::formHeadLine(bool complete) {
    const QString title = a.OwnRun ? core::state().CommandTitle : a.ListTitle;
    QString line =
        title + (a.OwnRun ? QStringLiteral(" von ") : QStringLiteral(" von Woche ")) + c.PeriodFromText;
    if (complete) {
        QString to = c.PeriodToText;
        if (core::state().MultiTicketRun && core::state().PermanentTicket) to = QStringLiteral("**/**");
        line += (a.OwnRun ? QStringLiteral(" bis ") : QStringLiteral(" bis Woche ")) + to;
    }
    core::state().HeadLines[1] = line;
    if (complete && core::state().MultiTicketRun) shell::PrintHeadLines(1, 1);
}

// Called once before the dialogs and, in combined reports, again for each game type from typeTurn.
// It overwrites the run's week range, so anything the user narrowed has to be applied after it.
void Run::commandSetup(bool first) {
    sh.LinesPerEntry = 2;
    sh.PageLineCount = 1;
    statistics::GetProgressBar();
    if (isAnalysis()) {
        sh.LinesPerEntry = 1;
        sh.PageStartCount = 1;
        sh.HeadingCount = 1;
        // The heading table is used from index 1, hence two entries for one heading.
        sh.HeadingLines.assign(2, 0);
        sh.HeadingLines[1] = 1;
        if (sh.ScreenLineBuffer.size() < 2) sh.ScreenLineBuffer.resize(2);
        sh.ScreenLineBuffer[1].Box = 1000;
        systems::SetSpielformSystem();
        core::state().DrawEvaluationMode = true;
        analysisBounds(first);
    } else if (core::state().GameListMode) {
        SetupGameList();
    } else if (core::state().HistoryListMode) {
        SetupHistoryList();
    }
    a.FirstSetupDone = true;
}

// ---- dialogs --------------------------------------------------------------------------------------

Run::Flow Run::dialogs() {
    // 1.
    core::state().ShowWins = true;
    // The defaults are set on each entry, so a Restart begins again with screen output on and the
    // printer off.
    core::state().ScreenOutput = true;
    core::state().PrinterRequested = false;
    if (core::state().HypotheticalEvaluation)
        core::state().CommandTitle = QStringLiteral("Hypothetische Gewinnermittlung");
    // Step 4 overwrites the flag, while TypeRangeWinAnalysis still needs the value from before.
    const bool rangeBefore = core::state().CombinedTicketReport;
    // 2. The ticket run's games of one week.
    if (a.ExistingGamesMode) {
        shell::ShowPrintOptions();
        sh.RunFirstIndex = g.TicketWeekIndex;
        // The last week is counted in: index 100 with a run length of 3 gives 102. A length of 0
        // is treated as 1, which keeps the range from being empty.
        sh.RunLastIndex = g.TicketWeekIndex + std::max<int16_t>(core::state().RunLengthWeeks, 1) - 1;
        core::state().MultiTicketRun = false;
        c.GraphicDisplaySetting = c.GraphicViewFlag;
        return go() ? Flow::Go : Flow::End;
    }
    // 3. The week dialog, or the stored period of a repeated selection analysis.
    if (a.ReuseAnalysisSettings) {
        // A repeated selection analysis skips the week dialog. The period comes from the run in
        // which it was last chosen and survives between runs because run() carries the Stored
        // fields over.
        c.PeriodFromText = a.StoredPeriodFromText;
        c.PeriodToText = a.StoredPeriodToText;
        setBounds(a.StoredLowerBound, a.StoredUpperBound);
        sh.RunFirstIndex = a.StoredFirstIndex;
        sh.RunLastIndex = a.StoredLastIndex;
    } else {
        // The dialog shows the scope and output options of this command, with their defaults.
        int16_t entries = 0;
        shell::SetScopeOptionTexts(false, entries);
        generation::SetupWeekInput(rt::flag(!core::state().StandardListMode));
        if (!go()) return Flow::End;
        // Kept for the next run of the same selection. The values are reused only after step 14
        // has also stored the threshold and set ReuseAnalysisSettings.
        if (sh.SelectionAnalysis) {
            a.StoredPeriodFromText = c.PeriodFromText;
            a.StoredPeriodToText = c.PeriodToText;
            a.StoredLowerBound = g.WeekLowerBound;
            a.StoredUpperBound = g.WeekUpperBound;
            a.StoredFirstIndex = sh.RunFirstIndex;
            a.StoredLastIndex = sh.RunLastIndex;
        }
    }
    // 4.
    core::state().CombinedTicketReport =
        rangeBefore &&
        (core::state().GameTypeRangeRun || core::state().TicketRangeRun || core::state().GameFormRangeRun);
    a.TypeRangeWinAnalysis = rangeBefore && core::state().GameTypeRangeRun && core::state().WinAnalysisMode;
    // 5.
    if (core::state().HistoryListMode && core::state().PrinterRequested &&
        ((core::state().DrawListMode && c.DrawHistoryAvailable) ||
         (core::state().QuotaListMode && c.PayoutHistoryAvailable))) {
        CheckOutputPort();
        if (!go()) return Flow::End;
    }
    // 6.
    if (core::state().HypotheticalEvaluation) {
        core::state().PrinterRequested = false;
        core::GetHypoWinTitle();
        // An own system is evaluated up to game type 3 at most; a lower limit already set stays.
        if (core::state().OwnSystemAnalysisMode)
            core::state().RunLastGameType = std::min<int16_t>(core::state().RunLastGameType, 3);
    }
    // 7.
    if (!go()) return Flow::End;
    // 8.
    if (!core::state().HypotheticalEvaluation) {
        int16_t chosen = 0;
        core::WarnNoOutputOption(rt::flag(core::state().ListOutputMode), chosen);
        // Nothing was chosen for output, so run() resets ContinueFlag and opens the dialogs again
        // instead of ending.
        if (!chosen) return Flow::Restart;
    }
    // 9.
    a.PeriodNarrowed = core::state().MultiTicketRun &&
                       (sh.RunFirstIndex > g.WeekLowerBound || sh.RunLastIndex < g.WeekUpperBound);
    // Stored as absolute weeks, counted from year 0, because each game type may have a tip file
    // with its own base year. typeTurn converts them back to the type's base.
    a.PeriodFirstIndex = core::GetAbsWeek(c.IndexBaseYear, 0, 0) + sh.RunFirstIndex;
    a.PeriodLastIndex = core::GetAbsWeek(c.IndexBaseYear, 0, 0) + sh.RunLastIndex;
    // 10. The period texts from the chosen weeks, with the year as stored ("10/126").
    if (!a.ExistingGamesMode) {
        c.PeriodFromText = periodText(sh.RunFirstIndex);
        c.PeriodToText = periodText(sh.RunLastIndex);
    }
    if (!core::state().StandardListMode) formHeadLine(false);
    // 11.
    if (core::state().HypotheticalEvaluation) {
        if (core::state().OwnSystemAnalysisMode) {
            c.PlayExtraLottery1 = c.ExtraLottery1Played && y.SlipPrinterIsPrinter;
            c.PlayExtraLottery2 = c.ExtraLottery2Played;
        } else if (c.PlayExtraLottery1 || c.PlayExtraLottery2) {
            int16_t startWeek = 0, startYear = 0;
            // A run that ends before the start week of the extra lotteries cannot contain them, so
            // both are switched off without asking. If the start text cannot be read, the form is
            // shown, and a lottery then stays on only with a factor of at least 1.
            const bool known = core::parseTypedWeek(t.ExtraGameStartText.trimmed(), startWeek, startYear);
            const int32_t extraStart = core::GetAbsWeek(startYear, d.HisFirstYear, startWeek);
            const int32_t runEnd = core::GetAbsWeek(c.IndexBaseYear, d.HisFirstYear, 0) + sh.RunLastIndex;
            if (known && runEnd < extraStart) {
                c.PlayExtraLottery1 = c.PlayExtraLottery2 = false;
            } else {
                ShowSpiel77Form();
                if (!go()) return Flow::End;
                c.PlayExtraLottery1 = c.PlayExtraLottery1 && g.CurrentTicketWeek.Factor1 >= 1;
                c.PlayExtraLottery2 = c.PlayExtraLottery2 && g.CurrentTicketWeek.Factor2 >= 1;
            }
            c.ExtraLottery1Played = c.PlayExtraLottery1;
            c.ExtraLottery2Played = c.PlayExtraLottery2;
        }
    }
    // 12.
    if (!core::state().CombinedTicketReport && !core::state().StandardListMode) {
        // For a plain report the flag gets a new meaning: an own run is "multi" with more than one
        // slip, any other run with more than one week. The head line built below gets its end week
        // only then.
        core::state().MultiTicketRun = a.OwnRun ? core::state().TicketCount > core::state().FirstTicketNumber
                                                : sh.RunLastIndex > sh.RunFirstIndex;
    }
    // 13.
    a.ExtraFlags = rt::flag(c.PlayExtraLottery1 || c.PlayExtraLottery2);
    if (!core::state().StandardListMode) formHeadLine(core::state().MultiTicketRun);
    // 14.
    if (isAnalysis()) {
        // The last week's draw and rules are put in place before the compare dialog opens, so its
        // options are offered under the rules valid at the end of the period.
        core::SetCurrentDrawWeek(sh.RunLastIndex);
        core::SetRulesForDrawWeek(0);
        if (!c.GluecksspiraleGame || core::state().CombinedTicketReport) {
            if (a.ReuseAnalysisSettings && sh.SelectionAnalysis) {
                core::state().CompareThreshold = a.StoredThreshold;
            } else {
                shell::PrintHeadLines(1, 1);
                ShowCompareOptions();
                if (!go()) return Flow::End;
                if (!core::state().HypotheticalEvaluation) {
                    int16_t chosen = 0;
                    core::WarnNoOutputOption(rt::flag(core::state().ListOutputMode), chosen);
                    if (!chosen) return Flow::Restart;
                }
                if (sh.SelectionAnalysis) {
                    a.StoredThreshold = core::state().CompareThreshold;
                    a.ReuseAnalysisSettings = true;
                }
            }
            if (!core::state().ShowWins) {
                // Without single wins to list, the command turns into the pure win analysis, which
                // shows totals only. 4023 is still within the range that isAnalysis accepts.
                core::state().CommandId = 4023;
                core::state().WinAnalysisMode = true;
            }
        }
    }
    // 15.
    if (core::state().MultiTicketRun) {
        d.Comparison.OutputNormalGames = y.NormalPlayFlag || core::state().GameTypeRangeRun;
        d.Comparison.OutputSystemGames = y.SystemPlayFlag || core::state().GameTypeRangeRun;
    }
    // 16.
    if (core::state().HypotheticalEvaluation) {
        sh.ListLineChosen = false;
        sh.SelectedHeading = 1;
        if (isAnalysis()) {
            if (!core::state().ScreenOutput) core::state().ShowWins = false;
            // A threshold above the numbers per game, such as 7 in a game of 6, can be reached by
            // no row. The list would stay empty, so the run becomes a pure win analysis.
            if (!core::state().ShowWins || core::state().CompareThreshold > c.NumbersPerGame) {
                core::state().CommandId = 4023;
                core::state().WinAnalysisMode = true;
                core::state().XplainShown = true;
            }
        }
        core::SetCurrentDrawWeek(sh.RunLastIndex);
        // The time starts after the dialogs, so waiting for the user is not counted in the
        // duration shown with the overview.
        a.StartSeconds = secondsNow();
    }
    // 17.
    if (core::state().WinAnalysisMode) {
        startProgress(a);
    }
    return Flow::Go;
}

// ---- loop nest ------------------------------------------------------------------------------------

// false: the run ends.
bool Run::loopNest() {
    // Lets end() tell a run that found no data from one that stopped before it searched; only the
    // first gets the "Keine Daten" message.
    a.LoopReached = true;
    // The summaries overwrite LineCount, so the value from the dialogs is kept here and put back
    // for each game type.
    a.DialogLineCount = c.LineCount;
    const bool ticketRange = core::state().TicketRangeRun || core::state().GameFormRangeRun;
    // An empty or non-numeric ticket text gives 0 and is raised to 1, the lowest ticket number.
    const int32_t current = std::max<int32_t>(1, rt::Val(c.TicketNumberText));
    const int32_t firstTicket = ticketRange ? core::state().RunFirstTicket : current;
    const int32_t lastTicket = ticketRange ? core::state().RunLastTicket : current;
    for (int32_t ticket = firstTicket; ticket <= lastTicket; ++ticket) {
        processEvents();
        d.ListedTicketCount = 0;
        if (ticketRange) {
            core::SwitchToTicket(-ticket);
            // A number without a valid ticket record is passed over. ContinueFlag has to return to
            // -1, or the failed switch would look like a cancelled run to the next ticket.
            if (!go() || !t.RecordValid) {
                c.ContinueFlag = -1;
                continue;
            }
        }
        a.NextTicketLine = c.PrinterPageLastLine + 1;
        // SomethingListed is cleared for each ticket, because SaveTicketCountry needs the result
        // of this ticket alone. The earlier result is merged in again after that call.
        const bool processedBefore = a.SomethingListed;
        a.SomethingListed = false;
        const int16_t firstForm =
            core::state().GameFormRangeRun ? core::state().RunFirstGameForm : c.GameForm;
        const int16_t lastForm = core::state().GameFormRangeRun ? core::state().RunLastGameForm : c.GameForm;
        for (int16_t form = firstForm; form <= lastForm; ++form) {
            processEvents();
            core::state().PageNumberBase = 0;
            sh.PageNumber = 0;
            if (core::state().GameFormRangeRun) {
                core::SelectGameForm(form, std::max<int16_t>(core::state().RunFirstGameType, 1));
                if (c.ReopenParFile || c.ReopenTipFile) {
                    const QString name = core::GetDataFileName(QStringLiteral("PAR"));
                    // Checked before OpenParFile, so an evaluation passes over a game form that
                    // has no PAR file.
                    if (core::state().DrawEvaluationMode && rt::existingDataFile(name).isEmpty()) continue;
                    tickets::OpenParFile();
                    tickets::InitParFile(-1);
                    if (!c.TicketBaseWeekValid) continue;
                    // The history belongs to the game form, so it is opened again after a change
                    // of form; Glücksspirale runs go without it.
                    if (!c.GluecksspiraleGame) OpenHistoryFiles(-1);
                }
            }
            const bool spiral = c.GluecksspiraleGame;
            const bool typeRange = core::state().CombinedTicketReport && core::state().GameTypeRangeRun &&
                                   core::state().RunFirstGameType > 0;
            // Glücksspirale has a single type, and without a type range only the current one is
            // taken; in both cases the loop runs once.
            const int16_t firstType = spiral ? c.GluecksspiraleTypeIndex
                                             : (typeRange ? core::state().RunFirstGameType : c.GameType);
            const int16_t lastType =
                spiral ? c.GluecksspiraleTypeIndex : (typeRange ? core::state().RunLastGameType : c.GameType);
            for (int16_t type = firstType; type <= lastType; ++type) {
                processEvents();
                c.LineCount = a.DialogLineCount;
                if (typeRange) {
                    // The type's own tables and row width: a normal week is not read as a system's.
                    c.GameType = type;
                    systems::SetSpielformSystem();
                } else {
                    systems::SetSpielformFlags(false);
                }
                if (!typeTurn()) return false;
                // A type may leave the flag at stop although the run goes on, so it is reset
                // before the next one.
                c.ContinueFlag = -1;
                if ((a.TypeRangeWinAnalysis && sh.PrinterOutput) ||
                    (core::state().StandardListMode && core::state().MultiTicketRun))
                    EndStandardListPage();
            }
        }
        if (c.TicketStateMode) SaveTicketCountry(a.SomethingListed, ticket);
        a.SomethingListed = a.SomethingListed || processedBefore;
    }
    return true;
}

// One game type of the current ticket and game form: its file, its period, its passes. false: the run
// ends.
bool Run::typeTurn() {
    // Only a combined report changes files here; a plain report works on the file already open.
    // Returning true from within this block just passes over the type, for example when its file
    // is missing or holds no valid range.
    if (core::state().CombinedTicketReport) {
        core::BuildGameTitle();
        if (core::state().StandardListMode) {
            if (!OpenStandardGameFile()) return true;
        } else {
            // The file of this type: the path still names the type before.
            t.TipFilePath = tickets::GetTicketFilePath(c.TicketFolder);
            tickets::OpenTipFile(c.TicketFolder, 0);
            if (!c.TipRangeValid) return true;  // no data of this type
        }
        // The title is built as if no system were played, and the flag is put back at once because
        // the comparison depends on it.
        const bool systemPlay = y.SystemPlayFlag;
        y.SystemPlayFlag = false;
        core::UpdateCommandTitle(-1);
        y.SystemPlayFlag = systemPlay;
        t.NoTicketRecord = false;
        if (!a.PeriodNarrowed) {
            commandSetup(false);
        } else {
            const int32_t base = core::GetAbsWeek(t.TipBaseYear, 0, 0);
            const int32_t tipsFirst = base + t.TipBaseWeek, tipsLast = base + t.TipLastIndex;
            // No week in common with the chosen period: the type is passed over before its set-up
            // changes anything.
            if (a.PeriodFirstIndex > tipsLast || a.PeriodLastIndex < tipsFirst) return true;
            commandSetup(false);
            // The base is read after commandSetup, which may have moved IndexBaseYear. The range
            // is the overlap of choice and tips: a choice of 6320 to 6340 and tips of 6330 to 6350
            // give 6330 to 6340, each less this base.
            const int32_t runBase = core::GetAbsWeek(c.IndexBaseYear, 0, 0);
            sh.RunFirstIndex = std::max(a.PeriodFirstIndex, tipsFirst) - runBase;
            sh.RunLastIndex = std::min(a.PeriodLastIndex, tipsLast) - runBase;
        }
    }
    return passes();
}

// The output passes of one game type. false: the run ends.
bool Run::passes() {
    d.AnalysedCount = 0;
    shell::LayoutHeadLine();
    if (core::state().WinAnalysisMode) {
        core::SetWinAnalysisText();
        if (core::state().HypotheticalEvaluation)
            c.MessageLines[1] =
                QStringLiteral("Die ") + core::state().CommandTitle + QStringLiteral(" wird berechnet.");
        const auto& bar = statistics::rebuildState().ProgressBar;
        const int32_t formTop = core::state().OutputForm ? core::state().OutputForm->top : 0;
        // The notice is placed 600 units below the progress bar: a form top of 1000, a bar top of
        // 2000 and a height of 300 give 3900. The sum is formed in 32 bits and capped at 32000, so
        // it fits the 16-bit argument.
        core::ShowMessage(
            static_cast<int16_t>(std::min<int32_t>(32000, formTop + bar.Top + bar.Height + 600)), 1,
            QStringLiteral("HINWEIS"), -1, 3, 0);
        a.WinNoticeShown = true;
    }
    if (core::state().HistoryListMode) BeginHistoryListPasses();
    int16_t pass = 0, reset = -1;
    a.FirstPassOfType = true;
    // The loop body does not advance pass itself; it relies on the list output calls that are
    // handed pass. A game type that ends early leaves through the break instead.
    while (pass < 2) {
        d.HeadLineCount = core::state().ListOutputMode ? int16_t(1) : c.LineCount;
        shell::BeginListOutput(pass, reset);
        // A pass that cannot start ends the run, the list of generated games included.
        if (!go()) return false;
        a.Pass = pass;
        if (a.FirstPassOfType) {
            a.RunMainGameStakes = rt::Currency{};
            g.Generation.TicketTotalStake = rt::Currency{};
            if (core::state().CombinedTicketReport && isAnalysis()) ResetRunWinTotals();
        }
        // The totals start anew for each pass, otherwise a printer pass after a screen pass would
        // count the same wins twice.
        ResetWeekWinTotals();
        if (!passSetup()) return false;
        bool endType = false;
        if (!weekLoop(endType)) return false;
        if (a.WinNoticeShown) {
            core::CloseMessage();
            a.WinNoticeShown = false;
        }
        // A type that ended early gets no summary, but its list output is still finished below.
        if (!endType && !passSummary()) return false;
        shell::FinishListOutput(pass, 0);
        a.FirstPassOfType = false;
        if (endType) break;
    }
    return true;
}

bool Run::passSetup() {
    // ControlsUpdating is set for the whole set-up and cleared at its end; there is no return in
    // between, so it cannot stay set.
    c.ControlsUpdating = true;
    // passSummary needs the setting as it was when the pass began, before the weeks ran.
    passShowWins_ = core::state().ShowWins;
    if (core::state().HistoryListMode || (core::state().GeneratedListMode && sh.PrinterOutput)) {
        c.TitleLine = core::gameMenus().GameTitle;
        if (!sh.PrinterOutput) setCaption(c.TitleLine);
    }
    sh.NewTableFlag = true;
    sh.FirstPagePending = true;
    a.SliderJumped = false;
    a.ListFlag = 0;
    sh.ScrollJumpMode = false;
    int16_t drawNo = 0, draws = 1;
    GetDrawCount(drawNo, draws);
    c.CurrentDrawNo = drawNo;
    if (core::state().ShowWins && ((core::state().HistoryListMode && c.HighResolutionLists) ||
                                   (!core::state().HistoryListMode && !core::state().WinAnalysisMode))) {
        // The cap is applied before the wide output is set, so that a page holds no more rows than
        // one ticket can have.
        c.GamesPerTicket = std::min(c.GamesPerTicket, c.MaxTipsPerTicket);
        shell::SetWideOutput(1);
    }
    if (core::state().OwnSystemAnalysisMode && !core::state().ShowWins) {
        core::state().XplainShown = true;
        shell::LayoutArrowBox();
    }
    int16_t extra = a.ExtraFlags;
    if (!sh.PrinterOutput) {
        if (core::state().HistoryListMode)
            BeginHistoryListPass();
        else
            SetOutputPaging(extra);
    } else if (isAnalysis()) {
        int16_t count = c.LineCount;
        SetCompactHeadLines(count);
        shell::PrintHeadLines(1, c.LineCount);
        if (core::state().CommandId == 4022 && core::state().MultiTicketRun) {
            startProgress(a);
        }
    } else if (core::state().OwnSystemListMode) {
        c.LineCount = 2;
    }
    if (core::state().WinAnalysisMode) {
        startProgress(a);
    }
    if (core::state().CommandId == 4022 && core::state().ShowWins) shell::LayoutArrowBox();
    c.ControlsUpdating = false;
    return go();
}

// The weeks of the period. false: the run ends; endType: the game type ends.
bool Run::weekLoop(bool& endType) {
    endType = false;
    a.PrinterSkippedWeeks = false;
    // With the fast path the whole period is counted in one call and the loop below is not
    // entered. go() then reports whether the user cancelled during the count.
    if (core::state().WinAnalysisMode && a.MaskEvaluation && fastWinAnalysis()) return go();
    // The loop variable is shared state, because the week steps read the current week from it to
    // find records and to fill the page table.
    for (sh.LoopIndex = sh.RunFirstIndex; sh.LoopIndex <= sh.RunLastIndex; ++sh.LoopIndex) {
        shell::CheckUserAbort();
        if (!go()) return false;
        if (!core::state().OwnSystemListMode) {
            // Taken from the setting again for each week, so a graphic view switched off within
            // one week does not carry over to the next.
            c.GraphicViewFlag = c.GraphicDisplaySetting;
            if (!core::state().StandardListMode && !a.ExistingGamesMode) {
                // Draw and rules follow the week, since the extra lotteries and the Superzahl may
                // change within the period. Standard lists and lists of existing games keep the
                // week already set.
                core::SetCurrentDrawWeek(sh.LoopIndex);
                core::SetRulesForDrawWeek(0);
                a.ExtraFlags =
                    rt::flag(c.PlayExtraLottery1 || c.PlayExtraLottery2 || core::state().SuperzahlActive);
            }
        }
        core::state().KeepThirdDecimal = false;
        StepEnd step = StepEnd::NextWeek;
        if (isAnalysis())
            step = AnalysisWeekStep();
        else if (core::state().GameListMode)
            step = GameListWeekStep();
        else if (core::state().HistoryListMode)
            step = HistoryListWeekStep();
        sh.NewTableFlag = false;
        c.SkipNextEvent = false;
        c.RulesSwitchPending = false;
        // From here the StepEnd alone decides. A stop flag left by a step is cleared, and EndRun
        // sets it to 0 again so that end() sees a cancelled run.
        c.ContinueFlag = -1;
        if (step == StepEnd::EndRun) {
            c.ContinueFlag = 0;
            return false;
        }
        if (step == StepEnd::EndGameType) {
            endType = true;
            return true;
        }
        // In this printer pass the first week has already taken over the screen pass's result, so
        // the others need no visit.
        if (a.PrinterSkippedWeeks) break;
    }
    return true;
}

// ---- pass summary ---------------------------------------------------------------------------------

bool Run::passSummary() {
    // 1.
    if (d.AnalysedCount == 0) t.NoTicketRecord = true;
    // For a list of existing games this is the regular end. ContinueFlag is still -1, so end()
    // does not treat the run as cancelled although false is returned.
    if (!go() || a.ExistingGamesMode) return false;
    if (a.WinNoticeShown) {
        core::CloseMessage();
        a.WinNoticeShown = false;
    }
    // 2.
    if (core::state().GeneratedListMode) EndGameListPass();
    // 3.
    if (!core::state().CombinedTicketReport) {
        c.LineCount = 1;
        shell::LayoutHeadLine();
        shell::RestoreStatusPanels();
        const bool wideHypothetical = core::state().HypotheticalEvaluation && core::state().WideLayout;
        if (!wideHypothetical && !sh.PrinterOutput) shell::SetWideOutput(0);
        // The win analysis has no page of its own to show before its overview.
        if (core::state().WinAnalysisMode && !sh.PrinterOutput) sh.FirstPagePending = true;
    }
    if (!sh.PrinterOutput) {
        shell::ResetOutputBoxes(1);
        auto& bar = statistics::rebuildState().ProgressBar;
        if (!core::state().CombinedTicketReport) bar.Visible = false;
    }
    // 4.
    d.OverviewTitle = core::state().CommandTitle;
    // MessageLines is filled from index 1, and LineCount tells how many lines are valid. Both are
    // emptied together so that no old text shows up in the overview.
    c.MessageLines.clear();
    c.LineCount = 0;
    sh.OverviewLineWidth = 0;
    const int32_t listed = d.AnalysedCount;
    const bool nothing = listed == 0;
    if (nothing && !core::state().CombinedTicketReport) {
        c.MessageLines[1] = QStringLiteral("Keine Daten mit dieser Selektion vorhanden!");
        c.LineCount = 1;
    } else if (isAnalysis()) {
        if (a.PrinterSkippedWeeks) {
            // The printer pass prints the screen pass's overview.
            for (int i = 0; i < a.ScreenOverview.size(); ++i) c.MessageLines[i + 1] = a.ScreenOverview[i];
            c.LineCount = static_cast<int16_t>(a.ScreenOverview.size());
        } else if (listed > 1 || core::state().WinAnalysisMode || core::state().CommandId == 4022 ||
                   (!a.OwnRun && sh.RunLastIndex > sh.RunFirstIndex)) {
            // A period of several weeks ends with its totals, however few of them had a draw.
            if (core::state().OwnSystemAnalysisMode) {
                // PrintAnalysisSummary is given the week fields. For an own system these hold one
                // week only, as the period has been added up in the run totals, so those are
                // copied over first.
                CopyRunToWeekTotals();
                c.TicketFolder = sh.SavedTicketFolder;
                c.TicketNumberText = a.SavedTicketNumberText;
                core::state().HeadLines[2] = a.SystemHeadLine;
            }
            // The summary covers the whole period, so the marker of the last week is replaced by
            // the one gathered over the weeks.
            core::state().PayoutsPresent = d.WeekPayoutsPresent;
            // After a jump with the slider a message takes the place of the totals.
            if (a.SliderJumped || sh.ScrollJumpMode) {
                a.SliderJumped = true;
                core::SetSliderResultMessage();
            } else {
                if (passShowWins_ && a.DialogLineCount > 1) RebuildDrawHeadLines(0, a.ExtraFlags);
                c.LineCount = 1;
                PrintAnalysisSummary(0, d.WeekClassWinCounts, d.WeekLottoWins, d.WeekMainGameStakes,
                                     d.WeekSpiel77Wins, d.WeekSpiel77Stakes, d.WeekSuper6Wins,
                                     d.WeekSuper6Stakes);
            }
        }
        if (!sh.PrinterOutput) {
            a.ScreenOverview.clear();
            for (int i = 1; i <= c.LineCount; ++i) a.ScreenOverview << c.MessageLines[i];
        }
    } else if (core::state().GameListMode) {
        SetGameListOverview();
    }
    // 5.
    const int16_t lines = c.LineCount;
    if ((lines > 0 && !core::state().HistoryListMode) ||
        (nothing && !core::state().MultiTicketRun && !core::state().CombinedTicketReport)) {
        if (lines > 0) showOverview(nothing);
        if (!go()) return false;
    }
    if (!nothing) a.SomethingListed = true;
    // 6.
    if (core::state().CombinedTicketReport && core::state().GameTypeRangeRun) {
        if (isAnalysis()) {
            AddWeekWinTotals();
        } else {
            a.RunMainGameStakes += d.WeekMainGameStakes;
            a.RangeListedCount += d.AnalysedCount;
        }
        if (c.GameType >= core::state().RunLastGameType) {
            c.MessageLines.clear();
            c.LineCount = 0;
            if (isAnalysis()) {
                CopyRunToWeekTotals();
                PrintAnalysisSummary(0, d.WeekClassWinCounts, d.WeekLottoWins, d.WeekMainGameStakes,
                                     d.WeekSpiel77Wins, d.WeekSpiel77Stakes, d.WeekSuper6Wins,
                                     d.WeekSuper6Stakes);
            } else if (a.RangeListedCount == 0) {
                c.MessageLines[1] = QStringLiteral("Keine Daten mit dieser Selektion vorhanden!");
                c.LineCount = 1;
            } else {
                const QString stake = rt::Format(a.RunMainGameStakes, QStringLiteral("#,##0.00")) +
                                      QStringLiteral(" ") + c.CurrencyName;
                // Both ends count: tickets 3 to 5 are 3 tickets. From 2 tickets on, the text gets
                // its plural "e".
                const int32_t tickets = core::state().RunLastTicket - core::state().RunFirstTicket + 1;
                core::SetTicketsOutputText(tickets + core::state().FirstTicketNumber - 1,
                                           tickets >= 2 ? QStringLiteral("e") : QString());
                c.LineCount = 2;
                core::SetTotalStakeText(stake);
            }
            c.TitleLine = core::gameMenus().GameFormTitle;
            if (c.LineCount > 0) ShowWinOverview(0, d.HeadLineCount, 0);
            if (!go()) return false;
        }
    }
    // 7.
    if (!sh.PrinterOutput) a.ScreenAnalysedCount = d.AnalysedCount;
    // Cleared only after the screen count has been copied above; the printer pass of a win
    // analysis takes that copy as its own count.
    d.AnalysedCount = 0;
    sh.NewPageStarted = false;
    if (a.TypeRangeWinAnalysis && sh.PrinterOutput) a.TypeEndLine = sh.CurrentLine;
    return true;
}

void Run::showOverview(bool nothingFound) {
    (void)nothingFound;
    if (sh.PrinterOutput && !core::state().WinAnalysisMode) {
        int16_t needed = static_cast<int16_t>(sh.CurrentLine + c.LineCount + d.HeadLineCount);
        int16_t heads = d.HeadLineCount, withHeads = -1;
        const int16_t lines = c.LineCount;
        shell::CheckNewPage(needed, core::state().HeadLines, heads, withHeads);
        if (!go()) return;
        c.LineCount = lines;
    } else if (sh.PrinterOutput) {
        shell::PrintLine(sh.OutputLine, 0, QString());
        shell::PrintLine(sh.OutputLine, 0, QString());
    }
    if (core::state().ListOutputMode) {
        const int16_t lines = c.LineCount;
        // Runs while HypotheticalEvaluation is still set, because the list treats hypothetical
        // wins differently; the flag is switched off only further down. LineCount is kept across
        // the call.
        if (!consolidatedWinList()) return;
        c.LineCount = lines;
        // The list went to the printer; the screen of a win analysis still has no page to show.
        if (core::state().WinAnalysisMode && !sh.PrinterOutput) sh.FirstPagePending = true;
    }
    double seconds = 0;
    const bool hypothetical = core::state().HypotheticalEvaluation;
    if (hypothetical) {
        // The duration is taken before the overview is drawn. HypotheticalEvaluation is off while
        // the overview is shown and gets its value back on the last line.
        seconds = std::max(0.0, secondsNow() - a.StartSeconds);
        core::state().HypotheticalEvaluation = false;
    }
    d.HeadLineCount = 1;
    if (y.SystemPlayFlag) setCaption(core::gameMenus().GameTitle);
    if (c.DoubleDrawGame && !core::state().MultiTicketRun && a.ScreenAnalysedCount + d.AnalysedCount > 0)
        SetReportHeader(0);
    if (!sh.PrinterOutput) {
        shell::ShowScheinHeader();
        shell::ResetHeadLine();
    }
    ShowWinOverview(0, d.HeadLineCount, seconds);
    core::state().HypotheticalEvaluation = hypothetical;
}

// The win list under "Gesamt" of every evaluated ticket. false: cancelled.
bool Run::consolidatedWinList() {
    // The printed list closes with the whole overview, not its first line.
    const int16_t overviewLines = std::max<int16_t>(c.LineCount, 1);
    // With more than one ticket or an own system, the list parameters are filled with the totals.
    // Otherwise those from the last comparison stay, which already describe the single ticket.
    if (d.EvaluatedTicketCount > 1 || core::state().OwnSystemAnalysisMode) {
        const bool own = core::state().OwnSystemAnalysisMode;
        // The conditional expression yields a temporary, so src is a copy of the run totals that
        // lives until the end of the block, not a view of d.Run.
        const WinTotalsGroup& src = own ? d.Run : WinTotalsGroup{};
        std::array<int32_t, 12> counts{};
        const auto& from = own ? src.ClassWinCounts : d.WeekClassWinCounts;
        // Copies as many classes as both arrays have; classes missing in the source stay 0.
        for (size_t i = 0; i < from.size() && i < counts.size(); ++i) counts[i] = from[i];
        if (own)
            systems::SetListParameters(0, 0, counts, src.MainGameStakes, src.LottoWins, src.Spiel77Wins,
                                       src.Super6Wins);
        else
            systems::SetListParameters(0, 0, counts, d.WeekMainGameStakes, d.WeekLottoWins, d.WeekSpiel77Wins,
                                       d.WeekSuper6Wins);
        if (own) {
            shell::HideProgressBox();
            c.TicketFolder = sh.SavedTicketFolder;
        }
    }
    core::state().LotteryPayoutsPresent = false;
    // The list line takes its ticket text from the comparison's list text.
    c.TicketNumberText = QStringLiteral("Gesamt");
    d.ListTicketText = c.TicketNumberText;
    sh.FirstPagePending = false;
    if (!core::state().HypotheticalEvaluation) {
        d.TicketSpiel77Win = rt::Currency{};
        d.TicketSuper6Win = rt::Currency{};
    }
    core::state().HeadLines[2] = a.SystemHeadLine;
    // The list goes to the print job of the week lines; without any it opens the job itself.
    bool switched = a.ListFlag != 0;
    systems::SwitchListOutput(switched);
    a.ListFlag = rt::flag(switched);
    int16_t flag = -1;
    PrepareTicketTotals(2, flag);
    bool done = false;
    systems::OutputSystemRows(-1, overviewLines, done);
    return go();
}

// ---- the win analysis over the history in memory --------------------------------------------------

// The win analysis of rows in memory (an own system's slips or the ticket run's rows) against the
// draws of DrawHistoryString: each week's class table and one popcount per row and draw, the totals
// as the comparison builds them week by week. false: the week-by-week path runs instead.
bool Run::fastWinAnalysis() {
    const bool own = core::state().OwnSystemAnalysisMode;
    const int drawn = c.DrawnNumberCount;
    // Draws are stored one after another from the first history week. With HisFirstIndex 10 and a
    // last week of 59, 50 weeks are needed, which at 7 numbers per draw is 350 bytes.
    const int64_t weeksNeeded = int64_t(sh.RunLastIndex) - d.HisFirstIndex + 1;
    // The short cut covers single-draw games with plain rows, no extra lotteries and no list. The
    // history must be open and hold every week asked for. With screen and printer both chosen it
    // stays out, since AnalysisWeekStep then hands the screen result to the printer pass.
    if (!core::state().HypotheticalEvaluation || !d.HisFileOpen || c.GluecksspiraleGame || c.DoubleDrawGame ||
        c.PlayExtraLottery1 || c.PlayExtraLottery2 || core::state().ListOutputMode || !y.NormalPlayFlag ||
        y.SystemPlayFlag || c.PatternSystemFlag || (own && y.SchemeSystem) || drawn < c.NumbersPerGame ||
        sh.RunFirstIndex < d.HisFirstIndex || weeksNeeded * drawn > d.DrawHistoryString.size() ||
        (sh.PrinterOutput && core::state().ScreenOutput))
        return false;

    // The rows, read once.
    std::vector<uint64_t> rows;
    int32_t slips = 0;
    // The numbers of a row are used from index 1, and at most 49 fit into the array of 50 declared
    // below.
    const int16_t perTip = std::clamp<int16_t>(c.NumbersPerTip, 1, 49);
    // Turns the rows of the loaded slip into one bit mask each. TicketRows is indexed by number
    // and then by row; a cell outside the table reads as 0, so a short table is not overrun.
    const auto addRows = [&] {
        const int games = std::clamp<int>(c.GamesPerTicket, 0, kMaxTicketRows);
        std::array<int16_t, 50> numbers{};
        for (int row = 1; row <= games; ++row) {
            for (int i = 1; i <= perTip; ++i)
                numbers[size_t(i)] =
                    size_t(i) < c.TicketRows.size() && size_t(row) < c.TicketRows[size_t(i)].size()
                        ? c.TicketRows[size_t(i)][size_t(row)]
                        : int16_t(0);
            // The subspan leaves out the unused entry 0, so the mask is made from the row's own
            // numbers.
            rows.push_back(
                rowMask(std::span<const int16_t>(numbers).subspan(1, size_t(perTip)), c.HighestNumber));
        }
    };
    if (own) {
        const int16_t games = std::min<int16_t>(c.GamesPerTicket, c.MaxTipsPerTicket);
        c.GamesPerTicket = games;
        // Every slip of the system, as the week step's comparison walks them.
        core::state().PrintTicketCount = core::state().TicketCount;
        for (int32_t slip = core::state().FirstTicketNumber; slip <= core::state().PrintTicketCount; ++slip) {
            // The index is set before the read, because ReadTicketLosRow takes no argument and has
            // to learn from the shared state which slip is wanted.
            core::state().PrintTicketIndex = slip;
            systems::ReadTicketLosRow();
            const int16_t first =
                c.TicketRows.size() > 1 && c.TicketRows[1].size() > 1 ? c.TicketRows[1][1] : 0;
            // A slip whose first row has no first number marks the end of the system, even if
            // TicketCount names more slips.
            if (first <= 0) break;
            addRows();
            ++slips;
        }
    } else {
        addRows();
        slips = 1;
    }

    // slips is passed along with the rows because wins are counted by row, while stakes are booked
    // once for each slip.
    CountHistoryWins(rows, slips, own);
    return true;
}

// ---- end of the run -------------------------------------------------------------------------------

void Run::end() {
    // Read before ContinueFlag is reset. The clean-up runs with the flag at -1, as several calls
    // below test it, and the last line hands the true outcome to the caller.
    const bool cancelled = !go();
    // 1.
    if (a.LoopReached && !cancelled && !a.SomethingListed && !a.ExistingGamesMode) {
        c.MessageLines[1] = QStringLiteral("Keine Daten mit dieser Selektion vorhanden!");
        c.AnswerFlag = -1;
        core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 2, -1);
    }
    c.ContinueFlag = -1;
    // 2.
    // The form the run ended in: RestoreTicketState only puts the start's form back into the state,
    // its week file and history files are opened again here.
    const int16_t formOfRun = c.GameForm;
    if (saved_.TicketStateSaved) core::RestoreTicketState();
    // The files are opened again only when the run really ended in another game form.
    if (core::state().GameFormRangeRun && formOfRun != saved_.GameForm) {
        core::SelectGameForm(saved_.GameForm, saved_.GameType);
        if (c.ReopenParFile || c.ReopenTipFile) {
            tickets::OpenParFile();
            tickets::InitParFile(-1);
            if (!c.GluecksspiraleGame) OpenHistoryFiles(-1);
        }
    }
    // 3.
    const bool wideHypothetical = core::state().HypotheticalEvaluation && core::state().WideLayout;
    core::state().CombinedTicketReport = false;
    a.TypeRangeWinAnalysis = false;
    if (!wideHypothetical) shell::SetWideOutput(0);
    // 4.
    if (a.WinNoticeShown) {
        core::CloseMessage();
        a.WinNoticeShown = false;
    }
    if (core::state().WinAnalysisMode || core::state().CommandId == 4022) {
        statistics::rebuildState().ProgressBar.Visible = false;
        if (core::state().ScreenOutput) shell::SetupOutputScrollBar(-1);
    }
    // 5.
    if (core::state().PrintJobOpen != 0) {
        if (core::state().ListOutputMode) {
            // With the count at 0, consolidatedWinList leaves the list parameters of an ordinary
            // run as they are and just prints the closing list, which must happen before the print
            // job is ended below.
            d.EvaluatedTicketCount = 0;
            c.ContinueFlag = -1;
            consolidatedWinList();
        } else {
            core::state().MultiTicketRun = false;
        }
        shell::EndPrintJob(0);
    }
    // 6.
    c.PlayExtraLottery1 = saved_.PlayExtraLottery1;
    // Written back after the closing list, which still needs the settings of the run.
    c.PlayExtraLottery2 = saved_.PlayExtraLottery2;
    c.GraphicViewFlag = saved_.GraphicViewFlag;
    c.GraphicDisplaySetting = saved_.GraphicDisplaySetting;
    core::state().ArrowNavigation = false;
    c.SkipNextEvent = false;
    core::state().WinAnalysisMode = false;
    c.LetterOutput = false;
    c.ContinueFlag = cancelled ? 0 : -1;
}

void Run::run() {
    // The stored settings of a selection analysis and the evaluation switch outlive a run.
    {
        // A fresh object gives all other fields their defaults, so no counter or flag of the last
        // run remains. A new field that must outlive a run has to be copied here as well.
        ResultAnalysisState fresh;
        fresh.ReuseAnalysisSettings = a.ReuseAnalysisSettings;
        fresh.StoredPeriodFromText = a.StoredPeriodFromText;
        fresh.StoredPeriodToText = a.StoredPeriodToText;
        fresh.StoredLowerBound = a.StoredLowerBound;
        fresh.StoredUpperBound = a.StoredUpperBound;
        fresh.StoredFirstIndex = a.StoredFirstIndex;
        fresh.StoredLastIndex = a.StoredLastIndex;
        fresh.StoredThreshold = a.StoredThreshold;
        fresh.MaskEvaluation = a.MaskEvaluation;
        // a is a reference, so this overwrites the shared state itself, not a local copy.
        a = fresh;
    }
    if (!start()) {
        if (!saved_.TicketStateSaved) {
            // WarnNoData: nothing was shown or changed but the letter flag.
            c.LetterOutput = false;
            return;
        }
        end();
        return;
    }
    commandSetup(true);
    for (;;) {
        const Flow f = dialogs();
        if (f == Flow::Restart) {
            // The cancelled option check may have left the flag at stop, and the dialogs would
            // then end at their first test.
            c.ContinueFlag = -1;
            continue;
        }
        if (f == Flow::End) {
            end();
            return;
        }
        break;
    }
    // The result is not needed: after a full or a broken-off loop the same clean-up follows, and
    // ContinueFlag tells it which one it was.
    loopNest();
    end();
}

}  // namespace

// ---- the analysis week step -----------------------------------------------------------------------

namespace {

// Applies the ticket's game type of the week's record. false: the week is skipped (skip) or the
// game type or run ends (ContinueFlag, SkipNextEvent).
bool applyTicketGameType(bool& skip) {
    core::State& c = core::state();
    skip = false;
    // Types above 1 take the week's system from its record and may ask for the week to be skipped.
    // Type 1 has no system to change, so only the selection is saved.
    if (c.GameType > 1) {
        int16_t skipWeek = 0, force = 0;
        systems::ChangeTicketSystem(skipWeek, force);
        skip = skipWeek != 0;
    } else {
        SaveGameSelection();
    }
    // skip has meaning only when true is returned. On false the caller looks at SkipNextEvent:
    // set, the game type ends; not set, the run ends.
    return go() && !c.SkipNextEvent;
}

}  // namespace

// Handles one week, from loading the draw through the page set-up to CompareTickets. A week
// without a draw leaves early and is not counted, so AnalysedCount gives the weeks that had one.
// ContinueFlag is put back to -1 wherever a stop concerns this week only.
StepEnd AnalysisWeekStep() {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    ServiceState& d = serviceState();
    ResultAnalysisState& a = d.Analysis;
    tickets::State& t = tickets::state();
    auto& g = generation::serviceState();
    const bool hypothetical = core::state().HypotheticalEvaluation;
    // 1. The printer pass of a win analysis shown on the screen takes the screen pass's count.
    if (sh.PrinterOutput && core::state().WinAnalysisMode && core::state().ScreenOutput) {
        d.AnalysedCount = a.ScreenAnalysedCount;
        // Makes weekLoop stop after this week and passSummary print the stored screen overview.
        // The count taken over above keeps the summary from reporting that no data was found.
        a.PrinterSkippedWeeks = true;
        return StepEnd::NextWeek;
    }
    // 2. The week's draw.
    auto& files = rt::FileTable::instance();
    bool hisRead = false;
    if (hypothetical && d.HisFileOpen) {
        // Emptied first, so a failed read leaves no numbers from the week before.
        d.CurrentHisRecord = HisRecord{};
        if (rt::RecordFile* f = files.file(d.HisFileNumber)) {
            d.HisReadIndex = sh.LoopIndex;
            hisRead = f->get(sh.LoopIndex + d.HisRecordOffset, d.CurrentHisRecord);
        }
    } else {
        // The week is converted to the base of the week file and raised to its first week, so the
        // record number does not fall before the start of the data.
        const int32_t index = std::max<int32_t>(
            core::GetAbsWeek(c.CurrentWeekYear, t.WeekFileBaseYear, c.CurrentWeekNumber), t.WeekFileBaseWeek);
        d.CurrentDrawWeek = DrawWeekRecord{};
        d.CurrentIndex = index + t.File1Offset;
        if (rt::RecordFile* f = files.file(tickets::kParFileNo))
            rt::GetRecord(*f, d.CurrentIndex, d.CurrentDrawWeek);
    }
    // 3.
    if (core::state().WinAnalysisMode || (core::state().CommandId == 4022 && sh.PrinterOutput))
        statistics::ShowAnalysisProgress(a.ProgressShown, a.ProgressStep);
    // 4.
    core::state().DrawPresent = false;
    if (!hypothetical) {
        // The index is cleared before the read; the draw is taken over only if the week has a
        // record.
        g.TicketWeekIndex = 0;
        int16_t found = 0;
        generation::ReadWeekState(0, found);
        if (found) SyncWeekDraw(-1);
    } else if (d.HisFileOpen) {
        const HisRecord& r = d.CurrentHisRecord;
        // The record must carry the week and year being processed. A gap in the history file is
        // thus treated as a week without a draw, not as a draw of some other week.
        if (hisRead && core::IsCurrentDrawWeek(r.Marker, r.Week, r.Year)) {
            UnpackHisNumbers();
            if (core::state().DrawPresent) LoadDrawNumbers(1);
            d.CurrentDrawWeek.PayoutsAMarker = 0;  // hypothetical wins carry no amounts
        }
    } else {
        SyncWeekDraw(-1);
    }
    // 5.
    if (!core::state().DrawPresent) return StepEnd::NextWeek;
    PrepareWeekPayouts();
    if (!go()) return StepEnd::EndRun;
    // In a multi-ticket run the game type is settled before the week is counted and its head lines
    // are printed. A request to skip is acted on only after the second call in step 8.
    if (!hypothetical && core::state().MultiTicketRun) {
        bool skip = false;
        if (!applyTicketGameType(skip)) return c.SkipNextEvent ? StepEnd::EndGameType : StepEnd::EndRun;
    }
    // 6.
    d.DrawnSuperzahl[1] = d.DrawnSuperzahl[2] = -1;
    if (core::state().SuperzahlActive || c.GluecksspiraleGame) {
        // -1 stands for no Superzahl, since 0 is a valid digit. Values outside 0 to 9 leave the -1
        // in place, and the second draw is filled only in games with two draws.
        const float za = d.CurrentDrawWeek.SuperzahlA, zb = d.CurrentDrawWeek.SuperzahlB;
        if (za >= 0 && za <= 9) d.DrawnSuperzahl[1] = static_cast<int16_t>(za);
        if (c.DoubleDrawGame && zb >= 0 && zb <= 9) d.DrawnSuperzahl[2] = static_cast<int16_t>(zb);
    }
    // 7.
    a.ExtraFlags = rt::flag(a.ExtraFlags != 0 || core::state().SuperzahlActive);
    // Drawing a page again repeats this step for a week already counted, so the count must not
    // rise.
    if (!c.RedrawMode) ++d.AnalysedCount;
    a.WeekCount = d.AnalysedCount;
    shell::PrintHeadLines(2, c.LineCount);
    if (!core::state().WinAnalysisMode) {
        if (sh.PageStartTable.size() <= size_t(std::max<int16_t>(sh.PageStartCount, 0)))
            sh.PageStartTable.resize(size_t(std::max<int16_t>(sh.PageStartCount, 0)) + 1, 0);
        // Notes the week with which this page begins. The table is enlarged beforehand, and a
        // negative page number is treated as 0.
        sh.PageStartTable[size_t(std::max<int16_t>(sh.PageStartCount, 0))] = sh.LoopIndex;
        if (core::state().CommandId == 4022 && !sh.PrinterOutput) shell::UpdateOutputScrollBar();
    }
    // Each week's page starts in box 1 again at the top, with the room of the page for a week listed
    // without a win; a win block follows right below the week's result line. Box 1 hidden with the
    // page before counts as not current: its lines would not be seen.
    const shell::PictureBox* box1 = core::state().OutputForm ? core::state().OutputForm->boxAt(1) : nullptr;
    const bool box1Current = core::state().OutputBoxIndex == 1 && box1 && box1->visible;
    if (!sh.PrinterOutput && core::state().OutputForm && !box1Current && !sh.NewTableFlag) {
        const int16_t previous = core::state().OutputBoxIndex;
        core::state().OutputBoxIndex = 1;
        int16_t lines = 0;
        shell::NewOutputBox(lines, false, true, previous);
        const shell::PictureBox* box = core::state().OutputForm->boxAt(1);
        if (!c.RedrawMode && box && box->surface) {
            box->surface->cls();
            // The first box below starts one text line under the top of the cleared box 1, right
            // beneath the week's result line.
            sh.NextBoxTop = box->top + static_cast<int32_t>(box->surface->textHeight(QStringLiteral(" ")));
        }
    }
    // 8.
    if (!hypothetical) {
        bool skip = false;
        if (!applyTicketGameType(skip)) return c.SkipNextEvent ? StepEnd::EndGameType : StepEnd::EndRun;
        if (skip) return StepEnd::NextWeek;
        core::SetGamesPerTicket(g.CurrentTicketWeek.GameCount, g.CurrentTicketWeek.CountMarker);
        if (!go()) {
            // NoRowsFound means that this week has no games, which is no reason to stop: both
            // flags are reset and the next week follows. Any other stop ends the run.
            if (!d.NoRowsFound) return StepEnd::EndRun;
            d.NoRowsFound = false;
            c.ContinueFlag = -1;
            return StepEnd::NextWeek;
        }
    }
    // 9.
    core::state().PrintTicketCount = core::state().TicketCount;
    const int16_t details = rt::flag(core::state().ShowWins);
    const int16_t twoDraws = rt::flag(c.DoubleDrawGame && core::state().ShowWins);
    int32_t analysed = d.AnalysedCount;
    int16_t listPosition = 1;
    // CompareTickets may change the count. Ordinary runs count weeks and get their value back
    // afterwards, while an own system keeps what the comparison left.
    const int32_t weeks = d.AnalysedCount;
    CompareTickets(details, twoDraws, 1, a.ExtraFlags, rt::flag(core::state().OwnSystemAnalysisMode),
                   c.GamesPerTicket, QString(), analysed, listPosition, a.ListFlag);
    if (!core::state().OwnSystemAnalysisMode) d.AnalysedCount = weeks;
    if (d.NoRowsFound && core::state().OwnSystemAnalysisMode) {
        // The own system has no more slips: the week is done.
        d.NoRowsFound = false;
        c.ContinueFlag = -1;
    }
    if (!go()) {
        // In a multi-ticket run a stopped comparison ends only this week, so the other weeks are
        // still evaluated; a single ticket or an own system ends the run.
        if (!core::state().MultiTicketRun || a.OwnRun) return StepEnd::EndRun;
        c.ContinueFlag = -1;
    }
    return StepEnd::NextWeek;
}

// Counts rows given as bit masks against the draws in memory and leaves the totals where the
// week-by-week path puts them, so passSummary can treat both alike. Draw and rules are still set
// for each week, because the win classes may change within the period.
void CountHistoryWins(std::span<const uint64_t> rows, int32_t slips, bool ownSystem) {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    ServiceState& d = serviceState();
    const ResultAnalysisState& a = d.Analysis;
    const bool own = ownSystem;
    const int drawn = c.DrawnNumberCount;
    // Full draws held in memory; a trailing part of a draw is dropped by the division, and a game
    // without drawn numbers gives 0 instead of dividing by zero.
    const int64_t available = drawn > 0 ? d.DrawHistoryString.size() / drawn : 0;
    const QByteArray& history = d.DrawHistoryString;
    bool firstWeek = true;
    for (sh.LoopIndex = sh.RunFirstIndex; sh.LoopIndex <= sh.RunLastIndex; ++sh.LoopIndex) {
        // The abort check runs when the week index is a multiple of 64, for instance at 64 and
        // 128, so it hardly slows the count.
        if ((sh.LoopIndex & 63) == 0) shell::CheckUserAbort();
        if (!go()) return;
        core::SetCurrentDrawWeek(sh.LoopIndex);
        core::SetRulesForDrawWeek(0);
        statistics::ShowAnalysisProgress(a.ProgressShown, a.ProgressStep);
        const int64_t at = int64_t(sh.LoopIndex) - d.HisFirstIndex;
        if (at < 0 || at >= available) continue;
        // Start of this week's numbers: with a first history week of 10, week 25 and 7 numbers per
        // draw, the offset is 15 * 7 = 105.
        const char* codes = history.constData() + at * drawn;
        // A first number of 0 marks a week without a draw. It is passed over before anything is
        // counted or booked.
        if (static_cast<uint8_t>(codes[0]) == 0) continue;
        for (int i = 0; i < drawn && size_t(i + 1) < c.CurrentRow.size(); ++i)
            c.CurrentRow[size_t(i) + 1] = static_cast<uint8_t>(codes[i]);
        core::state().DrawPresent = true;
        core::state().PayoutsPresent = false;
        // When the class rules change, the counts gathered so far are moved to the new classes, in
        // the run totals for an own system and in the week totals otherwise. Before the first
        // counted week there is nothing to move. Weeks without a draw leave the loop body earlier
        // and so do not clear the flag here.
        if (c.RulesSwitchPending && !firstWeek) {
            if (own)
                ShiftClassCounts(d.Run.ClassWinCounts);
            else
                ShiftClassCounts(d.WeekClassWinCounts);
        }
        c.RulesSwitchPending = false;
        firstWeek = false;
        if (own) {
            // Missing payouts concern the whole period, so this mark is carried across the weekly
            // reset.
            const bool missing = d.WeekPayoutsMissing;
            ResetWeekWinTotals();
            d.WeekPayoutsMissing = missing;
        }
        if (!c.RedrawMode) ++d.AnalysedCount;
        // The class rules and the Zusatzzahl check depend on the week, so they come before the
        // table and the draw bits that are built from them.
        InitWinClassRules();
        CheckZusatzzahlDraw();
        const ClassTable table = BuildClassTable();
        const DrawBits draw = currentDrawBits();
        const int lowest = std::max<int>(c.MinWinningHits, 0);
        const int last = std::min<int>(c.WinClassCount - 1, kWeekClassSlots - 1);
        if (draw.valid) {
            // Without a Zusatzzahl the mask is 0, and no row can then match it.
            const uint64_t zBit = draw.zusatzzahl > 0 ? uint64_t{1} << draw.zusatzzahl : 0;
            const int markHits = d.ZusatzMarkHits;
            for (const uint64_t row : rows) {
                if (row == 0) continue;
                // Each number is one bit, so the common bits are the hits: row 1 2 3 4 5 6 and
                // draw 2 4 6 10 20 30 share three bits.
                const int hits = std::popcount(row & draw.main);
                if (hits < 3 || hits < c.MinWinningHits) continue;
                // The Zusatzzahl counts only from markHits hits upwards. With markHits 4, a row
                // with 3 hits fails, as 4 < 4 is false, and a row with 4 hits passes, as 4 < 5.
                const bool z = (row & zBit) != 0 && markHits < hits + 1;
                const int cls = table.index(hits, z);
                if (cls >= lowest && cls <= last) ++d.WeekClassWinCounts[size_t(cls)];
            }
        }
        // Stakes and (absent) wins of each slip, as the week's comparison books them.
        d.WinClassCounts.fill(0);
        // With the win counts zeroed and this flag off, the calculation below yields the stake
        // without wins. It is the same for each slip, so it is worked out once and booked slips
        // times.
        core::state().TicketAboveThreshold = false;
        generation::CalcTicketWinAndStake();
        for (int32_t i = 0; i < slips; ++i) AddTicketToWeek();
        if (own) {
            d.AnalysedCount = slips;
            // The week totals are cleared at the start of the next week, so an own system must add
            // them to the run totals here.
            AddWeekWinTotals();
        }
    }
    // The loop leaves the index one past the end; later code reading the shared index should find
    // the last week of the period.
    sh.LoopIndex = sh.RunLastIndex;
}

// The Run object lasts for this call only. What a repeated selection analysis needs is kept in the
// service state and read back by run().
void RunResultAnalysis() {
    Run().run();
}

void SaveTicketCountry(bool processed, int32_t ticketNumber) {
    if (!core::state().TicketStateMode) return;
    tickets::TicketNameRecord& r = tickets::state().CurrentTicketRecord;
    // A ticket that already has a country keeps it. One marked with country 0, meaning nothing was
    // listed for it, is written again, so a later run with results can still fill it in.
    if (r.CountryMarker == 12345 && r.CountryId != 0) return;
    r.CountryMarker = 12345;
    r.CountryId = processed ? core::state().CountryNumber : int16_t(0);
    tickets::SaveTicket(ticketNumber);
}

}  // namespace numaris::draws
