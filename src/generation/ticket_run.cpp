/*
 * Carries a ticket command from its dialog to the stored week: it asks for week and tickets,
 * generates, adopts or loads the games, lists them, prints slips and writes the records.
 * RunTicketCommand checks the command and starts a Session, whose run() repeats whole runs; inside
 * a run the game types form the outer loop and the tickets the inner one, and each ticket passes
 * from oneTicket through weekQuestion to workOnWeek. The week buffer CurrentTicketWeek is shared
 * by these steps and has to be filled before it is listed, printed or written. A cancel shows as a
 * ContinueFlag other than -1, which steps reset where only a ticket or dialog is given up.
 */
#include "generation/ticket_run.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

#include "core/calendar.h"
#include "core/captions.h"
#include "core/catalogue.h"
#include "core/catalogue_tickets.h"
#include "core/game.h"
#include "core/game_menus.h"
#include "core/game_switch.h"
#include "core/listing_titles.h"
#include "core/messagebox.h"
#include "core/packed.h"
#include "core/prices.h"
#include "core/slots.h"
#include "core/state.h"
#include "core/sysparam_options.h"
#include "core/utilities.h"
#include "draws/spiel77_form.h"
#include "draws/state.h"
#include "generation/historical_test.h"
#include "generation/run_notices.h"
#include "generation/run_services.h"
#include "generation/state.h"
#include "generation/ticket_block.h"
#include "generation/ticket_week_record.h"
#include "generation/tip_generation.h"
#include "generation/week_input.h"
#include "generation/week_records.h"
#include "generation/week_updates.h"
#include "platform/platform.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/command_frame.h"
#include "shell/headline.h"
#include "shell/output_boxes.h"
#include "shell/output_levels.h"
#include "shell/page_header.h"
#include "shell/paging.h"
#include "shell/print_job.h"
#include "shell/state.h"
#include "statistics/combination_reader.h"
#include "statistics/store.h"
#include "systems/choose_system.h"
#include "systems/companions.h"
#include "systems/own_system_editor.h"
#include "systems/play_form.h"
#include "systems/state.h"
#include "systems/stored_week.h"
#include "tickets/number_files.h"
#include "tickets/records.h"
#include "tickets/service_state.h"
#include "tickets/standard_games.h"
#include "tickets/state.h"
#include "tickets/ticket_records.h"
#include "tickets/tip_file.h"

namespace numaris::generation {

namespace {

// Written beside GameCount to tell that it counts games; records of the earlier format carry other
// markers and count pairs.
constexpr int16_t kCountMarker = 12121;
// Says that the system fields of a record are filled. AssignLosNumber also writes it into the two
// markers of the lottery numbers.
constexpr int16_t kSystemMarker = 12345;
// Equal to kSystemMarker in value but separate in meaning: it goes into both permanent markers of
// a record, where 0 stands for an ordinary week.
constexpr int16_t kPermanentMarker = 12345;

// What a command changes for its run and puts back at its end.
struct CommandState {
    // Filled once by commandStart; runStart takes the two choices from here for each run, and
    // endRun writes them back.
    bool PlayExtraLottery1 = false, PlayExtraLottery2 = false;
    int16_t DefaultRunWeeks = 1;
    bool UsePreferredNumbers = false;
    bool LinearGridLayout = false;
    int16_t NumbersPerGame = 0;
    // numbersAfterPrinting runs the number entry under command 2007 and then returns to this id.
    int16_t SavedCommandId = 0;
    // The ticket's system values after the dialog.
    int16_t SystemNumber = 0, NumbersPerTip = 0, SystemIndex = 0, GameType = 0;
};

// Tests for -1 exactly, so that any other value, not just 0, counts as cancelled.
bool go() {
    return core::state().ContinueFlag == -1;
}

// What a step tells the ticket loop. Ticket goes on with the next ticket. EndRun leaves both loops
// and counts as cancelled only if ContinueFlag is no longer -1. RestartRun leaves them too but
// never counts as cancelled, so that goOn decides about another run.
enum class Next { Ticket, EndRun, RestartRun };

// Lives for one command. The references lead to the states shared with the dialogs and the
// printing layer, so a called step can change them at any time; the members ending in an
// underscore are the session's own and survive such calls.
class Session {
  public:
    void run();

  private:
    bool commandStart();
    void runStart();
    // false: the dialog was cancelled.
    bool runDialog();
    bool askTestPeriod();
    bool runParameters();
    bool gameTypesAndTickets();
    bool goOn();
    Next printPatternSystem();
    Next oneTicket(int32_t ticket);
    void prepareWeekSlot();
    Next weekQuestion(int32_t ticket);
    Next deleteWeek(int32_t ticket);
    Next workOnWeek(int32_t ticket);
    Next enterLotteryNumbers(int32_t ticket);
    Next takeOver(int32_t ticket);
    bool rowsAgreeWithMarker() const;
    Next listAndStore(int32_t ticket);
    Next printSlips(int32_t ticket, bool& printed);
    Next numbersAfterPrinting(int32_t ticket, bool ask);
    Next printStoredWeek(int32_t ticket);
    Next endOfTicket();
    void writeRecords(int32_t ticket);
    int16_t prepareRecord();
    void showTicketBoxes(bool visible);
    void rememberSystem();
    void restoreSystem();
    void endRun();

    core::State& c = core::state();
    shell::State& sh = shell::state();
    ServiceState& g = serviceState();
    tickets::State& t = tickets::state();
    CommandState saved_;
    // The ticket's last week when the run began; lottery numbers entered after printing a
    // permanent ticket go to this week.
    int32_t lastIndexSeen_ = 0;
    // The week the run works on. In a run over several tickets oneTicket replaces it with the week
    // found in the ticket's own tip file.
    int32_t firstRunIndex_ = 0;
    int32_t runLastIndex_ = 0;
    // The run's week counted in the week file instead of a tip file; set and used only when
    // standard games are printed.
    int32_t standardWeekIndex_ = 0;
    bool anyPlayForm_ = false;
    // Keeps writeRecords from writing a ticket's weeks twice; cleared at the start of each ticket.
    bool recordsDone_ = false;
    // Lets listAndStore pack the rows into the buffer once, though the screen and printer passes
    // may both reach that place.
    bool firstStoreDone_ = false;
    int32_t startTicket_ = 1;
};

// Each turn of the loop is a complete run with its own dialog, and endRun follows it on both ways
// out. A failed commandStart skips endRun, because saved_ may still hold its defaults then and
// would overwrite the user's settings.
void Session::run() {
    if (!commandStart()) return;
    for (;;) {
        runStart();
        if (!runDialog()) {
            endRun();
            return;
        }
        // The tickets are worked through only if the parameters were accepted; the second call is
        // not made after a failed first one.
        const bool cancelled = !runParameters() || !gameTypesAndTickets();
        // Read before endRun puts the ticket state back.
        const bool multi = core::state().MultiTicketRun;
        endRun();
        if (cancelled || !goOn()) return;
        if (multi) {
            // The next run starts from the ticket the command began with.
            core::SwitchToTicket(startTicket_);
            c.ContinueFlag = -1;
        }
        // The next run begins as on a fresh page, and the print job of the finished run is closed
        // before its dialog appears.
        sh.NewPageStarted = true;
        shell::EndPrintJob(0);
    }
}

// false: the run was cancelled.
bool Session::gameTypesAndTickets() {
    // All tickets are handled for one game type before the next type begins.
    auto& y = systems::state();
    const int16_t firstType =
        core::state().RunFirstGameType > 0 ? core::state().RunFirstGameType : c.GameType;
    // A last type below the first one still gives one pass: first 3 and last 0 run type 3 only.
    const int16_t lastType = std::max(firstType, core::state().RunLastGameType);
    for (int16_t type = firstType; type <= lastType; ++type) {
        c.GameType = type;
        systems::SetSpielformFlags(false);
        if (core::state().PrintStandardMode && c.GluecksspiraleGame) continue;
        anyPlayForm_ =
            y.NormalPlayFlag || y.FullSystemPlayFlag || y.KombiPlusPlayFlag || c.GluecksspiraleGame;
        // The lottery numbers of the slips count from the start again.
        if (sh.NewTableFlag || anyPlayForm_ || !(y.PatternPlayFlag || core::state().PrintStandardMode)) {
            // One step below zero. With the step of 1 set in commandStart this is -1, so that one
            // step further lands on 0.
            y.LastLosNumber = -y.LosNumberCountStep;
            core::state().PrintTicketIndex = 1;
        }
        if (core::state().PrintStandardMode) {
            core::BuildGameTitle();
            // Printing standard games returns from oneTicket before a week record is read, so the
            // buffer's game type is written here for each type.
            rt::putFixedText(g.CurrentTicketWeek.GameTypeCode, 4, c.GameTypeCode);
            t.NoTicketRecord = false;
            systems::SetSpielformSystem();
        }
        // The bounds are read from the shared state at each step, which is why printPatternSystem
        // has to put them back after the slips are printed.
        for (int32_t ticket = core::state().RunFirstTicket; ticket <= core::state().RunLastTicket; ++ticket) {
            const Next next = oneTicket(ticket);
            // Handing on go() keeps a run that ended in order, such as a deletion, from being
            // taken for a cancelled one.
            if (next == Next::EndRun) {
                c.PatternSystemFlag = false;
                return go();
            }
            if (next == Next::RestartRun) {
                c.PatternSystemFlag = false;
                return true;
            }
        }
        c.PatternSystemFlag = false;
    }
    return true;
}

// Whether the command goes on with another run after one that was not cancelled.
bool Session::goOn() {
    // Printing 1..3 with 8 as the highest ticket sets 4..8 for the next run; once the range ends
    // at 8 the command is over.
    if (core::state().PrintCommandMode && core::state().MultiTicketRun) {
        // A print over several tickets goes on with the tickets after its range, if there are any.
        if (core::state().RunLastTicket >= c.HighestTicketNumber) return false;
        core::state().RunFirstTicket = core::state().RunLastTicket + 1;
        core::state().RunLastTicket = c.HighestTicketNumber;
        draws::serviceState().UnattendedRun = false;
        systems::state().StoreLosNumbers = false;
        return true;
    }
    // Standard games of a single ticket are finished after one run; a range of tickets brings the
    // dialog back.
    if (core::state().PrintStandardMode) return core::state().RunFirstTicket != core::state().RunLastTicket;
    // Generation offers another run each time, the other commands only if there is a second ticket
    // to turn to.
    return core::state().GenerateMode || c.HighestTicketNumber >= 2;
}

bool Session::commandStart() {
    // Tested before anything is saved or changed, so that this way out has nothing to undo.
    if (core::state().PrintCommandMode && !core::optionGlobals().SlipPrintingOn) {
        core::SetTicketPrintOffMessage();
        core::ShowMessage(-1, 2, QStringLiteral("HINWEIS"), -1, 2, -1);
        return false;
    }
    // Saved once for the command, not for each run, so that every further run starts from the
    // user's settings and not from what the run before left.
    saved_.PlayExtraLottery1 = c.PlayExtraLottery1;
    saved_.PlayExtraLottery2 = c.PlayExtraLottery2;
    saved_.DefaultRunWeeks = c.DefaultRunWeeks;
    saved_.UsePreferredNumbers = c.UsePreferredNumbers;
    saved_.LinearGridLayout = c.LinearGridLayout;
    saved_.NumbersPerGame = c.NumbersPerGame;
    saved_.SavedCommandId = core::state().CommandId;
    // A ticket text without a leading number gives 0 and is raised to ticket 1.
    startTicket_ = std::max<int32_t>(1, int32_t(rt::Val(c.TicketNumberText)));
    core::state().FirstTicketNumber = 1;
    core::state().PrintTicketIndex = 0;
    g.SuperzahlHintShown = false;
    systems::state().LosNumberCountStep = 1;
    systems::state().StoreLosNumbers = false;
    g.ProgressPanelShown = false;
    if (core::state().CommandId == 2007) {
        core::WarnNoData();
        if (!go()) return false;
    }
    if (!core::state().PrintCommandMode && !c.TicketBaseWeekValid && !c.TipRangeValid) {
        // The first use of the game form: the week entered next becomes its start week.
        core::SetFirstInitMessage();
        if (!go()) return false;
    }
    return true;
}

// Undoes what the run before may have left in the shared state and then loads the ticket's last
// week, so that the dialog starts from the same place each time.
void Session::runStart() {
    c.PlayExtraLottery1 = saved_.PlayExtraLottery1;
    c.PlayExtraLottery2 = saved_.PlayExtraLottery2;
    c.ExtraLottery1Played = c.PlayExtraLottery1;
    c.ExtraLottery2Played = c.PlayExtraLottery2;
    // Without a slip printer the first extra lottery does not count as played, while
    // PlayExtraLottery1 keeps the user's choice.
    if (!systems::state().SlipPrinterIsPrinter) c.ExtraLottery1Played = false;
    c.CurrentWeekDigits = c.StartDrawWeekText;
    c.CurrentYearDigits = c.StartDrawYearText;
    core::state().HypotheticalEvaluation = false;
    core::state().RunLengthWeeks = 1;
    core::state().GameTypeRangeRun = false;
    core::state().HeadLines[1] = core::state().CommandTitle;
    c.LineCount = 1;
    core::state().PermanentTip = false;
    core::state().KeepExistingGame = false;
    core::state().PermanentTicket = false;
    // The index comes first because it names the week that LoadWeekRecord is to read.
    g.TicketWeekIndex = t.TipLastIndex;
    LoadWeekRecord(-1, g.TicketWeekIndex, 0);
    lastIndexSeen_ = g.TicketWeekIndex;
    shell::ResetOutputBoxes(1);
}

// Shows the dialog until it is confirmed without asking for a restart. False means cancelled; a
// restart or a cancelled test period stays inside the loop.
bool Session::runDialog() {
    auto& d = draws::serviceState();
    do {
        g.DialogRestartRequest = false;
        // These flags are reset on each turn, because a turn that follows a cancelled test period
        // or a restart must not begin as stopped.
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
        core::state().ScreenOutput = true;
        c.LineCount = 1;
        shell::ResetHeadLine();
        std::fill(c.FilledGames.begin(), c.FilledGames.end(), decltype(c.FilledGames)::value_type{});
        g.StoreStandardGames = false;
        // A choice made in an abandoned turn of the dialog does not carry over into the next one.
        c.UsePreferredNumbers = saved_.UsePreferredNumbers;
        g.ChangeTestPeriod = false;
        // The bounds have to be there before the next two statements, which make the lower one the
        // current week and index.
        PresetWeekBounds(core::state().ChangeExtraLotteryMode || core::state().PrintCommandMode);
        // The dialog starts at the preset week; a presenter that only answers keeps it.
        core::SetCurrentDrawWeek(g.WeekLowerBound);
        d.CurrentIndex = g.WeekLowerBound;
        PresetWeekInputChecks();
        if (!go()) return false;
        // In a do-while loop continue goes to the condition, which holds here, so the dialog comes
        // up again.
        if (g.DialogRestartRequest) continue;
        // The run's checks against past draws (drawn rows, historical wins) cover the whole history,
        // not the weeks the dialog chose for the games, unless another test period is asked for.
        sh.RunFirstIndex = d.HisFirstIndex;
        sh.RunLastIndex = d.HisLastIndex;
        if (!d.FindHistoricalWins) break;
        // Without a period of its own the test covers the whole history, and the two texts then
        // say the same as the run indexes set above.
        if (!g.ChangeTestPeriod) {
            c.PeriodFromText = d.HisFirstWeekText;
            c.PeriodToText = d.HisLastWeekText;
            break;
        }
        // A cancelled period brings the run dialog back.
        if (askTestPeriod()) break;
        // Only this request keeps the loop going, since askTestPeriod has already set ContinueFlag
        // back to -1.
        g.DialogRestartRequest = true;
    } while (g.DialogRestartRequest);
    return true;
}

// "Prüf-Zeitraum ändern": the period the generated games are tested in. The run's week and its
// counts are set aside meanwhile and come back.
bool Session::askTestPeriod() {
    // The period is asked for through the same shared week fields that hold the run's week, so
    // they are copied first and written back whether the period was confirmed or not.
    auto& d = draws::serviceState();
    const QString weekText = c.CurrentWeekText, weekDigits = c.CurrentWeekDigits,
                  yearDigits = c.CurrentYearDigits;
    const int16_t week = c.CurrentWeekNumber, year = c.CurrentWeekYear;
    const int16_t games = c.GamesPerTicket;
    const int32_t runWeeks = c.RunLengthWeeks;
    const int32_t lower = g.WeekLowerBound, upper = g.WeekUpperBound;
    const int32_t baseYear = c.IndexBaseYear, baseWeek = c.IndexBaseWeek;
    const int32_t ticketWeek = g.TicketWeekIndex, index = d.CurrentIndex;
    c.ThresholdOnlyOptions = true;
    c.OptionCount = -1;
    c.HypotheticalEvaluation = true;
    QString startWeekText, startYearText;
    int16_t startWeek = 0, startYear = 0;
    statistics::GetAnalysisRange(true, t.HistoryStartText, startWeekText, startYearText, startWeek,
                                 startYear);
    c.ThresholdOnlyOptions = false;
    c.HypotheticalEvaluation = false;
    // Has to be read before the flag is set back below, or a cancelled period would look like a
    // confirmed one.
    const bool confirmed = go();
    c.CurrentWeekDigits = weekDigits;
    c.CurrentYearDigits = yearDigits;
    c.CurrentWeekNumber = week;
    c.CurrentWeekYear = year;
    c.IndexBaseYear = baseYear;
    c.IndexBaseWeek = baseWeek;
    g.TicketWeekIndex = ticketWeek;
    g.WeekLowerBound = lower;
    g.WeekUpperBound = upper;
    c.CurrentWeekText = weekText;
    if (!confirmed) {
        // Cancelling the period gives up this question only, not the command; runDialog sees the
        // false and shows its dialog again.
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
        return false;
    }
    // The period counts as a setting of the test alone: the games per ticket, the run length and
    // the current index return to what the run dialog chose.
    c.GamesPerTicket = games;
    c.RunLengthWeeks = runWeeks;
    d.CurrentIndex = index;
    return true;
}

bool Session::runParameters() {
    // Both are put back by endRun, so that the systems and tickets passed through in the run do
    // not outlast it.
    core::SaveTicketState();
    rememberSystem();
    if (!go()) return false;
    // Glücksspirale has no rows of numbers, so there are no games to count.
    if (!core::state().PrintCommandMode && c.GluecksspiraleGame) c.GamesPerTicket = 0;
    if (core::state().GenerateMode) systems::state().StoreLosNumbers = true;
    const auto& d = draws::serviceState();
    g.TicketWeekIndex = d.CurrentIndex;
    // A permanent ticket holds from its last stored week on: with last index 22, week 22 keeps the
    // flag and week 20 clears it. Printing standard games clears it in any case.
    if (!(g.TicketWeekIndex >= t.TipLastIndex && !core::state().PrintStandardMode))
        core::state().PermanentTicket = false;
    firstRunIndex_ = d.CurrentIndex;
    runLastIndex_ = d.CurrentIndex;
    // A range that is unset or runs backwards falls back to the current ticket: with ticket 4
    // current, both 0..0 and 5..3 become 4..4.
    if (core::state().RunFirstTicket <= 0 || core::state().RunLastTicket < core::state().RunFirstTicket) {
        const int32_t current = std::max<int32_t>(1, int32_t(rt::Val(c.TicketNumberText)));
        core::state().RunFirstTicket = core::state().RunLastTicket = current;
    }
    // One ticket with one game type is not a multi-ticket run. That matters beyond the loop,
    // because UnattendedRun is taken from this flag below and the questions about single tickets
    // depend on it.
    if (core::state().RunFirstTicket == core::state().RunLastTicket && !core::state().GameTypeRangeRun)
        core::state().MultiTicketRun = false;
    if (core::state().PrintStandardMode) {
        // Standard games stand for no stored week: the week of the run counts in the week file.
        t.NoTicketRecord = false;
        core::state().PermanentTip = core::state().PermanentTicket = false;
        g.CurrentTicketWeek.SystemNumber = 0;
        c.CurrentWeekDigits = c.StartDrawWeekText;
        c.CurrentYearDigits = c.StartDrawYearText;
        c.CurrentWeekText = c.StartDrawYearText.trimmed().isEmpty()
                                ? c.StartDrawWeekText.trimmed()
                                : core::shownWeekText(c.StartDrawWeekText, c.StartDrawYearText);
        int16_t week = 0, year = 0;
        core::parseTypedWeek(c.StartDrawWeekText.trimmed() + u'/' + c.StartDrawYearText.trimmed(), week,
                             year);
        // The week is still 0 if the start week cannot be read; the current week then stands in
        // for it.
        if (week <= 0) {
            week = c.CurrentWeekNumber;
            year = c.CurrentWeekYear;
        }
        // printSlips compares this index with the week in which a ticket's standard games are due.
        standardWeekIndex_ = core::GetAbsWeek(year, t.WeekFileBaseYear, week);
    } else if (core::state().PrintCommandMode && core::state().MultiTicketRun &&
               systems::state().StoreLosNumbers && (c.PlayExtraLottery1 || c.PlayExtraLottery2)) {
        // The slips of all tickets are numbered in one go: how, is asked once before the first.
        c.ExtraLottery1Played = c.PlayExtraLottery1;
        c.ExtraLottery2Played = c.PlayExtraLottery2;
        core::SetLosNumberCaptions(c.ExtraLotteryName);
        if (!go()) return false;
    }
    draws::serviceState().UnattendedRun = core::state().MultiTicketRun;
    core::ConvertDrawDate(0);
    QString runText;
    core::GetRunTimeText(false, c.WorkText, runText);
    shell::PrintHeadLines(1, c.LineCount);
    c.PrintTicketCount = 0;
    // Makes the lottery numbers start again at the first game type, for pattern systems too; the
    // flag falls when a ticket is worked on.
    sh.NewTableFlag = true;
    // Each run lists from a first page: the page of the run before is not waited on again.
    sh.FirstPagePending = true;
    return true;
}

// Mirror of restoreSystem: a value added to one has to be added to the other.
void Session::rememberSystem() {
    saved_.SystemNumber = c.SystemNumber;
    saved_.NumbersPerTip = c.NumbersPerTip;
    saved_.SystemIndex = c.SystemIndex;
    saved_.GameType = c.GameType;
}

void Session::restoreSystem() {
    c.SystemNumber = saved_.SystemNumber;
    c.NumbersPerTip = saved_.NumbersPerTip;
    c.SystemIndex = saved_.SystemIndex;
    c.GameType = saved_.GameType;
}

// A week without a record in the tip file gets the blank record first, so that reading it gives a
// week without games rather than the buffer of the week before.
void Session::prepareWeekSlot() {
    rt::RecordFile* f = rt::FileTable::instance().file(tickets::kTipFileNo);
    // Weeks begin at record 3 of the tip file. Index 5 with an offset of 2 is record 7, and the
    // file holds it only if it is at least 7 record lengths long.
    const int64_t record = int64_t(g.TicketWeekIndex) + t.TipRecordOffset;
    const bool held = f && record >= 3 && f->sizeBytes() / kTicketWeekRecordLength >= record;
    if (held && c.TipRangeValid) {
        LoadWeekRecord(0, g.TicketWeekIndex, 0);
        return;
    }
    // Every byte gets the same filler, those of the number fields included, so that nothing in the
    // record is left undefined.
    TicketWeekRecord blank;
    std::memset(&blank, 250, sizeof blank);
    if (f && record >= 3) rt::PutRecord(*f, record, blank, QStringLiteral("RunTicketSession"));
    LoadWeekRecord(0, g.TicketWeekIndex, 0);
    // Set by hand after the load, so that the buffer is blank even if there was no file to write
    // the record to.
    g.CurrentTicketWeek = blank;
}

// Brings a ticket to the point where its week can be worked on. Tickets that do not fit the run
// are passed over with Next::Ticket; only a cancel ends the run here.
Next Session::oneTicket(int32_t ticket) {
    recordsDone_ = false;
    bool loaded = false;
    if (core::state().MultiTicketRun) {
        core::SwitchToTicket(ticket);
        // One ticket that cannot be loaded must not stop the others, so the flag is reset and the
        // loop goes on.
        if (!go() || !t.RecordValid) {
            c.ContinueFlag = -1;
            return Next::Ticket;
        }
        if (core::state().GenerateMode || core::state().PrintGeneratedMode) {
            // The ticket's own tip file and its record of the run's week.
            core::LoadTicketData(c.CurrentWeekNumber, c.CurrentWeekYear, 0, 0);
            loaded = true;
            // The week's index in this ticket's own file, which can differ from the index in the
            // file of the ticket the dialog was opened with.
            if (!t.NoTicketRecord) firstRunIndex_ = g.TicketWeekIndex;
        } else {
            t.TipFilePath = tickets::GetTicketFilePath(c.TicketFolder);
        }
    }
    if (core::state().PrintStandardMode) {
        // The standard games go straight onto the slips.
        bool printed = false;
        const Next next = printSlips(ticket, printed);
        if (next != Next::Ticket) return next;
        return endOfTicket();
    }
    if (!loaded) prepareWeekSlot();
    if (core::state().MultiTicketRun) {
        systems::SetSpielformSystem();
        // A nonzero skip passes the ticket over without a message, which a cancel does not: that
        // ends the run.
        int16_t skip = 0;
        PrepareTicketGameType(skip);
        if (!go()) return Next::EndRun;
        if (skip != 0) return Next::Ticket;
    }
    if (core::state().PrintCommandMode && t.NoTicketRecord) {
        // In a run over several tickets an empty one is passed over silently; a single ticket gets
        // the message, as nothing would happen otherwise.
        if (!core::state().MultiTicketRun) {
            c.MessageLines[1] = QStringLiteral("Kein Spielschein vorhanden!");
            core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 2, -1);
            if (!go()) return Next::EndRun;
        }
        return Next::Ticket;
    }
    if (core::state().GenerateMode) {
        std::fill(c.FilledGames.begin(), c.FilledGames.end(), decltype(c.FilledGames)::value_type{});
        // A count left from the ticket before would put its correction line into this ticket's
        // head.
        g.Generation.CorrectionCount = 0;
    }
    return weekQuestion(ticket);
}

// Settles whether the week may be worked on, looping only when the user asks to see the stored
// games first. Nein skips the ticket, Abbrechen ends the run, and deleting leaves for deleteWeek.
Next Session::weekQuestion(int32_t ticket) {
    bool hasGames = g.CurrentTicketWeek.GamesMarker == kGamesMarker;
    const bool lotteryOrPrint = core::state().ChangeExtraLotteryMode || core::state().PrintCommandMode;
    // Printing several tickets asks nothing about a single one; a deletion does ask.
    const bool decided =
        !(core::state().PrintCommandMode && core::state().MultiTicketRun) || core::state().DeleteGameMode;
    // From here on hasGames means that there is something to ask. Printing and lottery entry need
    // stored games, so the sense is turned round: an empty week raises the question and a filled
    // one passes. Printing standard games asks nothing.
    if (lotteryOrPrint) hasGames = core::state().PrintStandardMode ? false : !hasGames;
    for (;;) {
        c.AnswerFlag = -1;
        c.ExtraAnswer = 0;
        if (!hasGames) {
            if (core::state().DeleteGameMode) {
                core::SetNoGameMessage();
                core::ShowMessage(-1, 1, core::state().CommandTitle, -1, 2, -1);
                return Next::EndRun;
            }
            break;
        }
        if (!decided) break;
        if (core::state().DeleteGameMode) return deleteWeek(ticket);
        int16_t lines = 1;
        if (lotteryOrPrint) {
            core::SetNoGameForWeekMessage(QStringLiteral("noch keine"));
        } else {
            core::SetNoGameForWeekMessage(QStringLiteral("schon"));
            c.MessageLines[2] = QStringLiteral("Überschreiben?");
            lines = 2;
            // Two captions in one string, parted by @@. The first answers with ExtraAnswer -1 and
            // the second with -2.
            c.ExtraButtonCaption = QStringLiteral("&Löschen@@Spiele an&zeigen");
        }
        core::ShowMessage(-1, lines, core::state().CommandTitle, -1, 1, -1);
        c.ExtraButtonCaption.clear();
        // Tested before the answers, because a cancelled question must not be read as one of them.
        if (!go()) return Next::EndRun;
        if (c.ExtraAnswer == -1) return deleteWeek(ticket);
        if (c.ExtraAnswer == -2) {
            // The ticket's generated games are listed, then the question comes again.
            RunHistoricalWinCheck(0);
            c.ContinueFlag = -1;
            continue;
        }
        if (c.AnswerFlag != -1) return Next::Ticket;  // Nein: the ticket is skipped
        break;
    }
    return workOnWeek(ticket);
}

// Clears the games in the week's records and then brings the ticket's own range into line with
// what is left in the tip file.
Next Session::deleteWeek(int32_t ticket) {
    c.MessageLines[1] = QStringLiteral("Spiele für Woche ") + c.CurrentWeekText + QStringLiteral(" löschen?");
    core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 1, -1);
    if (!go()) return Next::EndRun;
    // Nein leads back to the run dialog; the header is read again first if no valid range is
    // known.
    if (c.AnswerFlag != -1) {
        if (!c.TipRangeValid) tickets::ReadTipFileHeader();
        return Next::RestartRun;
    }
    // Deleting can also be chosen from the overwrite question of another command. The mode is
    // raised for the updates below, and the command's own mode returns at the end.
    const bool wasDelete = core::state().DeleteGameMode;
    core::state().DeleteGameMode = true;
    // A permanent ticket's games stand in the record of its last week.
    if (core::state().PermanentTicket) LoadWeekRecord(0, t.TipLastIndex, 0);
    // Kept for the comparisons below, since TipLastIndex is to move before it is held against the
    // deleted week.
    const int32_t deleted = g.TicketWeekIndex;
    // Deleting week 18 with a run length of 3 covers 18..20. With last index 20 the end of the
    // range is gone and has to be found anew; with last index 21 it still stands.
    const bool reachesEnd =
        core::state().PermanentTicket ||
        deleted + std::max<int16_t>(core::state().RunLengthWeeks, 1) - 1 >= t.TipLastIndex;
    // The weeks lose their games first, so that the search for the last week with games passes them.
    g.CurrentTicketWeek.GamesMarker = 0;
    std::memset(g.CurrentTicketWeek.Rows, ' ', sizeof g.CurrentTicketWeek.Rows);
    core::state().PermanentTip = core::state().PermanentTicket;
    QString first, firstYear;
    UpdateTicketWeekRecords(runLastIndex_, first, firstYear, 1, ticket, 0);
    int32_t year = 0, week = 0;
    core::weekOfIndex(deleted, t.TipBaseYear, year, week);
    c.CurrentWeekNumber = int16_t(week);
    c.CurrentWeekYear = int16_t(year);
    if (reachesEnd) {
        tickets::UpdateTipFileWeek(t.TipLastIndex, -1);
        // The ticket's range ends with the last week that still has games, or is gone with the only one.
        TicketWeekRecord last{};
        rt::RecordFile* f = rt::FileTable::instance().file(tickets::kTipFileNo);
        const int64_t record = int64_t(t.TipLastIndex) + t.TipRecordOffset;
        // The range lives on only if its last index now lies before the deleted week and that
        // record can be read and holds games.
        const bool left = f && record >= 3 && t.TipLastIndex < deleted && f->get(record, last) &&
                          last.GamesMarker == kGamesMarker;
        tickets::LoadTicket(ticket, 0);
        QString firstWeek, lastWeek;
        int16_t marker = 0, value = 0;
        tickets::GetGameFormFileName(firstWeek, lastWeek, marker, c.GameTypeCode, c.DrawWeekday,
                                     c.NumberRange, value);
        // An entry for this game form that is not marked valid has no range to shorten and is left
        // alone.
        if (marker == tickets::kValidMarker) {
            if (left) {
                // The start week stays as it was read; only the end moves back to the last week
                // with games.
                core::weekOfIndex(t.TipLastIndex, t.TipBaseYear, year, week);
                lastWeek = tickets::slotWeekText(int16_t(week), int16_t(year));
                UpdateTicketRunWeeks(firstWeek, lastWeek, ticket, 0);
            } else {
                tickets::GetGameFormSuffix(firstWeek, lastWeek, 0, c.GameTypeCode, c.DrawWeekday,
                                           c.NumberRange);
                tickets::SaveTicket(ticket);
            }
        }
    } else {
        QString key = tickets::slotWeekText(int16_t(week), int16_t(year));
        QString lastKey = key;
        UpdateTicketRunWeeks(key, lastKey, ticket, -1);
    }
    core::state().DeleteGameMode = wasDelete;
    // ContinueFlag is normally still -1 here, so run() takes this for a finished run and asks goOn
    // about another.
    return Next::EndRun;
}

// Sends the week to the one path that fits the command. Printing and lottery entry are dealt with
// first and so never reach GenerateTipRows; adopted games branch off before anything is drawn.
Next Session::workOnWeek(int32_t ticket) {
    core::SetRulesForDrawWeek(0);
    sh.NewTableFlag = false;
    c.LineCount = 1;
    if (core::state().PrintCommandMode) return printStoredWeek(ticket);
    if (core::state().ChangeExtraLotteryMode) {
        c.DefaultRunWeeks = core::state().RunLengthWeeks;
        const Next next = enterLotteryNumbers(ticket);
        // For Glücksspirale the numbers entered are the whole game, so it goes on to be listed and
        // stored; the other games are finished here.
        if (next != Next::Ticket || !c.GluecksspiraleGame) return next;
        return listAndStore(ticket);
    }
    if (core::state().KeepExistingGame) return takeOver(ticket);
    if (core::state().FrequentCombinationsMode) {
        // The rows are built on a stored frequent combination, which goes into CurrentRow.
        auto& sy = systems::state();
        // The combination is loaded as for a normal game, whatever the play form. The flag returns
        // before the cancel test, so that a cancel cannot leave it raised.
        const bool normal = sy.NormalPlayFlag;
        sy.NormalPlayFlag = true;
        statistics::LoadCombinationAnalysis(c.NumbersPerGame);
        sy.NormalPlayFlag = normal;
        if (!go()) return Next::EndRun;
    } else if (core::state().GenerateWithStandardMode) {
        // The ticket's standard games take their places; the rest is drawn.
        int16_t found = 0, missing = 0;
        tickets::CheckStandardGames(rt::flag(g.TakeStoredStandardGames), found, missing);
        if (!go()) return Next::EndRun;
    }
    // Starts at 0 and not at a negative count, which would take over the number pool of the call
    // before.
    int32_t corrections = 0;
    GenerateTipRows(corrections, -1);
    g.Generation.CorrectionCount = corrections;
    // Put back before the cancel test, so that both ways out leave the command's own value.
    c.NumbersPerGame = saved_.NumbersPerGame;
    if (!go()) return Next::EndRun;
    return listAndStore(ticket);
}

// "Bestehendes Spiel übernehmen": the games of a stored week, chosen in the dialog for one week,
// become the games of the run's week.
Next Session::takeOver(int32_t ticket) {
    // Works on the shared week fields like the run dialog does, so the run's week is set aside
    // first. What remains afterwards is the adopted record in the week buffer and its rows in
    // TicketRows.
    auto& d = draws::serviceState();
    const int32_t lower = g.WeekLowerBound, upper = g.WeekUpperBound;
    const int32_t baseYear = c.IndexBaseYear, baseWeek = c.IndexBaseWeek;
    const QString weekText = c.CurrentWeekText, weekDigits = c.CurrentWeekDigits,
                  yearDigits = c.CurrentYearDigits;
    const int16_t week = c.CurrentWeekNumber, year = c.CurrentWeekYear;
    const int32_t ticketWeek = g.TicketWeekIndex, index = d.CurrentIndex;
    const bool permanent = core::state().PermanentTicket;
    const bool hadRange = c.TipRangeValid;
    int16_t startWeek = 0, startYear = 0;
    core::parseTypedWeek(c.StartDrawWeekText.trimmed() + u'/' + c.StartDrawYearText.trimmed(), startWeek,
                         startYear);
    // Without a readable start week the year of the run's week has to do for the dialog.
    if (startWeek <= 0) startYear = year;
    g.Generation.CorrectionCount = 0;
    const QString title = core::state().CommandTitle;
    core::GetTakeOverTitle();
    core::state().HeadLines[1] = core::state().CommandTitle;
    shell::PrintHeadLines(1, c.LineCount);
    bool taken = false;
    g.WeekLowerBound = ticketWeek;
    for (;;) {
        g.DialogRestartRequest = false;
        c.CurrentWeekYear = startYear;
        // Each turn offers the week before the last one looked at, but none before the ticket's
        // first week. With the run in week 30 week 29 comes first; if the user picks 25 and it is
        // empty, 24 is offered next.
        g.WeekLowerBound = std::max(t.TipFirstIndex, g.WeekLowerBound - 1);
        g.WeekUpperBound = g.WeekLowerBound;
        core::SetCurrentDrawWeek(g.WeekLowerBound);
        d.CurrentIndex = g.WeekLowerBound;
        c.WeekOnlyInput = true;
        PresetWeekInputChecks();
        c.WeekOnlyInput = false;
        // Cancel and restart both leave with taken still false, which ends in a return to the run
        // dialog.
        if (!go() || g.DialogRestartRequest) break;
        g.WeekLowerBound = d.CurrentIndex;
        LoadWeekRecord(0, d.CurrentIndex, 0);
        const TicketWeekRecord& w = g.CurrentTicketWeek;
        if (!t.NoTicketRecord && w.GamesMarker == kGamesMarker) {
            // The stored system has to be in force before the rows are unpacked, because unpacking
            // goes by NumbersPerTip. The -1 asks for the system to be checked even if its number
            // is the one already set.
            if (w.SystemNumber != 0 && !systems::state().NormalPlayFlag) {
                int16_t skip = 0, force = -1;
                systems::ChangeTicketSystem(skip, force);
                if (!go() || skip != 0) break;
            }
            core::SetGamesPerTicket(w.GameCount, w.CountMarker);
            // Room for 50 rows is made before unpacking into the vector.
            if (c.TicketRows.size() < 50) c.TicketRows.resize(50);
            core::UnpackTipNumbers(QString::fromLatin1(w.Rows, sizeof w.Rows), c.TicketRows, c.NumbersPerTip,
                                   1);
            // The games count as adopted only if ContinueFlag came through the unpacking unharmed.
            taken = go();
            break;
        }
        core::SetNoGameMessage();
        core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 2, -1);
        if (!go()) break;
    }
    // A ticket that had no range before gets one made of the typed start week alone when nothing
    // was adopted.
    if (!taken && !hadRange) {
        t.TipBaseYear = startYear;
        t.TipBaseWeek = startWeek;
        t.TipFirstIndex = t.TipLastIndex = startWeek;
    }
    // Done whether or not games were adopted: they are to be stored under the run's week, not
    // under the week they came from.
    g.WeekLowerBound = lower;
    g.WeekUpperBound = upper;
    c.IndexBaseYear = baseYear;
    c.IndexBaseWeek = baseWeek;
    c.CurrentWeekText = weekText;
    c.CurrentWeekDigits = weekDigits;
    c.CurrentYearDigits = yearDigits;
    c.CurrentWeekNumber = week;
    c.CurrentWeekYear = year;
    g.TicketWeekIndex = ticketWeek;
    d.CurrentIndex = index;
    core::state().PermanentTicket = permanent;
    core::state().CommandTitle = title;
    core::state().HeadLines[1] = title;
    shell::PrintHeadLines(1, c.LineCount);
    if (!taken) {
        // Back to the run dialog; the week keeps what it had.
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
        return Next::RestartRun;
    }
    if (d.FindHistoricalWins) {
        // Nothing is generated for kept games; the historical wins are computed.
        int32_t corrections = 0;
        // The count is dropped on purpose of the listing: CorrectionCount stays at the 0 set
        // above, so kept games show no correction line.
        GenerateTipRows(corrections, -1);
        c.NumbersPerGame = saved_.NumbersPerGame;
        if (!go()) return Next::EndRun;
    }
    return listAndStore(ticket);
}

// The stored games of the week onto the slips.
Next Session::printStoredWeek(int32_t ticket) {
    // Glücksspirale has no rows to unpack; its record goes to the slips as it is.
    if (!c.GluecksspiraleGame) {
        const TicketWeekRecord& w = g.CurrentTicketWeek;
        core::SetGamesPerTicket(w.GameCount, w.CountMarker);
        // A game count that is refused gives up this ticket only, so the flag is reset for the
        // next one.
        if (!go()) {
            c.ContinueFlag = -1;
            return Next::Ticket;
        }
        if (c.TicketRows.size() < 50) c.TicketRows.resize(50);
        core::UnpackTipNumbers(QString::fromLatin1(w.Rows, sizeof w.Rows), c.TicketRows, c.NumbersPerTip, 1);
        if (!go()) return Next::EndRun;
    }
    bool printed = false;
    const Next next = printSlips(ticket, printed);
    if (next != Next::Ticket) return next;
    return endOfTicket();
}

// A printer that is no longer ready ends the run; otherwise the flags are set so that the next
// ticket starts as if nothing had been interrupted.
Next Session::endOfTicket() {
    tickets::CloseWorkFile();
    if (!core::state().PrinterReady) return Next::EndRun;
    c.SkipNextEvent = false;
    c.ContinueFlag = -1;
    sh.NewTableFlag = false;
    return Next::Ticket;
}

// The week's lottery numbers are entered and written into every week of its run.
Next Session::enterLotteryNumbers(int32_t ticket) {
    sh.FirstPagePending = true;
    if (core::state().PermanentTicket) {
        int32_t record = 0;
        core::ReadCurrentWeekStake(record);
    }
    draws::ShowSpiel77Form();
    if (!go()) return Next::EndRun;
    // Has to come before the update, which writes the saved lottery fields into each week of the
    // run.
    SaveLotteryNumbers();
    core::state().PermanentTip = core::state().PermanentTicket;
    QString first, firstYear;
    UpdateTicketWeekRecords(runLastIndex_, first, firstYear, 1, ticket, 0);
    return Next::Ticket;
}

// Lists the games on the screen and, if requested, on the printer, and stores them once they are
// accepted. The buffer is filled inside the loop; checking it, printing slips and writing records
// follow only after both passes.
Next Session::listAndStore(int32_t ticket) {
    int16_t pass = 0, reset = -1;
    firstStoreDone_ = false;
    bool stored = false;
    while (pass < 2) {
        shell::BeginListOutput(pass, reset);
        if (!go()) {
            // Neither screen nor printer: nothing is listed and nothing goes into the buffer.
            c.ContinueFlag = -1;
            shell::FinishListOutput(pass, 0);
            break;
        }
        // The head of the listing; the block then begins a first page below it.
        const auto head = [&] {
            shell::SetWideOutput(1);
            if (g.Generation.CorrectionCount != 0) {
                core::FormatCorrectionText(2, g.Generation.CorrectionCount);
                c.LineCount = 2;
            } else {
                c.LineCount = 1;
            }
            sh.FirstPagePending = true;
            // One line past the page's end, so that the block's page check finds no room and
            // begins a page of its own below the head.
            sh.CurrentLine = int16_t(std::min(c.PageLastLine + 1, 32767));
        };
        head();
        const bool onScreen = pass == 1 && core::state().ScreenOutput;
        bool redisplay = false;
        int32_t redisplayTop = 0;
        for (;;) {
            c.AnswerFlag = -1;
            int16_t header = 0, twoPerLine = 0;
            required(printFormHooks().CountTipOutputLines, "CountTipOutputLines")(header, twoPerLine);
            // A copy, because OutputTicketBlock takes the count by reference and the head's own
            // count is needed again on the next turn.
            int16_t lineCount = c.LineCount;
            OutputTicketBlock(lineCount);
            if (!go()) return Next::EndRun;
            // Only the screen pass asks. On paper AnswerFlag keeps the -1 set above, which counts
            // as Ja.
            if (!onScreen) break;
            // After an analysis the question returns to the height it had before, not to where the
            // analysis left off.
            if (redisplay) sh.NextBoxTop = redisplayTop;
            redisplay = false;
            SetStoreQuestion(1);
            const bool euroLotto = c.CountryNumber == 14;
            if (!c.GluecksspiraleGame && (!(c.PolandActive || euroLotto) || c.DrawHistoryAvailable))
                c.ExtraButtonCaption = QStringLiteral("&Hist. Analyse");
            c.ExtraAnswer = 0;
            // Below the listing, in twips from the window's top.
            int16_t below = int16_t(-std::clamp<int32_t>(sh.NextBoxTop + sh.LineHeight + 325, 100, 32767));
            // The position is passed as a negative number: a box top of 2000 with a line height of
            // 240 gives 2000 + 240 + 325 = 2565, passed as -2565. The clamp keeps it at 100 or
            // more and within 16 bits.
            ShowResultMessage(below, 1);
            c.ExtraButtonCaption.clear();
            if (!go()) return Next::EndRun;
            if (c.ExtraAnswer == -1) {
                // The button can be offered without a draw history too; pressing it then only
                // draws the page again.
                if (c.DrawHistoryAvailable) {
                    // The hypothetical wins of these games over the draw history; nothing is written.
                    if (c.SafeRedraw) showTicketBoxes(false);
                    redisplayTop = sh.NextBoxTop;
                    redisplay = true;
                    // Fills the counts and markers in the buffer. The returned number of weeks
                    // matters for writing only and is not used here.
                    prepareRecord();
                    const shell::FormControls* form = core::state().OutputForm.get();
                    const int32_t width = form ? form->width : 0, height = form ? form->height : 0;
                    RunHistoricalWinCheck(-1);
                    // The analysis widened the window for its tables; the listing gets the size
                    // it had, not a window that grows with each analysis.
                    shell::RestoreOutputFormSize(width, height);
                    c.ExtraAnswer = 0;
                    c.ContinueFlag = -1;
                    if (c.SafeRedraw) showTicketBoxes(true);
                    // The analysis listed on the same window: the ticket is drawn again on a page of
                    // its own under the run's head, not over what stood there.
                    head();
                    shell::LayoutHeadLine();
                    shell::PrintHeadLines(1, c.LineCount);
                } else {
                    c.RedrawMode = true;
                }
                continue;
            }
            // The page was drawn again before an answer came, so the block is put out once more
            // and the question asked anew.
            if (c.RedrawMode) continue;
            break;
        }
        if (c.AnswerFlag != -1) {
            shell::FinishListOutput(pass, 0);
            return Next::Ticket;  // Nein: nothing is stored
        }
        // Into the week buffer.
        t.NoTicketRecord = false;
        TicketWeekRecord& w = g.CurrentTicketWeek;
        // The accepted rows are the same on both passes, so they are packed once. The lottery
        // numbers are cleared with them, because those of the old games do not belong to the new
        // ones.
        if (!firstStoreDone_) {
            firstStoreDone_ = true;
            w.Factor1 = w.Factor2 = 0;
            w.FactorsMarker = 0;
            rt::putFixedText(w.Rows, int(sizeof w.Rows),
                             core::PackTipArray(c.TicketRows, c.NumbersPerTip, 1));
        } else if (onScreen) {
            recordsDone_ = false;
        }
        w.GamesMarker = kGamesMarker;
        stored = true;
        shell::FinishListOutput(pass, 0);
        // Without a printer request the screen pass was the only one.
        if (!core::state().PrinterRequested) break;
    }
    if (!stored) return Next::Ticket;
    prepareRecord();
    if (!rowsAgreeWithMarker()) {
        // A week that claims games it does not hold would block the week and print nothing.
        c.MessageLines[1] = QStringLiteral("Die Spiele für Woche ") + c.CurrentWeekText +
                            QStringLiteral(" sind unvollständig und werden nicht gespeichert!");
        core::ShowMessage(-1, 1, QStringLiteral("FEHLER"), -1, 2, -1);
        // The buffer must not go on claiming games after they were refused.
        g.CurrentTicketWeek.GamesMarker = 0;
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
        return Next::Ticket;
    }
    bool printed = false;
    // The slips come before the records, so that lottery numbers taken while printing can still be
    // written with the week.
    if (core::optionGlobals().SlipPrintingOn) {
        const Next next = printSlips(ticket, printed);
        if (next != Next::Ticket) return next;
    }
    writeRecords(ticket);
    tickets::CloseWorkFile();
    if (!core::state().PrinterReady) return Next::EndRun;
    c.ContinueFlag = -1;
    sh.NewTableFlag = false;
    return Next::Ticket;
}

// Shared by generated games, stored weeks and standard games. The loop runs once, except for
// standard games of a system, where it visits each system. It reports through printed whether a
// slip went out, which decides whether numbers are asked for afterwards.
Next Session::printSlips(int32_t ticket, bool& printed) {
    auto& y = systems::state();
    const bool euroLotto = c.CountryNumber == 14;
    bool confirmed = !euroLotto;
    if (!core::state().PrintStandardMode) {
        if (!core::state().GenerateMode && !core::state().PrintCommandMode) {
            c.ExtraLottery1Played = c.PlayExtraLottery1;
            c.ExtraLottery2Played = c.PlayExtraLottery2;
        }
        // With neither an extra lottery nor the Superzahl in play there is no number to store.
        if (!(c.ExtraLottery1Played || c.ExtraLottery2Played || core::state().SuperzahlActive))
            y.StoreLosNumbers = false;
    }
    if (core::state().GenerateMode && !euroLotto) {
        c.LineCount = 1;
        shell::ResetHeadLine();
        c.MessageLines[1] = QStringLiteral("Spielschein ") +
                            (c.SlipExportMode ? QStringLiteral("exportieren") : QStringLiteral("drucken")) +
                            QStringLiteral("?");
        core::ShowMessage(-1, 1, c.TitleLine, -1, 1, -1);
        // Read before the flag is reset below. Nein only leaves out the slip, while Abbrechen ends
        // the run.
        confirmed = c.AnswerFlag == -1 && go();
        if (!go()) {
            c.ContinueFlag = -1;
            c.BreakFlag = 0;
            return Next::EndRun;
        }
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
    }
    if (!confirmed) return Next::Ticket;
    const bool pattern = c.PatternSystemFlag;
    if (!pattern) ShowRecommendedSuperzahl();
    int16_t lastSystem = c.SystemIndex, firstSystem = c.SystemIndex;
    // With 12 systems, standard games of a pattern or system run over 1..12. A generated or stored
    // pattern takes a single turn, and other games stay with the current system index.
    if (pattern) {
        firstSystem = 1;
        lastSystem = core::state().PrintStandardMode ? c.SystemCount : int16_t(1);
    } else if (core::state().PrintStandardMode && y.SystemPlayFlag) {
        firstSystem = 1;
        lastSystem = c.SystemCount;
    }
    const QString folder = rt::resolvePath(c.TicketFolder);
    if (core::state().PrintStandardMode && (folder.isEmpty() || !QFileInfo(folder).isDir())) {
        // A ticket without its folder has no standard games to print.
        return core::state().MultiTicketRun ? Next::Ticket : Next::EndRun;
    }
    c.LinearGridLayout = saved_.LinearGridLayout;
    bool storedNumbers = false;
    int16_t firstSlip = -1;
    for (int16_t system = firstSystem; system <= lastSystem; ++system) {
        if (core::state().PrintStandardMode) {
            c.SystemIndex = system;
            t.NoTicketRecord = false;
            if (y.SystemPlayFlag) systems::SetSpielformSystem();
            int16_t found = 0, missing = 0;
            tickets::CheckStandardGames(0, found, missing);
            if (!go()) {
                core::UpdateCommandTitle(-1);
                break;
            }
            // A system without standard games is passed over, and the command title is brought
            // back for the next one.
            if (found == 0) {
                core::UpdateCommandTitle(-1);
                continue;
            }
            const auto& ts = tickets::state();
            // In a run over several tickets a ticket is printed only when it is due: an offset of
            // 40 with 2 run weeks is due at week index 42, and the run has to be 2 weeks long as
            // well. An offset of 0 or less sets no such condition.
            if (core::state().MultiTicketRun && !core::state().IgnoreTicketRunTimes &&
                ts.NextPrintOffset > 0 &&
                (ts.NextPrintOffset + ts.StandardRunWeeks != standardWeekIndex_ ||
                 ts.StandardRunWeeks != core::state().RunLengthWeeks))
                return Next::Ticket;
            int16_t skip = 0;
            PrepareTicketGameType(skip);
            if (!go()) return Next::EndRun;
            if (skip != 0) continue;
            c.PlayExtraLottery1 = c.ExtraLottery1Played && y.SlipPrinterIsPrinter;
            c.PlayExtraLottery2 = c.ExtraLottery2Played;
        }
        if (pattern) {
            if (printPatternSystem() == Next::EndRun) return Next::EndRun;
            printed = true;
            continue;
        }
        // The slips are counted from 1 again for each system.
        core::state().PrintTicketIndex = core::state().FirstTicketNumber = 1;
        if ((c.PolandActive || euroLotto) && core::state().PrintCommandMode &&
            (core::state().PrintStandardMode || core::state().PermanentTicket)) {
            // Raised only while the form is open, so that later entries are not taken for ones
            // coming from a ticket.
            sh.LotteryEntryFromTicket = true;
            draws::ShowSpiel77Form();
            sh.LotteryEntryFromTicket = false;
            if (!go()) return Next::EndRun;
        }
        int16_t again = 0, firstOfRun = firstSlip;
        required(printFormHooks().PrintSlipConfirmed, "PrintSlipConfirmed")(rt::flag(y.StoreLosNumbers),
                                                                            again, firstSlip, firstOfRun);
        // A break and not a return, so that the function state is still restored below.
        if (!go() || !core::state().PrinterReady) break;
        printed = true;
        // Only the print commands give numbers slip by slip here.
        if (!core::state().PrintCommandMode || c.SkipNextEvent) continue;
        if (y.StoreLosNumbers) {
            storedNumbers = true;
            const bool extra1 = c.ExtraLottery1Played, play1 = c.PlayExtraLottery1;
            sh.LotteryEntryFromTicket = true;
            // AssignLosNumber writes the first number only if this flag is set. For these play
            // forms the user's choice from the start of the command decides, and both flags return
            // to their values right after the call.
            if (anyPlayForm_) c.ExtraLottery1Played = saved_.PlayExtraLottery1;
            QString text;
            AssignLosNumber(text, y.LastLosNumber, y.LosNumberCountStep, rt::flag(y.AutoLosNumbers));
            sh.LotteryEntryFromTicket = false;
            c.ExtraLottery1Played = extra1;
            c.PlayExtraLottery1 = play1;
            if (!go()) return Next::EndRun;
            if (core::state().PrintStandardMode) {
                // Rows and marks stay as stored: the standard game gets its lottery number.
                const int16_t id = core::state().CommandId;
                // The store runs under the id of the store command; the id returns at once, before
                // the run can end on a cancel.
                core::state().CommandId = 2010;
                tickets::StoreStandardGame(QByteArray(), QByteArray(), 0, 0, 0);
                core::state().CommandId = id;
            } else {
                core::state().PermanentTip = core::state().PermanentTicket;
                // The number belongs to the whole run of the stored record, so it is written into
                // as many weeks as the record was played for.
                core::state().RunLengthWeeks = GetRecordRunWeeks();
                QString first, firstYear;
                UpdateTicketWeekRecords(runLastIndex_, first, firstYear, core::state().RunLengthWeeks, ticket,
                                        0);
            }
        } else if (core::state().PrintStandardMode) {
            // With no numbers to store, the standard games are still marked with the week of this
            // run.
            tickets::StoreStandardGameMarkers(int16_t(standardWeekIndex_));
        }
    }
    t.NoTicketRecord = false;
    systems::RestoreFunctionState();
    // The pattern's slips took their lottery numbers slip by slip: the records follow.
    if (pattern) return Next::Ticket;
    if (core::state().PrintStandardMode) {
        tickets::CloseNumberFile(t.CurrentFileName, 0);
        return go() && core::state().PrinterReady ? Next::Ticket : Next::EndRun;
    }
    if (!go()) return Next::EndRun;
    // Nothing is asked if no slip was printed or if the loop has stored the numbers already.
    return numbersAfterPrinting(ticket, printed && !storedNumbers);
}

// A built-in pattern system: the ticket's numbers spread over the pattern's rows, slip by slip, as
// an own system's slips are printed. The run's own tickets and game types stay as they were.
Next Session::printPatternSystem() {
    const TicketWeekRecord& w = g.CurrentTicketWeek;
    systems::PrepareKombiSystem();
    // A stored number of at least 1 tells that the lottery was played in this week; the user's
    // setting has to allow it as well.
    c.ExtraLottery1Played = w.Factor1 >= 1 && c.PlayExtraLottery1;
    c.ExtraLottery2Played = w.Factor2 >= 1 && c.PlayExtraLottery2;
    // The own-system printing uses the same run fields. Left changed, they would alter the bounds
    // of the ticket loop that called this method.
    const bool multi = core::state().MultiTicketRun, ticketRange = core::state().TicketRangeRun,
               typeRange = core::state().GameTypeRangeRun;
    const int32_t firstTicket = core::state().RunFirstTicket, lastTicket = core::state().RunLastTicket;
    const int16_t firstType = core::state().RunFirstGameType, lastType = core::state().RunLastGameType;
    const bool unattended = draws::serviceState().UnattendedRun;
    required(printFormHooks().PrintOwnSystemSlips, "PrintOwnSystemSlips")();
    core::state().MultiTicketRun = multi;
    core::state().TicketRangeRun = ticketRange;
    core::state().GameTypeRangeRun = typeRange;
    core::state().RunFirstTicket = firstTicket;
    core::state().RunLastTicket = lastTicket;
    core::state().RunFirstGameType = firstType;
    core::state().RunLastGameType = lastType;
    draws::serviceState().UnattendedRun = unattended;
    c.PatternSystemFlag = true;
    return go() ? Next::Ticket : Next::EndRun;
}

// Slips printed without their lottery numbers: the numbers are asked as in 2007.
Next Session::numbersAfterPrinting(int32_t ticket, bool ask) {
    // Poses as command 2007 for the length of the entry, so that the form and the record update
    // behave as they do there. The command id and both flags are set back on the common way out.
    const TicketWeekRecord& w = g.CurrentTicketWeek;
    const bool extra1 = w.Factor1 >= 1 && c.PlayExtraLottery1, extra2 = w.Factor2 >= 1 && c.PlayExtraLottery2;
    if (!ask || !(extra1 || extra2 || core::state().SuperzahlActive)) return Next::Ticket;
    c.ExtraLottery1Played = extra1;
    c.ExtraLottery2Played = extra2;
    core::state().CommandId = 2007;
    core::state().ChangeExtraLotteryMode = true;
    sh.LotteryEntryFromTicket = true;
    Next next = Next::Ticket;
    if (core::state().PrintCommandMode) {
        // The first week of the stored run: last index 20 and 3 weeks give 18. If that is the week
        // printed, the numbers are preset for the run's whole length; for any other week, or a
        // permanent ticket, for one week.
        const int32_t first = t.TipLastIndex - core::state().RunLengthWeeks + 1;
        if (g.TicketWeekIndex == first && !core::state().PermanentTicket) {
            draws::serviceState().CurrentIndex = first;
            core::state().RunLengthWeeks = c.DefaultRunWeeks = GetRecordRunWeeks();
        } else {
            draws::serviceState().CurrentIndex = firstRunIndex_;
            g.TicketWeekIndex = core::state().PermanentTicket ? lastIndexSeen_ : firstRunIndex_;
            c.DefaultRunWeeks = 1;
        }
        next = enterLotteryNumbers(ticket);
        c.DefaultRunWeeks = saved_.DefaultRunWeeks;
    } else {
        draws::ShowSpiel77Form();
        if (!go()) next = Next::EndRun;
    }
    // The flag is made to agree with the result, since the loop above judges a cancel by the flag
    // and not by the returned value alone.
    c.ContinueFlag = next == Next::EndRun ? 0 : -1;
    core::state().CommandId = saved_.SavedCommandId;
    core::state().ChangeExtraLotteryMode = false;
    sh.LotteryEntryFromTicket = false;
    return next;
}

// Uses the box range that OutputTicketBlock noted for the last block on the screen; boxes that do
// not exist are passed over.
void Session::showTicketBoxes(bool visible) {
    if (!core::state().OutputForm) return;
    for (int16_t i = g.FirstShownBox; i <= g.LastShownBox; ++i)
        if (shell::PictureBox* box = core::state().OutputForm->boxAt(i)) box->visible = visible;
}

void Session::writeRecords(int32_t ticket) {
    if (core::state().PrintCommandMode || recordsDone_) return;
    // Comes before the update because it completes the buffer that is about to be written and cuts
    // a permanent ticket to one week.
    const int16_t weeks = prepareRecord();
    QString first, firstYear;
    UpdateTicketWeekRecords(runLastIndex_, first, firstYear, weeks, ticket, -1);
    recordsDone_ = true;
}

// Whether the buffer's games marker and its rows tell the same: each game it counts holds numbers.
bool Session::rowsAgreeWithMarker() const {
    const TicketWeekRecord& w = g.CurrentTicketWeek;
    // A week that claims no games has nothing to contradict, and Glücksspirale has no rows.
    if (w.GamesMarker != kGamesMarker || c.GluecksspiraleGame) return true;
    // Records of the earlier count format (other markers) count pairs: their first games are checked.
    if (w.GameCount < 1 || w.NumbersPerTip < 1) return false;
    // 12 games of 6 numbers are checked in the first 72 bytes; a larger product stops at the end
    // of the row field.
    const int numbers = std::min<int>(int(sizeof w.Rows), int(w.GameCount) * w.NumbersPerTip);
    const int highest = std::max<int>(c.HighestNumber, 49);
    for (int i = 0; i < numbers; ++i) {
        // Read as unsigned, since a byte above 127 could otherwise turn negative. A 0 means an
        // unfilled place and fails the check.
        const int n = uint8_t(w.Rows[i]);
        if (n < 1 || n > highest) return false;
    }
    return true;
}

// The week buffer as it is written: its counts and markers; returns the weeks of the run to write.
int16_t Session::prepareRecord() {
    TicketWeekRecord& w = g.CurrentTicketWeek;
    int16_t marker = 0;
    int16_t weeks = core::state().RunLengthWeeks;
    // One record stands for all weeks of a permanent ticket, so it carries ** in place of a week
    // and a single week is written, whatever the run length.
    if (core::state().PermanentTip) {
        c.CurrentWeekDigits = c.CurrentYearDigits = QStringLiteral("**");
        weeks = 1;
        marker = kPermanentMarker;
    }
    // Adopted games keep the system, count and game type of the record they came from, which
    // takeOver left in the buffer.
    if (!core::state().KeepExistingGame && !c.GluecksspiraleGame) {
        // The play form the games were made with: a later adoption finds the system by this number.
        w.NumbersPerTip = c.NumbersPerTip;
        w.SystemNumber = c.SystemNumber;
        w.GameCount = c.GamesPerTicket;
        w.CountMarker = kCountMarker;
        rt::putFixedText(w.GameTypeCode, 4, c.GameTypeCode);
        w.SystemMarker = kSystemMarker;
    }
    // Written for ordinary weeks too: the 0 removes a permanent mark that the buffer may still
    // hold from the week loaded before.
    w.PermanentMarker1 = w.PermanentMarker2 = marker;
    w.CountryNumber = c.CountryNumber;
    return weeks;
}

// Follows each run, not just the last one, so that the next dialog meets the command's original
// settings. The system values come last and so stand whatever RestoreTicketState has set.
void Session::endRun() {
    shell::SetWideOutput(0);
    core::RestoreTicketState();
    c.PlayExtraLottery1 = saved_.PlayExtraLottery1;
    c.PlayExtraLottery2 = saved_.PlayExtraLottery2;
    c.DefaultRunWeeks = saved_.DefaultRunWeeks;
    c.UsePreferredNumbers = saved_.UsePreferredNumbers;
    c.LinearGridLayout = saved_.LinearGridLayout;
    g.EnterNewStandardGames = false;
    g.StoreStandardGames = false;
    draws::serviceState().UnattendedRun = false;
    restoreSystem();
}

}  // namespace

void SetStoreQuestion(int16_t line) {
    core::State& c = core::state();
    const bool extra1 = c.ExtraLottery1Played, extra2 = c.ExtraLottery2Played;
    // The stake is worked out with the extra lotteries off, except for Glücksspirale; the flags
    // return before the text is put together.
    if (!c.GluecksspiraleGame) c.ExtraLottery1Played = c.ExtraLottery2Played = false;
    const QString stake = required(printFormHooks().SlipCostText, "SlipCostText")();
    c.ExtraLottery1Played = extra1;
    c.ExtraLottery2Played = extra2;
    c.MessageLines[line] =
        (c.GluecksspiraleGame ? QStringLiteral("Spielschein ") : QStringLiteral("Spiele")) +
        QStringLiteral(" speichern?") + QStringLiteral(" (Einsatz: ") + stake + QStringLiteral(")");
}

void AssignLosNumber(QString& text, int32_t& lastNumber, int32_t step, int16_t automatic) {
    core::State& c = core::state();
    const auto& y = systems::state();
    TicketWeekRecord& w = serviceState().CurrentTicketWeek;
    // Has to be read before the numbers are cleared below, as it decides whether a print may write
    // the second one.
    const bool super6Before = w.Factor2 >= 1;
    systems::BuildLosNumber(text, lastNumber, step, automatic);
    // No number (cancelled, or none to give): the stored numbers stay.
    if (c.ContinueFlag == 0 || lastNumber <= 0) return;
    // All three are cleared first, so that a lottery no longer played does not keep an old number.
    w.Factor1 = w.Factor2 = w.Factor3 = 0;
    w.FactorsMarker = w.ThirdMarker = kSystemMarker;
    if (core::state().GenerateMode || core::state().PrintCommandMode) {
        // A float holds whole numbers exactly up to 16777216, so 1234567 comes through unchanged.
        const auto number = float(lastNumber);
        if (y.StoreLosNumbers && c.ExtraLottery1Played) w.Factor1 = number;
        // A print gives the second number only to a record that already had one; a generated week
        // gets it whenever the lottery is played.
        if (c.ExtraLottery2Played && (!core::state().PrintCommandMode || super6Before)) w.Factor2 = number;
        if (core::state().SuperzahlActive) w.Factor3 = number;
    }
    // Copied after the new numbers are in, so that the run writes them into its other weeks too.
    if (core::state().PrintGeneratedMode) SaveLotteryNumbers();
}

// Works out the week the dialog offers first, as an index in the ticket's tip file. Both bounds
// end up equal on each path that sets them; printing standard games leaves them untouched.
void PresetWeekBounds(bool lotteryOrPrint) {
    core::State& c = core::state();
    ServiceState& g = serviceState();
    const tickets::State& t = tickets::state();
    const int16_t runWeeks =
        (lotteryOrPrint || core::state().DeleteGameMode) ? GetRecordRunWeeks() : int16_t(0);
    if (core::state().PrintStandardMode) return;
    g.WeekLowerBound = t.TipLastIndex;
    c.IndexBaseYear = t.TipBaseYear;
    c.IndexBaseWeek = t.TipBaseWeek;
    int16_t week = 0, year = 0;
    core::parseTypedWeek(c.StartDrawWeekText.trimmed() + u'/' + c.StartDrawYearText.trimmed(), week, year);
    // A start week that cannot be read leaves the current week and year as they are.
    if (week > 0) {
        c.CurrentWeekNumber = week;
        c.CurrentWeekYear = year;
    }
    if (c.TipRangeValid && t.TipLastIndex > 0) {
        // The record's run length is 0 for commands that did not ask for it and is raised to 1
        // here, so that the subtraction below stays right.
        core::state().RunLengthWeeks = std::max<int16_t>(runWeeks, 1);
        const int32_t cur = std::max<int32_t>(
            core::GetAbsWeek(c.CurrentWeekYear, t.TipBaseYear, c.CurrentWeekNumber), t.TipBaseWeek);
        if (lotteryOrPrint || core::state().DeleteGameMode) {
            // For an ordinary ticket, lottery entry and deletion begin at its last stored week.
            if (!core::state().PermanentTicket && !core::state().PrintCommandMode) {
                g.WeekLowerBound = std::max(t.TipLastIndex, t.TipFirstIndex);
                g.WeekUpperBound = g.WeekLowerBound;
                return;
            }
            if (core::state().PermanentTicket) g.WeekLowerBound = cur;
            // Steps back to the first week of the run: last week 20 and 3 weeks give 18, while a
            // single week stays where it is.
            g.WeekLowerBound = g.WeekLowerBound - core::state().RunLengthWeeks + 1;
        }
        if (core::state().PrintCommandMode) {
            // From the current week on; once this week's draw day is over, the next week.
            int32_t lower = std::max(cur, g.WeekLowerBound);
            // Both days counted from Monday (1) to Sunday (7), as the weeks run.
            const int today = platform::get().clock->now().date().dayOfWeek();
            const int drawDay = c.DrawWeekday <= 0 ? 7 : std::min<int>(c.DrawWeekday, 7);
            if (today > drawDay) ++lower;
            // With draw day 3 and today a Thursday (4), a current week 25 becomes 26. The result
            // is capped at the ticket's last week, so with last index 25 it stays 25.
            g.WeekLowerBound = std::min(lower, t.TipLastIndex);
        } else if (core::state().GenerateMode) {
            // New games go into the week after the last stored one, or into the current week if
            // that is later: last 20 gives 25 with current week 25, and 21 with current week 18.
            g.WeekLowerBound = std::max(cur, g.WeekLowerBound + 1);
        } else if (core::state().PermanentTicket) {
            g.WeekLowerBound = g.WeekLowerBound + 1;
        }
    } else {
        // Without a valid range the typed or current week is offered, and the flag tells that no
        // stored week limits it from below.
        g.WeekLowerBound = core::GetAbsWeek(c.CurrentWeekYear, t.TipBaseYear, c.CurrentWeekNumber);
        g.NoWeekLowerBound = true;
    }
    g.WeekUpperBound = g.WeekLowerBound;
}

void RunTicketSession() {
    Session session;
    session.run();
}

}  // namespace numaris::generation

namespace numaris::generation {

// Entry for the menus. Once BeginMenuCommand has been called, each way out has to pass
// EndMenuCommand, so checks added later must not return past it.
void RunTicketCommand(int16_t index) {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    // Dropped before the menu command begins, so there is nothing to end on this way out.
    if (sh.PrintJobEnding || c.ControlsUpdating) return;
    // The print menu runs its generated and standard games through here as well.
    shell::BeginMenuCommand(
        core::state().PrintCommandMode ? QStringLiteral("DruckenSub") : QStringLiteral("GenerateSub"), index);
    // Held in a local, because the session can change the shared command id while it runs.
    const int16_t id = core::state().CommandId;
    const bool session = (id >= 2001 && id <= 2004) || id == 2006 || id == 2007 || id == 3001 || id == 3002;
    const bool editing = id == 2009 || id == 2011;
    if (!session && !editing && id != 2010) {
        // No ticket command has this id (a separator's place): nothing runs.
        shell::EndMenuCommand();
        return;
    }
    if (go()) {
        // Printing reads the ticket only: another user's lock does not stop it.
        bool mayRun = true;
        if (id != 3001 && id != 3002) {
            CheckTicketInUse(-1, rt::flag(tickets::serviceState().TicketInUseByOther));
            // The command goes on only if the check leaves the answer at Ja.
            mayRun = c.AnswerFlag == -1;
        }
        if (go() && mayRun) {
            core::state().QuickSelectShowsSystems =
                !(core::state().PrintStandardMode || core::state().StandardListMode ||
                  core::state().DeleteGameMode || core::state().ChangeExtraLotteryMode);
            shell::PrepareEvaluation();
            if (go()) {
                core::SelectTipCountLimits();
                if (id == 2010) {
                    StoreStandardGamesCommand();
                } else if (editing) {
                    // The standard games (2009) or the preferred numbers (2011) of the ticket in the grid.
                    c.GamesPerTicket = c.MaxTipsPerTicket;
                    // Tells the number grid which of its two uses is meant; both open through the
                    // same call.
                    serviceState().StandardGamesEditing = id == 2009;
                    tickets::EditStandardGames(0);
                } else {
                    RunTicketSession();
                }
            }
        }
    }
    // Reached whether the command ran, was refused or was cancelled, so that the output window
    // does not stay open.
    shell::CloseOutputWindow(0);
    sh.PrintJobEnding = false;
    shell::EndMenuCommand();
}

}  // namespace numaris::generation
