#include "draws/comparison_loop.h"

#include <QString>
#include <algorithm>

#include "core/calendar.h"
#include "core/game.h"
#include "core/game_menus.h"
#include "core/game_switch.h"
#include "core/slots.h"
#include "core/state.h"
#include "core/utilities.h"
#include "draws/draw_comparison.h"
#include "draws/evaluation_listings.h"
#include "draws/game_selection.h"
#include "draws/history_files.h"
#include "draws/payout_entry.h"
#include "draws/state.h"
#include "draws/sysg77_form.h"
#include "draws/ticket_comparison.h"
#include "draws/week_records.h"
#include "draws/win_totals.h"
#include "generation/state.h"
#include "runtime/vb.h"
#include "shell/headline.h"
#include "shell/output_boxes.h"
#include "shell/page_header.h"
#include "shell/paging.h"
#include "shell/progress_box.h"
#include "shell/screen_lines.h"
#include "shell/state.h"
#include "systems/choose_system.h"
#include "systems/companions.h"
#include "systems/play_form.h"
#include "systems/service_state.h"
#include "systems/state.h"
#include "systems/stored_week.h"
#include "systems/system_dirs.h"
#include "systems/system_list.h"
#include "systems/systems_enable.h"
#include "tickets/member_file.h"
#include "tickets/number_files.h"
#include "tickets/standard_games.h"
#include "tickets/state.h"
#include "tickets/tip_file.h"

namespace numaris::draws {
namespace {

bool go() {
    return core::state().ContinueFlag == -1;
}

void setOutputCaption(const QString& text) {
    if (!core::state().OutputForm) return;
    core::state().OutputForm->caption = text;
    core::state().OutputForm->notify();
}

bool severalTicketsOrSystems() {
    return core::state().CompareOwnSystems || core::state().AllTicketsCompare ||
           (core::state().StandardGamesOnly && serviceState().ListTicketResult);
}

// Entry of a missing draw and the payouts before the passes. NextTurn for a historical week whose
// data were entered; Cancelled on cancel.
bool enterWeekData(LoopEnd& end) {
    core::State& c = core::state();
    ServiceState& d = serviceState();
    DrawComparisonState& k = d.Comparison;
    const bool history = !core::state().WeekInHistoryRange;
    if (!(d.AskPayouts || c.GluecksspiraleGame || k.DrawEntryNeeded) && !history) return true;
    if (k.DrawEntryNeeded && !k.DrawEnteredThisTurn) {
        auto& sys = systems::state();
        const auto pool = c.NumberPool;
        EnterLotteryDraw();
        if (sys.SchemeSystem) c.NumberPool = pool;
        if (!go()) {
            end = LoopEnd::Cancelled;
            return false;
        }
        core::state().DrawPresent = true;
        k.DrawEnteredThisTurn = true;
    }
    if (!d.WeekInWeekFile && !core::state().OwnSystemsOnly && (history || k.DrawEnteredThisTurn)) {
        // A historical week: only its draw and missing payouts go into the histories.
        if (k.DrawEnteredThisTurn && d.HisFileOpen) {
            d.HisReadIndex = core::GetAbsWeek(c.CurrentWeekYear, d.HisFirstYear, c.CurrentWeekNumber);
            WriteHisRecord(-1);
        }
        if (go() && c.PayoutHistoryAvailable && !core::state().PayoutsPresent &&
            !core::state().PayoutEntrySkipped && (c.AskQuotasOption || core::state().QuotenEditCommand))
            EnterWeekQuotas();
        if (!go()) {
            end = LoopEnd::Cancelled;
            return false;
        }
        ProposeNextWeek();
        k.AfterEntry = true;
        end = LoopEnd::NextTurn;
        return false;
    }
    if ((d.AskPayouts || c.GluecksspiraleGame) && !k.PayoutsEnteredThisTurn) {
        const bool played = c.PlayExtraLottery1;
        if (c.GluecksspiraleGame && !d.AskPayouts) c.PlayExtraLottery1 = false;
        // Each draw is kept in its own field: the dialog changes payouts, not draws.
        DrawWeekRecord& w = d.CurrentDrawWeek;
        int16_t drawA[7], drawB[7];
        std::copy(std::begin(w.DrawA), std::end(w.DrawA), drawA);
        std::copy(std::begin(w.DrawB), std::end(w.DrawB), drawB);
        EnterWeekQuotas();
        std::copy(std::begin(drawA), std::end(drawA), w.DrawA);
        std::copy(std::begin(drawB), std::end(drawB), w.DrawB);
        c.PlayExtraLottery1 = played;
        if (!go()) {
            end = LoopEnd::Cancelled;
            return false;
        }
        k.PayoutsEnteredThisTurn = core::state().PayoutsPresent;
    }
    if (core::state().CompareOwnSystems && (k.DrawEnteredThisTurn || k.PayoutsEnteredThisTurn)) {
        WriteWeekRecord();
        k.WeekRecordWritten = true;
    }
    return true;
}

// The own systems of the current ticket into the ticket's system list; false when it has none.
bool searchOwnSystems() {
    const core::State& c = core::state();
    auto& cat = systems::state();
    systems::ShowSearchNotice(-1);
    int16_t missing = 0;
    systems::ReadExtDirFile(c.TicketFolder, 0, 0, missing);
    int32_t last = -1, listLast = 0;
    bool first = true;
    systems::BuildSystemList(last, listLast, true, first, true);
    systems::ShowSearchNotice(0);
    // The list's length is what the search gives back; the count of an earlier list would stand.
    cat.SystemListCount = std::max<int32_t>(listLast, 0);
    return cat.SystemListCount > 0;
}

enum class Step { Next, Redraw, Cancel, EndSystems };

// Comparison of the current ticket, game type and system (step 7). Redraw: the same again.
Step compareOne(int16_t details, int16_t twoDrawDetails, int16_t gameCount) {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    ServiceState& d = serviceState();
    auto& g = generation::serviceState();
    const int32_t loop = g.LoopIndex;
    int32_t analysed = d.AnalysedCount;
    int16_t listLine = 0, listFlag = 0;
    const WinTotalsGroup before = WeekWinTotals();
    // A list row that stands for one game (or one system) says how many hits it had.
    d.ShowFirstRowHits = c.GamesPerTicket == 1;
    CompareTickets(details, twoDrawDetails, 1, 0, rt::flag(core::state().OwnSystemsOnly), gameCount,
                   QString(), analysed, listLine, listFlag);
    d.AnalysedCount = analysed;
    g.LoopIndex = loop;
    sh.NewTableFlag = false;
    if (!go()) {
        // The ticket comparison's end of an own system's slips.
        if (d.NoRowsFound) {
            d.NoRowsFound = false;
            c.ContinueFlag = -1;
            return Step::Next;
        }
        return Step::Cancel;
    }
    // A page whose picture was lost (a repaint during its wait) is produced again: the same ticket
    // from the week totals it started with. The flags are taken here; left set, every repeat would
    // stop at once and ask for the next one for ever (or every later ticket would stop unseen).
    if (c.RedrawMode) {
        c.RedrawMode = false;
        c.SkipNextEvent = false;
        SetWeekWinTotals(before);
        return Step::Redraw;
    }
    if (!CheckAbort()) {
        tickets::CloseWorkFile();
        return Step::Next;
    }
    return Step::EndSystems;
}

// The systems of one game type of the current ticket. false: the week ends.
bool systemLoop(int16_t details, int16_t twoDrawDetails) {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    ServiceState& d = serviceState();
    DrawComparisonState& k = d.Comparison;
    tickets::State& t = tickets::state();
    auto& sys = systems::state();
    auto& week = generation::serviceState().CurrentTicketWeek;
    const bool walk = core::state().StandardGamesOnly && c.GameType > 1 && core::state().GameTypeRangeRun &&
                      !c.GluecksspiraleGame;
    const int16_t lastSystem = walk ? c.SystemCount : c.SystemIndex;
    for (int16_t system = walk ? 1 : c.SystemIndex; system <= lastSystem; ++system) {
        c.SystemIndex = system;
        if (k.WeekHasGames) {
            core::state().TicketAboveThreshold = false;
            d.Spiel77WinClass = d.Super6WinClass = 0;
            systems::SetSpielformSystem();
        }
        if (core::state().StandardGamesOnly) {
            if (system == (walk ? 1 : c.SystemIndex) && system == 1) {
                core::LoadTicketData(c.CurrentWeekNumber, c.CurrentWeekYear, 0, -1);
            } else {
                const int16_t saved = t.CurrentIndex;
                t.CurrentIndex = system;
                int16_t found = 0, missing = 0;
                tickets::CheckStandardGames(0, found, missing);
                t.CurrentIndex = saved;
                t.NoTicketRecord = found <= 0;
            }
            if (t.NoTicketRecord) {
                if (t.TipFileChecked) {
                    core::UpdateCommandTitle(0);
                    continue;
                }
                return true;
            }
            week.SystemNumber = c.GameType > 1 && size_t(system) < sys.SystemNumberTable.size()
                                    ? sys.SystemNumberTable[size_t(system)]
                                    : int16_t(0);
            c.ExtraLottery1Played = c.PlayExtraLottery1;
            c.ExtraLottery2Played = c.PlayExtraLottery2;
        }
        if (core::state().OwnSystemsOnly) {
            c.ExtraLottery1Played = c.PlayExtraLottery1;
            c.ExtraLottery2Played = c.PlayExtraLottery2;
            core::BuildGameTitle();
        }
        // The ticket's stored play form, unless own systems are compared.
        if (!core::state().OwnSystemsOnly && c.GameType > 1 && !t.NoTicketRecord) {
            systems::SetSpielformSystem();
            int16_t skip = 0, force = 0;
            systems::ChangeTicketSystem(skip, force);
            if (!go()) return false;
            if (skip != 0 || c.SkipNextEvent) break;
        }
        core::state().TicketHeadVisible = true;
        c.TitleLine =
            c.GluecksspiraleGame ? QString::fromUtf8("Glücksspirale") : core::gameMenus().GameSystemTitle;
        setOutputCaption(c.TitleLine);
        if (!t.NoTicketRecord) SaveGameSelection();
        if (t.NoTicketRecord && !sh.NewTableFlag && !sys.TicketSystemMode) {
            if (core::state().StandardGamesOnly && system == lastSystem) break;
            continue;
        }
        if (sh.NewTableFlag && (core::state().AllTicketsCompare || core::state().CompareOwnSystems))
            shell::PrintHeadLines(1, 1);
        // A built-in pattern system compares without the ticket's lottery number.
        const bool pattern = c.PatternSystemFlag;
        const bool played1 = c.ExtraLottery1Played, played2 = c.ExtraLottery2Played;
        if (pattern) {
            week.ThirdMarker = 0;
            week.Factor3 = -1;
            c.ExtraLottery1Played = c.ExtraLottery2Played = false;
        }
        if (core::state().MultiTicketRun && !t.NoTicketRecord) {
            core::SetGamesPerTicket(week.GameCount, week.CountMarker);
            if (!go()) return false;
        }
        if (core::state().OwnSystemsOnly) {
            c.ExtraLottery1Played = c.PlayExtraLottery1;
            c.ExtraLottery2Played = c.PlayExtraLottery2;
        } else {
            sys.LosFileOpen = true;
            c.PlayExtraLottery1 = c.ExtraLottery1Played;
            c.PlayExtraLottery2 = c.ExtraLottery2Played;
        }
        if (sys.TicketSystemMode) {
            // Every system of the ticket's list.
            for (int32_t index = 1; index <= sys.SystemListCount; ++index) {
                int32_t at = index;
                systems::LoadTicketSystems(at, sys.SystemListCount);
                if (!go()) {
                    c.ContinueFlag = -1;
                    break;
                }
                c.GamesPerTicket = std::min(c.GamesPerTicket, c.MaxTipsPerTicket);
                systems::BuildSystemHeadline(0);
                ResetWeekWinTotals();
                ++k.SystemsCompared;
                const Step step = compareOne(details, twoDrawDetails, c.GamesPerTicket);
                if (step == Step::Cancel) return false;
                if (step == Step::Redraw) --index;
            }
        } else {
            for (;;) {
                const Step step = compareOne(details, twoDrawDetails, c.GamesPerTicket);
                if (step == Step::Cancel) return false;
                if (step == Step::Redraw) continue;
                break;
            }
        }
        if (pattern) {
            c.ExtraLottery1Played = played1;
            c.ExtraLottery2Played = played2;
        }
        if (!t.NoTicketRecord) k.OwnSystemsFound = true;
    }
    return true;
}

// One ticket of the run over its game types. false: the week ends; stop: the ticket loop ends.
bool ticketTurn(int16_t details, int16_t twoDrawDetails, bool& stop) {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    ServiceState& d = serviceState();
    DrawComparisonState& k = d.Comparison;
    tickets::State& t = tickets::state();
    auto& sys = systems::state();
    auto& g = generation::serviceState();
    if (core::state().TicketRangeRun) {
        core::SwitchToTicket(g.LoopIndex);
        // A number of the range without a ticket (the unused first ticket of an installation, a
        // deleted one) is passed over, as the other runs over tickets do: ending here compared
        // none of the tickets after it and ended the week without a word.
        if (!t.RecordValid) {
            c.ContinueFlag = -1;
            c.BreakFlag = 0;
            return true;
        }
        if (!go()) {
            stop = true;
            return false;
        }
        d.ListedTicketCount = 0;
    }
    if (sys.TicketSystemMode) {
        if (!searchOwnSystems()) {
            stop = true;
            return true;
        }
        ++k.TicketsWithSystems;
    }
    if (t.SyndicateTicket) {
        tickets::OpenMemberFile();
        tickets::InitSharePriceSlot(c.GameForm);
    }
    sh.SavedTicketFolder = c.TicketFolder;
    for (int16_t type = core::state().RunFirstGameType; type <= core::state().RunLastGameType; ++type) {
        c.GameType = type;
        c.SkipNextEvent = false;
        c.ContinueFlag = -1;
        c.LineCount = k.WeekHeadLineCount;
        if (core::state().GameTypeRangeRun) c.SystemIndex = 1;
        if (core::state().CompareStandardGames || sys.TicketSystemMode) {
            systems::SetSpielformFlags(false);
            if (core::state().StandardGamesOnly && type > 1) systems::SetSpielformSystem();
            const QString code = c.GameTypeCodeList.at(size_t(std::clamp<int>(type, 0, 5)));
            auto& week = g.CurrentTicketWeek;
            for (int i = 0; i < 4; ++i)
                week.GameTypeCode[i] = i < code.size() ? char(code.at(i).toLatin1()) : ' ';
        }
        if (core::state().TicketRangeRun || core::state().GameTypeRangeRun) {
            // Each ticket and game type brings its own week record.
            if (!core::state().StandardGamesOnly && !core::state().OwnSystemsOnly)
                core::LoadTicketData(c.CurrentWeekNumber, c.CurrentWeekYear, 0, -1);
        }
        if (!systemLoop(details, twoDrawDetails)) return false;
        if (core::state().StandardGamesOnly) {
            if (t.NumberFileOpen) tickets::CloseNumberFile(t.CurrentFileName, 0);
            c.ContinueFlag = -1;
            c.PatternSystemFlag = false;
        }
    }
    if (t.MemberFileOpen) tickets::CloseMemberFile();
    c.ContinueFlag = -1;
    return true;
}

}  // namespace

LoopEnd CompareWeekTickets() {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    ServiceState& d = serviceState();
    DrawComparisonState& k = d.Comparison;
    auto& sys = systems::state();
    auto& g = generation::serviceState();
    // Preparation.
    if (core::state().CompareStandardGames || core::state().CompareOwnSystems ||
        (core::state().CurrentTicketCompare && c.GameType > 1))
        core::SaveTicketState();
    // The new page of the week is begun by the first list pass: a page check here would wait on a
    // screen page that shows nothing yet.
    int16_t drawNo = 0, drawCount = 1;
    GetDrawCount(drawNo, drawCount);
    LoopEnd end = LoopEnd::EndOfWeek;
    if (!enterWeekData(end)) return end;
    k.WeekDataEntered = true;
    if (!core::state().WeekInHistoryRange) {
        ProposeNextWeek();
        return LoopEnd::NextTurn;
    }
    // Passes.
    const int16_t details = rt::flag(core::state().AllTicketsOption || core::state().ShowWins);
    if (sys.TicketSystemMode && details == 0) {
        core::state().XplainShown = true;
        shell::LayoutArrowBox();
    }
    c.PlayExtraLottery1 = c.ExtraLottery1Played && sys.SlipPrinterIsPrinter;
    int16_t pass = 0, reset = -1;
    while (pass < 2) {
        shell::BeginListOutput(pass, reset);
        if (!go()) {
            if (!(sys.TicketSystemMode && k.SystemManagerRun)) return LoopEnd::Cancelled;
            c.ContinueFlag = -1;
        }
        k.ListPass = pass;
        const int16_t twoDrawDetails = rt::flag(c.DoubleDrawGame && details != 0);
        if (core::state().CompareStandardGames || core::state().CompareOwnSystems || k.WeekHasGames) {
            d.EvaluatedTicketCount = 0;
            ResetWeekWinTotals();
            core::state().CompareHasWin = false;
            sh.NewTableFlag = true;
            sh.FirstPagePending = true;
            if (details != 0 && !sh.PrinterOutput) shell::ResetHeadLine();
            k.WeekHeadLineCount = c.LineCount;
            k.OutputNormalGames = k.OutputSystemGames = true;
            sh.PageStartCount = 1;
            core::state().TicketHeadVisible = core::state().ScreenOutput || !core::state().MultiTicketRun ||
                                              !(core::state().CompareStandardGames || sys.TicketSystemMode) ||
                                              core::state().NewPagePerTicket;
        }
        d.DrawSize = c.DrawnNumberCount;
        k.TicketsWithSystems = k.SystemsCompared = 0;
        const int32_t first = core::state().RunFirstTicket, last = core::state().RunLastTicket;
        for (g.LoopIndex = first; g.LoopIndex <= last; ++g.LoopIndex) {
            if (sh.PageStartTable.size() <= size_t(sh.PageStartCount))
                sh.PageStartTable.resize(size_t(sh.PageStartCount) + 1);
            sh.PageStartTable[size_t(sh.PageStartCount)] = g.LoopIndex;
            bool stop = false;
            if (!ticketTurn(details, twoDrawDetails, stop)) return LoopEnd::Cancelled;
            if (stop) break;
        }
        // After the last ticket of the pass.
        if (sys.TicketSystemMode) {
            d.AnalysedCount = k.TicketsWithSystems;
            CopyRunToWeekTotals();
            c.TicketFolder = sh.SavedTicketFolder;
        }
        d.ListTicketResult = d.AnalysedCount > 1 || !core::state().ShowWins;
        const bool summary = severalTicketsOrSystems();
        if (summary) {
            c.TitleLine = core::gameMenus().GameFormTitle;
            // The printer goes back to its normal pitch for the summary. The screen keeps its width
            // while the last page is shown under the summary; the listing's end narrows it.
            if (sh.PrinterOutput) shell::SetWideOutput(0);
            core::state().PayoutsPresent = d.WeekPayoutsPresent;
            d.OverviewTitle = core::state().CommandTitle;
            core::state().KeepThirdDecimal = false;
            // A run over the game types ends on the last one, in a German state the Glücksspirale:
            // the summary's Lotto column is headed by the game form's own game.
            const bool spiral = c.GluecksspiraleGame;
            if (core::state().GameTypeRangeRun) c.GluecksspiraleGame = c.GermanStateActive && c.GameForm == 4;
            PrintAnalysisSummary(0, d.WeekClassWinCounts, d.WeekLottoWins, d.WeekMainGameStakes,
                                 d.WeekSpiel77Wins, d.WeekSpiel77Stakes, d.WeekSuper6Wins,
                                 d.WeekSuper6Stakes);
            c.GluecksspiraleGame = spiral;
        }
        if ((core::state().StandardGamesOnly || sys.TicketSystemMode || core::state().MultiTicketRun) &&
            core::state().TicketRangeRun && k.RangeText.isEmpty()) {
            k.RangeText = TicketRangeText(first, last);
            if (core::state().OutputForm && !sh.PrinterOutput)
                setOutputCaption((core::state().GameTypeRangeRun ? core::gameMenus().GameFormTitle
                                                                 : core::state().OutputForm->caption) +
                                 k.RangeText);
            core::state().CommandTitle += k.RangeText;
        }
        if (core::state().ListOutputMode && !sys.TicketSystemMode) {
            int16_t listFlag = 0;
            FinishTicketList(c.PrinterPageLastLine, listFlag);
            if (!go()) return LoopEnd::Cancelled;
        }
        if (summary) {
            const QString folder = c.TicketFolder;
            k.SystemManagerRun = true;
            core::state().TicketHeadVisible =
                core::state().ScreenOutput || !(core::state().CompareStandardGames || sys.TicketSystemMode);
            RebuildDrawHeadLines(twoDrawDetails, 0);
            if (sys.TicketSystemMode) {
                core::state().HeadLines[1] = core::state().CommandTitle;
                shell::PrintHeadLines(1, 1);
                shell::HideProgressBox();
            }
            ShowWinOverview(sys.TicketSystemMode ? 0 : 1, c.LineCount, 0);
            k.SystemManagerRun = false;
            c.TicketFolder = folder;
            sh.NewPageStarted = false;
            c.ContinueFlag = -1;
        }
        if (!sh.PrinterOutput) {
            shell::RestoreStatusPanels();
            shell::ResetOutputBoxes(1);
        }
        shell::FinishListOutput(pass, -1);
        if (!go()) return LoopEnd::Cancelled;
        if (core::state().MultiTicketRun) tickets::state().NoTicketRecord = false;
    }
    return LoopEnd::EndOfWeek;
}

}  // namespace numaris::draws
