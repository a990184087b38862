/*
 * Builds the listings of played games in one of three modes: the stored weeks of a ticket, the
 * standard games, or the slips of an own system. SetupGameList must run first, as it clears the
 * shared GameListState and sets the run range and head lines. GameListWeekStep is then called with
 * LoopIndex as its position; for stored weeks it gathers consecutive equal weeks into a block and
 * lists the block once a week no longer fits. EndGameListPass afterwards records the span listed,
 * and SetGameListOverview turns the counts and stakes gathered on the way into message lines.
 * ContinueFlag carries failure or a stop between the calls, so it is tested after nearly every
 * step.
 */
#include "draws/game_lists.h"

#include <algorithm>
#include <cstring>

#include "core/calendar.h"
#include "core/catalogue_draws.h"
#include "core/game.h"
#include "core/packed.h"
#include "core/prices.h"
#include "core/state.h"
#include "draws/game_selection.h"
#include "draws/lottery_evaluation.h"
#include "draws/state.h"
#include "generation/state.h"
#include "generation/ticket_block.h"
#include "generation/ticket_week_record.h"
#include "generation/week_records.h"
#include "generation/week_updates.h"
#include "printing/state.h"
#include "printing/tip_formats.h"
#include "runtime/currency.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/output_device.h"
#include "shell/paging.h"
#include "shell/print_job.h"
#include "shell/progress_box.h"
#include "shell/state.h"
#include "systems/companions.h"
#include "systems/play_form.h"
#include "systems/state.h"
#include "systems/stored_week.h"
#include "tickets/number_files.h"
#include "tickets/standard_games.h"
#include "tickets/state.h"
#include "tickets/ticket_records.h"
#include "tickets/tip_file.h"

namespace numaris::draws {

namespace {

using generation::TicketWeekRecord;

// Found in a week record's RunMarker when RunWeeks can be relied on, and in the game form's marker
// when a listed span is stored there.
constexpr int16_t kRunMarker = 12345;

// ContinueFlag uses -1 for "go on"; any other value ends the step or, where a caller resets it,
// drops just the current item.
bool go() {
    return core::state().ContinueFlag == -1;
}

// Factor3 counts only within 0 to 9; otherwise Factor1 stands in for it. With Factor1 = 2, a
// Factor3 of 12 gives 2, and so does a NaN, since both range tests fail on it.
float thirdFactor(const TicketWeekRecord& r) {
    return r.Factor3 >= 0 && r.Factor3 <= 9 ? r.Factor3 : r.Factor1;
}

// The stored factor is used only when the marker is 255 and the ticket is a SaarlandOnlineTicket;
// every other record counts as factor 1, whatever StakeFactor holds.
int16_t stakeFactorOf(const TicketWeekRecord& r) {
    return r.StakeFactorMarker == 255 && core::state().SaarlandOnlineTicket ? int16_t(r.StakeFactor)
                                                                            : int16_t(1);
}

// Floats compared by their bits, so that equal garbage groups alike and NaN never splits a run.
bool sameBits(float a, float b) {
    // The reverse side of comparing bits is that 0.0 and -0.0 count as different.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Week and year of a tip-file index as the week fields hold them (" 5", "97", "126").
void weekTexts(int32_t index, QString& week, QString& year) {
    const auto& t = tickets::state();
    core::WeekToYearWeek(index, t.TipBaseYear, t.TipBaseWeek, year, week);
}

// The draw date of a tip-file index: weekday, ", " and dd.mm.yy.
QString drawDateOf(int32_t index) {
    // ConvertDrawDate takes its week from the shared week and year fields, so these are swapped in
    // and put back afterwards. WorkText and DrawDateWithLabel are not restored: a caller must not
    // keep anything of its own in WorkText across this call.
    core::State& c = core::state();
    const QString keptWeek = c.CurrentWeekDigits, keptYear = c.CurrentYearDigits;
    weekTexts(index, c.CurrentWeekDigits, c.CurrentYearDigits);
    c.DrawDateWithLabel = false;
    core::ConvertDrawDate(0);
    c.CurrentWeekDigits = keptWeek;
    c.CurrentYearDigits = keptYear;
    return c.WorkText;
}

// The slot text of a tip-file index: week and the year's two digits, each in two characters.
QString slotText(int32_t index) {
    int32_t year = 0, week = 0;
    core::weekOfIndex(index, tickets::state().TipBaseYear, year, week);
    return core::weekFieldText(week) + core::recordYearText(year);
}

bool existingGamesMode() {
    return serviceState().Analysis.ExistingGamesMode;
}

// The number is read from the first five characters of the folder name, so "00042" gives 42.
int32_t ticketNumber() {
    return int32_t(rt::Val(core::state().TicketFolder.left(5)));
}

// A block begins as a single week, first and last being equal; generatedWeekStep then moves
// BlockLast on. The record of the first week stands for the whole block.
void startBlock(int32_t week, const TicketWeekRecord& r) {
    GameListState& gs = gameListState();
    gs.BlockOpen = true;
    gs.BlockFirst = gs.BlockLast = week;
    gs.BlockRecord = r;
    gs.BlockStakeFactor = stakeFactorOf(r);
}

// The games of the block on the current device; the pass goes on unless it was ended.
StepEnd listBlock() {
    // Lists the open block from its stored record, not from the week just read. NextWeek means the
    // pass may go on, even if the block was skipped; EndRun means ContinueFlag stopped it.
    core::State& c = core::state();
    shell::State& sh = shell::state();
    ServiceState& d = serviceState();
    GameListState& gs = gameListState();
    auto& g = generation::serviceState();
    const auto& t = tickets::state();
    // Closed before anything can return, so that no exit leaves a block that would be listed a
    // second time.
    gs.BlockOpen = false;
    // The called routines work on CurrentTicketWeek, so the block's record takes its place while
    // the block is listed. From here on every return has to go through finish, which puts the week
    // just read back. Note that r refers to the shared record and follows any change made to it.
    const TicketWeekRecord kept = g.CurrentTicketWeek;
    g.CurrentTicketWeek = gs.BlockRecord;
    const TicketWeekRecord& r = g.CurrentTicketWeek;
    // Both ends count: weeks 10 to 12 give a length of 3.
    const int32_t length = gs.BlockLast - gs.BlockFirst + 1;
    const bool openEnd = core::state().PermanentTicket && gs.BlockLast >= t.TipLastIndex;
    // The longer of the block and the stored run wins, held within int16_t: a block of 3 weeks
    // whose record says RunWeeks 5 gives 5.
    core::state().RunLengthWeeks =
        int16_t(std::clamp<int32_t>(std::max<int32_t>(length, r.RunWeeks), 1, 32767));
    core::state().StakeFactor = gs.BlockStakeFactor;

    auto finish = [&](StepEnd e) {
        g.CurrentTicketWeek = kept;
        return e;
    };
    if (!c.GluecksspiraleGame && c.GameType == 1) SaveGameSelection();
    if (!c.GluecksspiraleGame && c.GameType > 1) {
        // The key names a system by its type code, system number, numbers per tip and country
        // number. Once ChangeTicketSystem has asked to skip it, later blocks with the same key are
        // passed over without calling it again, until SetupGameList clears the set.
        const QString stored = QString::fromLatin1(r.GameTypeCode, 3) + u'/' +
                               QString::number(r.SystemNumber) + u'/' + QString::number(r.NumbersPerTip) +
                               u'/' + QString::number(r.CountryNumber);
        if (gs.RefusedSystems.contains(stored)) return finish(StepEnd::NextWeek);
        int16_t skip = 0, force = 0;
        systems::ChangeTicketSystem(skip, force);
        if (!go()) return finish(StepEnd::EndRun);
        if (skip != 0) {
            gs.RefusedSystems.insert(stored);
            return finish(StepEnd::NextWeek);
        }
    }
    // Among existing games one record stands for its whole run, so RunWeeks is counted, at least
    // 1; otherwise the weeks of the block are. A redraw shows a block again and must not count it
    // twice.
    if (!c.RedrawMode) d.AnalysedCount += existingGamesMode() ? std::max<int16_t>(r.RunWeeks, 1) : length;
    core::SetGamesPerTicket(r.GameCount, r.CountMarker);
    if (!go()) {
        // A ticket without rows costs only this block: the flag goes back to -1, since the next
        // go() would otherwise end the whole run.
        if (!d.NoRowsFound) return finish(StepEnd::EndRun);
        c.ContinueFlag = -1;
        return finish(StepEnd::NextWeek);
    }
    if (!c.GluecksspiraleGame) {
        // The unpacked rows need room for 50 entries; a larger list is left at its size.
        if (c.TicketRows.size() < 50) c.TicketRows.resize(50);
        core::UnpackTipNumbers(QString::fromLatin1(r.Rows, sizeof r.Rows), c.TicketRows, c.NumbersPerTip, 1);
        if (!go()) return finish(StepEnd::EndRun);
    }
    // The stakes of the listed weeks for the overview.
    const rt::Currency week = c.GamePrice * int64_t(std::max<int16_t>(c.GamesPerTicket, 0)) *
                              int64_t(std::max<int16_t>(gs.BlockStakeFactor, 1));
    // Games times price times stake factor, for each week: at a price of 1.00, 10 games with
    // factor 2 over 3 weeks add 60.00.
    d.WeekMainGameStakes += week * int64_t(existingGamesMode() ? std::max<int16_t>(r.RunWeeks, 1) : length);

    QString head = GameBlockHead(gs.BlockFirst, gs.BlockLast, openEnd);
    if (existingGamesMode()) head = QStringLiteral("Vorhandene ") + head;
    const int16_t headIndex = std::max<int16_t>(c.LineCount, 1);
    core::state().HeadLines[headIndex] = head;
    int16_t headerFlag = 0, twoPerLine = 0;
    // Has to come before the page check on the printer, which reckons with TipOutputLines.
    printing::CountTipOutputLines(headerFlag, twoPerLine);
    if (!sh.PrinterOutput) {
        sh.FirstPagePending = true;
        // One line more than the page holds can never fit, so each block starts a new page on the
        // screen.
        int16_t needed = int16_t(core::state().PageLastLine + 1), heads = headIndex, withHeads = -1;
        shell::CheckNewPage(needed, core::state().HeadLines, heads, withHeads);
    } else {
        const int extra = core::state().MultiTicketRun ? 5 : 2;
        int16_t needed = int16_t(std::clamp<int32_t>(
                    int32_t(sh.CurrentLine) + sh.TipOutputLines + extra + (c.GameType > 1 ? 1 : 0), 0,
                    32767)),
                heads = 1, withHeads = -1;
        shell::CheckNewPage(needed, core::state().HeadLines, heads, withHeads);
        // Over several weeks the block's page header carries the head line already.
        if (go() && !core::state().MultiTicketRun) shell::PrintLine(sh.OutputLine, 0, head);
    }
    if (!go()) return finish(StepEnd::EndRun);
    int16_t lineCount = sh.PrinterOutput ? int16_t(1) : headIndex;
    generation::OutputTicketBlock(lineCount);
    if (!go()) return finish(StepEnd::EndRun);
    // A block broken off here is not entered in ListedFirst and ListedLast, so the stored span
    // does not claim it.
    if (c.SkipNextEvent || c.BreakFlag != 0) return finish(StepEnd::NextWeek);
    if (!c.GluecksspiraleGame) {
        // The lottery line of a block before the newer rules follows the older ones.
        const bool pending = c.RulesSwitchPending;
        if (pending) core::state().NewRulesEra = core::state().SuperzahlActive = false;
        CompareLotteryNumbers(0, -1, -1);
        // The flags return before go() is tested, so a stopped run does not leave the older rules
        // in force. SuperzahlActive is derived anew from the game and not taken from its earlier
        // value.
        if (pending) {
            core::state().NewRulesEra = true;
            core::state().SuperzahlActive = !c.AuswahlwetteGame;
        }
        if (!go()) return finish(StepEnd::EndRun);
    }
    // Each listed block overwrites the span, so after the pass it describes the last one.
    // EndGameListPass compares it with the stored span; "****" marks an end left open by a
    // permanent ticket.
    gs.ListedFirst = slotText(gs.BlockFirst);
    gs.ListedLast = openEnd ? QStringLiteral("****") : slotText(gs.BlockLast);
    // Remembered because paging in the output window moves LoopIndex. If it went from 20 to 12,
    // NextWeek becomes 13, the week the pass reaches next.
    const int32_t loop = sh.LoopIndex;
    if (sh.PrinterOutput) {
        if (sh.CurrentLine < core::state().PageLastLine && !c.GraphicViewFlag)
            shell::PrintLine(sh.OutputLine, 0, QString());
    } else {
        // Entries are counted from 1, hence three elements for two. A block from week 100 with a
        // run of 3 gives 100 and 102.
        if (sh.PageStartTable.size() < 3) sh.PageStartTable.resize(3);
        sh.PageStartCount = 2;
        sh.PageStartTable[1] = gs.BlockFirst;
        sh.PageStartTable[2] = gs.BlockFirst + core::state().RunLengthWeeks - 1;
        sh.ScrollLargeChange = std::max<int32_t>(core::state().RunLengthWeeks, 1);
        shell::ShowOutputWindow();
        if (!go()) return finish(StepEnd::EndRun);
        // The block's page has been shown: what follows begins a page of its own without a wait.
        sh.FirstPagePending = true;
    }
    // A block stored without its run: its weeks learn the run they belong to, once.
    if (!existingGamesMode() && r.RunMarker != kRunMarker) {
        // RunLengthWeeks is set again because the value used for the display may be the longer
        // stored RunWeeks; the records must learn the length of the block itself.
        g.TicketWeekIndex = gs.BlockFirst;
        core::state().RunLengthWeeks = int16_t(std::clamp<int32_t>(length, 1, 32767));
        int32_t lastIndex = 0;
        QString firstWeek, firstYear;
        generation::UpdateTicketWeekRecords(lastIndex, firstWeek, firstYear, 0, ticketNumber(), 0);
    }
    // The user paged to another week: the grouping starts afresh there.
    if (sh.LoopIndex != loop) gs.NextWeek = sh.LoopIndex + 1;
    return finish(StepEnd::NextWeek);
}

// Handles the week at LoopIndex. If weeks 10 to 12 are equal and 13 differs, the steps for 10 to
// 12 only extend the block; step 13 lists it and opens a new one.
StepEnd generatedWeekStep() {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    GameListState& gs = gameListState();
    auto& g = generation::serviceState();
    const int32_t week = sh.LoopIndex;
    // At the start of a run, or after a jump, an open block is dropped unlisted, because its weeks
    // no longer adjoin the present one.
    if (week == sh.RunFirstIndex || week != gs.NextWeek) {
        gs.BlockOpen = false;
        serviceState().Analysis.BackwardNavigation = false;
    }
    gs.NextWeek = week + 1;
    bool found = false;
    // Existing games arrive already loaded in CurrentTicketWeek, so nothing is read here. A record
    // without the marker has no reliable RunWeeks and is taken as a run of one week.
    if (existingGamesMode()) {
        found = true;
        if (g.CurrentTicketWeek.RunMarker != kRunMarker) {
            g.CurrentTicketWeek.RunMarker = kRunMarker;
            g.CurrentTicketWeek.RunWeeks = 1;
        }
    } else {
        g.TicketWeekIndex = week;
        int16_t f = 0;
        generation::ReadWeekState(0, f);
        found = f != 0;
    }
    if (!found) {
        // A week without games ends the block before it.
        if (gs.BlockOpen) return listBlock();
        return StepEnd::NextWeek;
    }
    // A copy is needed, as CurrentTicketWeek changes while the earlier block is listed.
    const TicketWeekRecord r = g.CurrentTicketWeek;
    // Equal games alone are not enough: a pending change of rules or a gap between the weeks also
    // starts a new block, so one block never spans two sets of rules.
    if (gs.BlockOpen && SameGameWeek(gs.BlockRecord, r) && !c.RulesSwitchPending &&
        week == gs.BlockLast + 1) {
        gs.BlockLast = week;
    } else {
        if (gs.BlockOpen) {
            const StepEnd e = listBlock();
            if (e != StepEnd::NextWeek) return e;
            // The user paged elsewhere while the earlier block was shown, so this week is given up
            // and the pass goes on from the new position.
            if (sh.LoopIndex != week) return StepEnd::NextWeek;
            g.CurrentTicketWeek = r;
        }
        startBlock(week, r);
    }
    // No later week will close the last block, so it is listed at once. If the last week differs
    // from the one before, this step lists two blocks.
    if (week >= sh.RunLastIndex) return listBlock();
    return StepEnd::NextWeek;
}

// Goes through all systems of the game type in a single call; a SystemCount of 0 still gives one
// round, which serves the games without systems.
StepEnd standardWeekStep() {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    const int16_t systems = std::max<int16_t>(c.SystemCount, 1);
    for (int16_t i = 1; i <= systems; ++i) {
        if (c.GameType > 1) {
            c.SystemIndex = i;
            systems::SetSpielformSystem();
        }
        int16_t found = 0, missing = 0;
        tickets::CheckStandardGames(0, found, missing);
        if (!go()) return StepEnd::EndRun;
        if (found == -1) {
            tickets::ListStandardGames(QStringLiteral("Standardspiele"), 0);
            if (!go()) return StepEnd::EndRun;
            ++serviceState().AnalysedCount;
            EndStandardListPage();
            if (!go()) return StepEnd::EndRun;
        } else if (missing == -1 && c.GameType <= 1) {
            // Without systems a missing file settles the matter; with systems the next one may
            // still have standard games.
            break;
        }
    }
    // The standard games are listed once per pass, not per week.
    sh.LoopIndex = sh.RunLastIndex;
    return StepEnd::NextWeek;
}

// Walks through all slips within one call, beginning at LoopIndex or the first ticket number,
// whichever is higher.
StepEnd ownSystemStep() {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    ServiceState& d = serviceState();
    // Each slip starts from this value, so that a game count changed for one slip does not carry
    // over to the next.
    const int16_t startGames = c.GamesPerTicket;
    for (int32_t i = std::max<int32_t>(core::state().FirstTicketNumber, sh.LoopIndex);
         i <= core::state().PrintTicketCount; ++i) {
        core::state().PrintTicketIndex = i;
        sh.LoopIndex = i;
        shell::CheckUserAbort();
        if (!go()) return StepEnd::EndRun;
        c.GamesPerTicket = startGames;
        systems::ReadTicketLosRow();
        if (!go()) {
            // A slip that cannot be read is left out, uncounted, and the flag is reset so that the
            // remaining slips are still listed.
            c.ContinueFlag = -1;
            continue;
        }
        shell::UpdateProgressBox(-1);
        if (!c.RedrawMode) ++d.AnalysedCount;
        d.WeekMainGameStakes += c.GamePrice * int64_t(std::max<int16_t>(c.GamesPerTicket, 0));
        if (!sh.PrinterOutput) {
            sh.FirstPagePending = true;
            int16_t needed = int16_t(core::state().PageLastLine + 1), heads = c.LineCount, withHeads = -1;
            shell::CheckNewPage(needed, core::state().HeadLines, heads, withHeads);
        } else {
            int16_t headerFlag = 0, twoPerLine = 0;
            printing::CountTipOutputLines(headerFlag, twoPerLine);
            int16_t needed = int16_t(
                        std::clamp<int32_t>(int32_t(sh.CurrentLine) + sh.TipOutputLines + 2, 0, 32767)),
                    heads = 1, withHeads = -1;
            shell::CheckNewPage(needed, core::state().HeadLines, heads, withHeads);
        }
        if (!go()) return StepEnd::EndRun;
        int16_t lineCount = sh.PrinterOutput ? int16_t(1) : c.LineCount;
        generation::OutputTicketBlock(lineCount);
        if (!go()) return StepEnd::EndRun;
        if (!c.GluecksspiraleGame) {
            CompareLotteryNumbers(0, -1, -1);
            if (!go()) return StepEnd::EndRun;
        }
        if (sh.PrinterOutput) {
            if (sh.CurrentLine < core::state().PageLastLine) shell::PrintLine(sh.OutputLine, 0, QString());
        } else {
            core::state().ArrowNavigation = true;
            // The window may return with another LoopIndex. If the user paged to slip 5, i is set
            // to 4 and the loop's own increment makes it 5.
            shell::ShowOutputWindow();
            if (!go()) return StepEnd::EndRun;
            // The user's position is the next slip.
            if (sh.LoopIndex != i) i = sh.LoopIndex - 1;
        }
    }
    // All slips are done, so the position moves to the end of the run and no further step repeats
    // them.
    sh.LoopIndex = sh.RunLastIndex;
    return StepEnd::NextWeek;
}

}  // namespace

// One instance shared by all callers, created on the first call.
GameListState& gameListState() {
    static GameListState s;
    return s;
}

void resetGameListState() {
    gameListState() = {};
}

// Decides whether two weeks may share a block: the packed rows byte for byte, the factors and the
// effective stake factor. RunMarker and RunWeeks are not compared, so a week whose run is already
// recorded can join one whose run is not.
bool SameGameWeek(const TicketWeekRecord& a, const TicketWeekRecord& b) {
    return std::memcmp(a.Rows, b.Rows, sizeof a.Rows) == 0 && sameBits(a.Factor1, b.Factor1) &&
           sameBits(a.Factor2, b.Factor2) && sameBits(thirdFactor(a), thirdFactor(b)) &&
           stakeFactorOf(a) == stakeFactorOf(b);
}

// Counts from IndexBaseYear and IndexBaseWeek, not from the tip file's base as the block heads do;
// SetupGameList has to set these two before it calls this.
QString PeriodWeekText(int32_t index) {
    const core::State& c = core::state();
    QString year, week;
    core::WeekToYearWeek(index, c.IndexBaseYear, c.IndexBaseWeek, year, week);
    return core::shownWeekText(week, year);
}

// Several weeks, or an open end, turn "Woche" into "Wochen" and give both ends with their dates; a
// single week shows only the last one.
QString GameBlockHead(int32_t first, int32_t last, bool openEnd) {
    const core::State& c = core::state();
    auto weekText = [](int32_t index) {
        QString week, year;
        weekTexts(index, week, year);
        return week + QStringLiteral("/") + core::shownYearText(year);
    };
    QString range = QStringLiteral(" "), dates;
    if (last > first || openEnd) {
        range = QStringLiteral("n ") + weekText(first) + QStringLiteral(" bis ");
        dates = drawDateOf(first) + QStringLiteral(" bis ");
    }
    QString lastWeek, lastDate;
    // An open end has no last date, so asterisks fill its place and only the weekday is real. The
    // weekday index is clamped to the table of names.
    if (openEnd) {
        lastWeek = QStringLiteral("**/**");
        const auto& names = c.WeekdayNames;
        lastDate = names[size_t(std::clamp<int>(c.DrawWeekday, 0, int(names.size()) - 1))] +
                   QStringLiteral(", ") + QStringLiteral("**.**.**");
    } else {
        lastWeek = weekText(last);
        lastDate = drawDateOf(last);
    }
    return QStringLiteral("Spiele") + QStringLiteral(" für Woche") + range + lastWeek + QStringLiteral(", ") +
           dates + lastDate;
}

// Prepares a pass: head lines, range of the run and page data. For own systems LoopIndex counts
// slips, in the other modes weeks, so RunFirstIndex and RunLastIndex change their meaning with the
// mode.
void SetupGameList() {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    const auto& t = tickets::state();
    auto& g = generation::serviceState();
    resetGameListState();
    if (!core::state().GeneratedListMode && !core::state().StandardListMode) {
        // The slips of an own system.
        const int32_t tickets =
            std::max<int32_t>(core::state().TicketCount - core::state().FirstTicketNumber + 1, 0);
        // With FirstTicketNumber 3 and TicketCount 7 the head says "(5 Scheine)"; a count below 2
        // keeps the singular.
        QString head = core::state().CommandTitle + QStringLiteral("  ---  ") + QStringLiteral("System") +
                       QStringLiteral(" '") + c.SystemName + QStringLiteral("'") + QStringLiteral(" (") +
                       QString::number(tickets) + QStringLiteral(" Schein") +
                       (tickets >= 2 ? QStringLiteral("e") : QString()) + QStringLiteral(")");
        // Leaves four columns free; at four columns or fewer the head stays uncut, as the length
        // would be zero or negative.
        if (sh.OutputColumns > 4) head = head.left(sh.OutputColumns - 4);
        core::state().HeadLines[1] = head;
        c.LineCount = 1;
        core::state().MultiTicketRun = core::state().TicketCount > core::state().FirstTicketNumber;
        sh.RunFirstIndex = core::state().FirstTicketNumber;
        // Never below the first number, so that the run has at least one step even without
        // tickets.
        sh.RunLastIndex = std::max<int32_t>(core::state().TicketCount, core::state().FirstTicketNumber);
        core::state().PrintTicketCount = core::state().TicketCount;
        sh.LinesPerEntry = 1;
        sh.PageStartCount = 0;
        return;
    }
    // A run over game types arrives here with the tables of the type before; the week's stored
    // system is looked up in this type's tables.
    if (core::state().GeneratedListMode && !existingGamesMode() && c.GameType > 1 && !c.GluecksspiraleGame)
        systems::SetSpielformSystem();
    const QString title = existingGamesMode() ? core::state().CommandTitle : QStringLiteral("Spiele");
    serviceState().Analysis.ListTitle = title;
    core::state().HeadLines[1] = title;
    int32_t first = t.TipFirstIndex, last = t.TipLastIndex;
    int16_t baseYear = t.TipBaseYear, baseWeek = t.TipBaseWeek;
    // An index means a week only together with its base, so range and base are always exchanged
    // together.
    if (core::state().MultiTicketRun && !c.TipRangeValid) {
        first = t.Fbeg1;
        last = t.Fend1;
        baseYear = t.WeekFileBaseYear;
        baseWeek = t.WeekFileBaseWeek;
    }
    // A permanent ticket may have stake records beyond the tip file's last week. With 120 records
    // and an offset of 20, a last index of 90 grows to 100; the range is never shortened by this,
    // and without an open file it stays as it is.
    if (core::state().GeneratedListMode && core::state().PermanentTicket && c.StakeFileOpen &&
        c.StakeFileHasRecords) {
        if (rt::RecordFile* f = rt::FileTable::instance().file(core::kStakeFileNo)) {
            const int64_t records = f->sizeBytes() / generation::kStakeRecordLength - t.TipRecordOffset;
            last = int32_t(std::clamp<int64_t>(std::max<int64_t>(last, records), 0, INT32_MAX));
        }
    }
    // Must precede the PeriodWeekText calls below, which read this base.
    c.IndexBaseYear = baseYear;
    c.IndexBaseWeek = baseWeek;
    g.WeekLowerBound = first;
    g.WeekUpperBound = last;
    sh.RunFirstIndex = first;
    sh.RunLastIndex = last;
    c.PeriodFromText = PeriodWeekText(first);
    c.PeriodToText = PeriodWeekText(last);
    sh.LinesPerEntry = 1;
    sh.PageStartCount = 0;
}

// StandardListMode is tested first and wins if GeneratedListMode is set as well.
StepEnd GameListWeekStep() {
    if (core::state().StandardListMode) return standardWeekStep();
    if (!core::state().GeneratedListMode) return ownSystemStep();
    return generatedWeekStep();
}

// Brings the span stored with the game form into line with what was listed. It applies only to
// stored weeks, and only if the run reached the tip file's last week, since a shorter run says
// nothing about the end.
void EndGameListPass() {
    const core::State& c = core::state();
    const shell::State& sh = shell::state();
    const auto& t = tickets::state();
    GameListState& gs = gameListState();
    if (!core::state().GeneratedListMode || existingGamesMode() || sh.RunLastIndex < t.TipLastIndex) return;
    QString first, last;
    int16_t marker = 0, value = 0;
    tickets::GetGameFormFileName(first, last, marker, c.GameTypeCode, c.DrawWeekday, c.NumberRange, value);
    const bool used = marker == kRunMarker;
    const bool listed = !gs.ListedLast.isEmpty();
    // Nothing was listed: a span still marked as used has its marker set to 0, and an unmarked one
    // needs no writing.
    if (!listed) {
        if (!used) return;
        tickets::GetGameFormSuffix(first, last, 0, c.GameTypeCode, c.DrawWeekday, c.NumberRange);
        tickets::SaveTicket(ticketNumber());
        return;
    }
    // The stored span already matches, so the ticket is not saved again.
    if (used && last == gs.ListedLast && (first == gs.ListedFirst || gs.ListedFirst.isEmpty())) return;
    tickets::GetGameFormSuffix(gs.ListedFirst.isEmpty() ? gs.ListedLast : gs.ListedFirst, gs.ListedLast,
                               kRunMarker, c.GameTypeCode, c.DrawWeekday, c.NumberRange);
    tickets::SaveTicket(ticketNumber());
}

// Builds the closing message from AnalysedCount and WeekMainGameStakes, so it belongs after the
// steps. After a jump with the slider a separate message takes its place.
void SetGameListOverview() {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    ServiceState& d = serviceState();
    const auto& t = tickets::state();
    c.LineCount = 0;
    if (d.Analysis.SliderJumped) {
        core::SetSliderResultMessage();
    } else {
        QString stake, number;
        printing::FormatQuota(d.WeekMainGameStakes, stake, number, 1, 0, false);
        if (core::state().GeneratedListMode) {
            if (c.GameType == 1 && !c.GluecksspiraleGame) SaveGameSelection();
            // With fewer than two counted weeks no summary text is built here.
            if (d.AnalysedCount >= 2) {
                systems::state().HalvoScaledUpperLimit = d.AnalysedCount;
                core::SetGamesOutputText(stake);
                if (core::state().PermanentTicket) {
                    QString week, year;
                    weekTexts(t.TipLastIndex, week, year);
                    c.CurrentWeekDigits = week;
                    c.CurrentYearDigits = year;
                    c.LineCount = 3;
                    core::SetPermanentGameText();
                }
            }
        } else if (!core::state().StandardListMode) {
            core::SetTicketsOutputText(core::state().TicketCount,
                                       core::state().TicketCount >= 2 ? QStringLiteral("e") : QString());
            // Two lines for tickets and stake, three when the extra lottery adds its own.
            c.LineCount = 2;
            if (c.PlayExtraLottery1) {
                core::SetGamePlayedText(c.ExtraLottery1Name,
                                        systems::state().LosFileOpen ? QString() : QStringLiteral(" nicht"));
                c.LineCount = 3;
            }
            core::SetTotalStakeText(stake);
        }
    }
    // The box is as wide as its longest message line in characters; without lines the width is 0.
    int width = 0;
    for (int i = 1; i <= c.LineCount; ++i) width = std::max<int>(width, int(c.MessageLines.at(i).size()));
    sh.OverviewLineWidth = int16_t(width);
}

// The rules are set whether or not the file opened; the result tells the caller if there is a file
// to list from.
bool OpenStandardGameFile() {
    tickets::OpenNumberFile(0);
    core::SetRulesForDrawWeek(0);
    return tickets::state().NumberFileOpen;
}

// Ends the page on the printer by asking for one line more than it holds; on the screen nothing
// happens.
void EndStandardListPage() {
    shell::State& sh = shell::state();
    if (!core::state().PrinterRequested || !sh.PrinterOutput) return;
    int16_t needed = int16_t(core::state().PageLastLine + 1), heads = core::state().LineCount, withHeads = -1;
    shell::CheckNewPage(needed, core::state().HeadLines, heads, withHeads);
}

}  // namespace numaris::draws
