/*
 * Compares a ticket, or the slips of an own system, with the drawn numbers and reports the wins.
 * CompareTickets() goes through the slips and the draws of the week: load the draw, compare,
 * evaluate the extra lotteries, add to the week totals. It then decides whether the whole counts
 * as won, shows the win overview and writes the list line. Last it calls RecalculateKombiWins(),
 * which may run CompareTickets() again over the slips of a Kombi system, with KombiRecalculation
 * set against a further nesting. The steps share their results through the state structures, and
 * ContinueFlag 0 stops the run.
 */
#include "draws/ticket_comparison.h"

#include <QString>
#include <algorithm>
#include <array>

#include "core/catalogue_draws.h"
#include "core/messagebox.h"
#include "core/same_day_game.h"
#include "core/state.h"
#include "core/utilities.h"
#include "draws/compare_options.h"
#include "draws/evaluation_listings.h"
#include "draws/lottery_evaluation.h"
#include "draws/state.h"
#include "draws/ticket_evaluation.h"
#include "draws/win_classes.h"
#include "draws/win_totals.h"
#include "printing/state.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "shell/page_header.h"
#include "shell/paging.h"
#include "shell/print_job.h"
#include "shell/print_options.h"
#include "shell/progress_box.h"
#include "shell/state.h"
#include "systems/choose_system.h"
#include "systems/companions.h"
#include "systems/own_system_editor.h"
#include "systems/play_form.h"
#include "systems/service_state.h"
#include "systems/state.h"
#include "systems/win_overview.h"
#include "tickets/member_file.h"
#include "tickets/state.h"
#include "tickets/tip_file.h"

namespace numaris::draws {

// Reads the flags without clearing them, so the code further up can still see why the comparison
// stopped. A skip or a redraw ends it just as a cancel does.
bool CheckAbort() {
    const core::State& c = core::state();
    return c.ContinueFlag == 0 || c.SkipNextEvent || c.RedrawMode || c.BreakFlag != 0 ||
           c.AbortRequested != 0;
}

// CompareTickets() takes its number of draws from the DrawsPerWeek stored here, so this has to run
// again after DoubleDrawGame changes.
void GetDrawCount(int16_t& drawNo, int16_t& draws) {
    core::State& c = core::state();
    c.CurrentDrawNo = 0;
    serviceState().DrawsPerWeek = c.DoubleDrawGame ? 2 : 1;
    drawNo = c.CurrentDrawNo;
    draws = serviceState().DrawsPerWeek;
}

// Gives texts such as "6 aus 10", "VEW 12" (the blank comes from Str()) and "Kombi 07". In the
// last case seven characters of the caption are kept and the accelerator mark removed, which
// leaves "Normal".
QString StandardGameListText() {
    const core::State& c = core::state();
    switch (c.GameType) {
        case 2:
            return QString::number(c.NumbersPerGame) + QStringLiteral(" aus ") +
                   QString::number(c.SystemNumber);
        case 3:
            return QStringLiteral("VEW") + rt::Str(int(c.SystemNumber));
        case 4:
            return QStringLiteral("Kombi-Plus").left(5) + QStringLiteral(" ") +
                   rt::Format(double(c.SystemNumber), QStringLiteral("00"));
        default:
            return QStringLiteral("&Normalspiel").left(7).remove(QLatin1Char('&'));
    }
}

namespace {

// The week of the tip header ("10/126" of "10/126: ..."); its first five characters would cut a year
// from 2000 on.
QString tipHeaderWeek() {
    const QString& head = printing::state().TipHeaderText;
    // In "10/126: ..." the colon is at position 6 and "10/126" is returned. Without a colon at
    // positions 1 to 7 the first five characters have to do.
    const qsizetype colon = head.indexOf(QLatin1Char(':'));
    return colon > 0 && colon <= 7 ? head.left(colon) : head.left(5);
}

// The scheme's selection numbers against the draw as one row, so that their hits are known.
void compareSelectionNumbers() {
    core::State& c = core::state();
    systems::State& y = systems::state();
    InitWinClassRules();
    const bool pattern = y.PatternPlayFlag;
    const int16_t perTip = c.NumbersPerTip;
    // Borrows the ordinary row comparison by passing the selection off as one long pattern row.
    // Both changed values are put back at the end, as the slips that follow depend on them.
    y.PatternPlayFlag = true;
    // The numbers are read from index 1 on, so the pool can supply at most its size less one.
    c.NumbersPerTip = int16_t(std::clamp<int>(y.SelectionCount, 0, int(c.NumberPool.size()) - 1));
    std::array<int16_t, 50> row{};
    for (int i = 1; i <= c.NumbersPerTip; ++i) row[size_t(i)] = c.NumberPool[size_t(i)];
    CompareRowWithDraw(1, 0, row);
    y.PatternPlayFlag = pattern;
    c.NumbersPerTip = perTip;
}

// What RecalculateKombiWins() changes for its own run and puts back afterwards. It is filled by
// position, so the order of the fields must match the initializer there.
struct KeptRunValues {
    int32_t firstTicket = 1, ticketCount = 0;
    bool listOutput = false, showWins = true, allTickets = true, screen = true, printer = false;
    int16_t playedRows = 1;
};

}  // namespace

// With ownSystemMode it compares the slips FirstTicketNumber to PrintTicketCount, otherwise the
// one ticket already loaded. analysedCount, listPosition and listFlag carry the caller's progress
// through the run.
void CompareTickets(int16_t details, int16_t twoDrawDetails, int16_t graphic, int16_t headLineFlag,
                    int16_t ownSystemMode, int16_t gameCount, const QString& text, int32_t& analysedCount,
                    int16_t& listPosition, int16_t& listFlag) {
    (void)text;
    core::State& c = core::state();
    ServiceState& d = serviceState();
    systems::State& y = systems::state();
    const bool own = ownSystemMode != 0;

    d.RebuildingHeadLines = !details;
    SetReportHeader(headLineFlag);
    // Without a ticket there is nothing to compare, and analysedCount keeps the caller's value.
    if (tickets::state().NoTicketRecord) return;
    CheckZusatzzahlDraw();
    const bool listOutput = core::state().ListOutputMode;
    const bool hypothetical = core::state().HypotheticalEvaluation;
    if (own) {
        d.AnalysedCount = 0;
        // This mark has to outlive the reset of the totals, so it is carried around the call.
        const bool missing = d.WeekPayoutsMissing;
        ResetWeekWinTotals();
        d.WeekPayoutsMissing = missing;
        c.GamesPerTicket = std::min<int16_t>(gameCount, c.MaxTipsPerTicket);
    }
    core::state().CompareHasWin = false;
    d.DrawLetters = QStringLiteral("AB");
    d.SchemeHitCompare = y.SchemeSystem || c.DoubleDrawGame;
    d.NoRowsFound = false;

    if (core::state().AnalysisMode || c.DoubleDrawGame || d.ListedTicketCount == 0) {
        if (details && (core::state().ScreenOutput || core::state().PrinterRequested))
            shell::SetWideOutput(1);
        SetReportHeader(headLineFlag);
    }

    bool passSpiel77 = false, passSuper6 = false;
    bool spiel77 = false, super6 = false;
    bool drawOneAbove = false;
    // A single ticket goes through the loop once, as slip 1.
    const int32_t firstSlip = own ? core::state().FirstTicketNumber : 1;
    const int32_t lastSlip = own ? core::state().PrintTicketCount : 1;
    for (int32_t slip = firstSlip; slip <= lastSlip; ++slip) {
        if (own) {
            core::state().PrintTicketIndex = slip;
            shell::CheckUserAbort();
            if (c.ContinueFlag == 0) break;
            systems::ReadTicketLosRow();
            const int16_t firstNumber = c.TicketRows.size() > 1 ? c.TicketRows[1][1] : 0;
            if (firstNumber <= 0) {
                // A slip whose first number is 0 or less marks the end of the slips. ContinueFlag
                // 0 alone would look like a cancel; NoRowsFound lets the caller tell the two
                // apart.
                d.NoRowsFound = true;
                c.ContinueFlag = 0;
                break;
            }
            ++d.AnalysedCount;
            c.GraphicViewFlag = c.GraphicDisplaySetting;
        }
        rt::Currency slipStakes{}, slipWins{};
        // Reset per slip and not per draw, so both draws of a two-draw week work on the same mark.
        d.SuperzahlClassReached = false;
        bool stop = false;
        for (int16_t draw = 1; draw <= d.DrawsPerWeek && !tickets::state().NoTicketRecord; ++draw) {
            c.CurrentDrawNo = draw;
            // A one-draw run in AnalysisMode works with the draw that is already set; other runs
            // load it from the record.
            if (!(core::state().AnalysisMode && !c.DoubleDrawGame)) {
                core::LoadDrawFromRecord(draw, rt::flag(hypothetical));
                if (c.ContinueFlag == 0) {
                    stop = true;
                    break;
                }
            }
            if (twoDrawDetails) {
                SetDrawHeadLine();
                shell::PrintHeadLines(2, 2);
            }
            CompareTicketDraw();
            if (CheckAbort()) {
                stop = true;
                break;
            }
            // Follows the comparison of the main game and comes before AddTicketToWeek(), so that
            // the stakes and wins added there are complete.
            EvaluateLotteryNumbers(spiel77, super6);
            d.Spiel77Won = spiel77;
            d.Super6Won = super6;
            // The draw is evaluated and its classes counted: its stake and wins count with them,
            // whatever key the person pressed at its page.
            if (c.ContinueFlag != 0) AddTicketToWeek();
            if (CheckAbort()) {
                stop = true;
                break;
            }
            slipStakes += d.TicketMainGameStake;
            slipWins += d.TicketLottoWin;
            // Counts a ticket once, at its last draw: a two-draw week adds 1, not 2.
            if (!own && core::state().DrawCompareMode && draw == d.DrawsPerWeek) ++d.AnalysedCount;
            // In a hypothetical evaluation the selection numbers are compared once, at the last
            // slip; otherwise at each slip.
            if (own && y.SchemeSystem && (slip == lastSlip || !hypothetical) && d.SchemeHitCompare)
                compareSelectionNumbers();
            // The extra lotteries are evaluated at the week's last draw; their win counts for the
            // pass there, in one-draw weeks as in two-draw weeks.
            if ((listOutput || hypothetical) && draw == d.DrawsPerWeek) {
                passSpiel77 = passSpiel77 || spiel77;
                passSuper6 = passSuper6 || super6;
            }
            if (c.DoubleDrawGame && (listOutput || d.ListTicketResult)) SaveDrawOneTotals();
            // The second draw overwrites TicketAboveThreshold, and the decision after the loop
            // needs both results.
            if (draw == 1) drawOneAbove = core::state().TicketAboveThreshold;
            // Own systems get a line for each winning slip and two-draw games one for each winning
            // draw; a hypothetical run over an own system gets none here. The line for the whole
            // follows after the loop.
            if ((own || c.DoubleDrawGame) && listOutput && !(hypothetical && own)) {
                const bool slipWon =
                    hypothetical ? core::state().TicketHasWin : core::state().TicketAboveThreshold;
                if (slipWon || spiel77 || super6) {
                    QString entry;
                    if (own)
                        entry = QString::number(slip);
                    else if (core::state().CompareStandardGames)
                        entry = StandardGameListText();
                    else
                        entry = tipHeaderWeek();
                    // Slip 17 in the second draw becomes "17 (B)": draw 2 takes the character at
                    // index 1 of "AB".
                    if (c.DoubleDrawGame)
                        entry += QStringLiteral(" (") + d.DrawLetters.mid(draw - 1, 1) + QStringLiteral(")");
                    d.ListTicketText = entry;
                    int16_t lines = 0;
                    ListTicketLine(0, details, listPosition, headLineFlag, lines, listFlag);
                    if (c.ContinueFlag == 0) {
                        stop = true;
                        break;
                    }
                }
            }
            // Stops after one draw even if DrawsPerWeek still holds 2 from an earlier game.
            if (!c.DoubleDrawGame) break;
        }
        (void)slipStakes;
        (void)slipWins;
        if (stop) break;
    }
    // Set before the early return, so the caller gets the count of a stopped run too.
    analysedCount = d.AnalysedCount;
    if (d.NoRowsFound || c.ContinueFlag == 0) return;

    bool won = false;
    if (own) {
        // The Kombi run skips this step, as it works on week totals that are replaced by the saved
        // ones afterwards.
        if (!d.KombiRecalculation) AddWeekWinTotals();
        won = core::state().CompareHasWin || passSpiel77 || passSuper6;
    } else {
        const bool extra = spiel77 || super6;
        if (c.DoubleDrawGame) {
            const bool drawTwoAbove = core::state().TicketAboveThreshold;
            AddDrawOneTotals();
            // Counts as won when both draws are above the threshold, or when one is and an extra
            // lottery won too. Draw one above, draw two below and no extra win gives false.
            won = (drawOneAbove && drawTwoAbove) || ((drawOneAbove || drawTwoAbove) && extra);
        } else {
            won = core::state().TicketAboveThreshold;
        }
        core::state().TicketHasWin = won;
    }

    if (won && (details || !listOutput) && ((own && core::state().MultiTicketRun) || d.KombiRecalculation)) {
        d.OverviewTitle = core::state().CommandTitle;
        d.OverviewOfOneTicket = true;
        if (own) {
            PrintAnalysisSummary(0, d.WeekClassWinCounts, d.WeekLottoWins, d.WeekMainGameStakes,
                                 d.WeekSpiel77Wins, d.WeekSpiel77Stakes, d.WeekSuper6Wins,
                                 d.WeekSuper6Stakes);
        } else {
            // The count is changed to -1 for this one call and must come back, since for single
            // tickets it goes on over the whole run.
            const int32_t keep = d.AnalysedCount;
            d.AnalysedCount = -1;
            rt::Currency s77Stake = c.TicketSpiel77Stake, s6Stake = c.TicketSuper6Stake;
            PrintAnalysisSummary(0, d.WinClassCounts, d.TicketLottoWin, d.TicketMainGameStake,
                                 d.TicketSpiel77Win, s77Stake, d.TicketSuper6Win, s6Stake);
            d.AnalysedCount = keep;
        }
        const bool beep = c.BeepOn;
        // The overview is to appear without a beep in the middle of a run; the person's setting
        // returns right after it.
        c.BeepOn = false;
        ShowWinOverview(graphic, d.HeadLineCount, 0);
        c.BeepOn = beep;
        d.OverviewOfOneTicket = false;
        if (c.ContinueFlag == 0) return;
    }

    if (listOutput) {
        // Kept because opening the member file and writing the line may move on to other tickets.
        const QString folder = c.TicketFolder, number = c.TicketNumberText;
        if (own)
            systems::SetListParameters(
                0, 0,
                [&] {
                    std::array<int32_t, 12> counts{};
                    // Stops at the shorter of the two sizes; classes without a count stay 0.
                    for (size_t i = 0; i < d.WeekClassWinCounts.size() && i < counts.size(); ++i)
                        counts[i] = d.WeekClassWinCounts[i];
                    return counts;
                }(),
                d.WeekMainGameStakes, d.WeekLottoWins, d.WeekSpiel77Wins, d.WeekSuper6Wins);
        if (tickets::state().SyndicateTicket && core::state().DrawCompareMode)
            tickets::OpenSyndicateMembers();
        if (won || (own && core::state().CompareHasWin)) {
            // The first case that fits names the line. AnalysisMode shows the week, an own system
            // the total of its slips, a standard game its type, and otherwise the ticket number
            // stands.
            if (core::state().AnalysisMode)
                d.ListTicketText = tipHeaderWeek();
            else if (own)
                d.ListTicketText = QStringLiteral(" Gesamt ").trimmed();
            else if (core::state().CompareStandardGames)
                d.ListTicketText = systems::GetSpielformName(c.GameType, false);
            else
                d.ListTicketText = c.TicketNumberText.trimmed();
            int16_t lines = 0;
            ListTicketLine(0, details, listPosition, headLineFlag, lines, listFlag);
        }
        // Put back ahead of the test below, so that a cancelled list leaves the right ticket set
        // too.
        c.TicketFolder = folder;
        c.TicketNumberText = number;
        if (c.ContinueFlag == 0) return;
    }

    // Comes last, as it resets the week totals used above. Inside a Kombi run the call returns at
    // once.
    RecalculateKombiWins(details, twoDrawDetails, graphic, headLineFlag, gameCount, listPosition, listFlag);
}

// Offers to evaluate a winning Kombi ticket again slip by slip. It saves the run's values and week
// totals, prepares the system, calls CompareTickets() over its slips and puts everything saved
// back.
void RecalculateKombiWins(int16_t details, int16_t twoDrawDetails, int16_t graphic, int16_t headLineFlag,
                          int16_t gameCount, int16_t& listPosition, int16_t& listFlag) {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    ServiceState& d = serviceState();
    systems::State& y = systems::state();
    const bool kombi = c.PatternSystemFlag && c.GameType == 4;
    if (!kombi || core::state().HypotheticalEvaluation || d.KombiRecalculation) return;
    // A run meant for the printer is recalculated just while it is really printing.
    if (!(sh.PrinterOutput || !core::state().PrinterRequested)) return;
    if (!core::state().TicketAboveThreshold) return;
    if (details) {
        core::SetWinRecalcMessage();
        core::ShowMessage(-1, 5, QStringLiteral("HINWEIS"), 0, 1, -1);
        // Emptied so that these button texts do not turn up in a later message.
        c.YesButtonCaption.clear();
        c.NoButtonCaption.clear();
        c.DefaultAnswerKey.clear();
        if (c.ContinueFlag == 0 || c.AnswerFlag != -1) return;
    }
    // The running print job is closed before the options can change the output; the end of the
    // function starts a new one if printing is still wanted.
    if (sh.PrinterOutput) shell::EndPrintJob(0);
    KeptRunValues kept{core::state().FirstTicketNumber, core::state().PrintTicketCount,
                       core::state().ListOutputMode,    core::state().ShowWins,
                       core::state().AllTicketsOption,  core::state().ScreenOutput,
                       core::state().PrinterRequested,  y.PlayedRowCount};
    core::state().ShowWins = true;
    core::state().AllTicketsOption = false;
    core::state().FirstTicketNumber = 1;
    // Saving has to come before the reset, since both the reset and the nested comparison would
    // wipe the totals of the outer run.
    SaveWeekWinTotals();
    ResetWeekWinTotals();
    systems::PrepareKombiSystem();
    core::state().ListOutputMode = false;
    // Serves both ways out, after cancelled options and after the run. The general restore comes
    // first, so the values kept here have the last word.
    const auto restore = [&] {
        systems::RestoreFunctionState();
        core::state().FirstTicketNumber = kept.firstTicket;
        core::state().PrintTicketCount = kept.ticketCount;
        core::state().ListOutputMode = kept.listOutput;
        core::state().ShowWins = kept.showWins;
        core::state().AllTicketsOption = kept.allTickets;
        core::state().ScreenOutput = kept.screen;
        core::state().PrinterRequested = kept.printer;
        y.PlayedRowCount = kept.playedRows;
        RestoreWeekWinTotals();
    };
    if (c.ContinueFlag != 0 && details) {
        shell::ShowPrintOptions();
        // The comparison options are offered if the outer run was neither a list nor meant for the
        // printer.
        if (c.ContinueFlag != 0 && !(kept.listOutput || kept.printer)) ShowCompareOptions();
    }
    if (c.ContinueFlag == 0) {
        restore();
        return;
    }
    y.CurrentFileName = tickets::GetTicketFilePath(QString());
    systems::PrepareLosFile();
    if (c.ContinueFlag != 0 && details) {
        // An index outside the table falls back to rows of 6 numbers.
        const int16_t kombiRow = c.SystemIndex >= 0 && size_t(c.SystemIndex) < y.KombiRowSizes.size()
                                     ? y.KombiRowSizes[size_t(c.SystemIndex)]
                                     : int16_t(6);
        // Held within 1 to 32767, because the count is stored in 16 bits and must not become 0.
        y.PlayedRowCount =
            int16_t(std::clamp<int64_t>(core::CalcSubCombinations(kombiRow, 0, c.NumbersPerGame), 1, 32767));
        shell::ShowProgressBox();
        // Has to be set before the first nested call, which would otherwise start a recalculation
        // of its own.
        d.KombiRecalculation = true;
        int16_t pass = 0, reset = -1;
        int32_t analysed = 0;
        // Makes up to two passes. This loop does not raise pass itself but hands it to the two
        // list output calls.
        while (pass < 2) {
            shell::BeginListOutput(pass, reset);
            if (c.ContinueFlag != -1) break;
            // The -1 selects the own system way, so this call resets AnalysedCount and the week
            // totals and reads the slips from the file.
            CompareTickets(details, twoDrawDetails, graphic, headLineFlag, -1, gameCount, QString(), analysed,
                           listPosition, listFlag);
            // The end of the slips is the normal end of the system.
            if (d.NoRowsFound) {
                // Without this change back to -1 the next test would leave the loop before the
                // summary is printed.
                c.ContinueFlag = -1;
                d.NoRowsFound = false;
            }
            if (c.ContinueFlag != -1) break;
            // The mode was switched off above, so it is on here if the print options chose a list.
            if (core::state().ListOutputMode) {
                PrintAnalysisSummary(0, d.WeekClassWinCounts, d.WeekLottoWins, d.WeekMainGameStakes,
                                     d.WeekSpiel77Wins, d.WeekSpiel77Stakes, d.WeekSuper6Wins,
                                     d.WeekSuper6Stakes);
                FinishTicketList(listPosition, listFlag);
                ShowWinOverview(graphic, d.HeadLineCount, 0);
            }
            shell::FinishListOutput(pass, -1);
        }
        d.KombiRecalculation = false;
        shell::HideProgressBox();
    }
    systems::CloseLosFile(0);
    // restore() brings back earlier state, so the result of this run is carried past it.
    const int16_t keepContinue = c.ContinueFlag;
    restore();
    c.ContinueFlag = keepContinue;
    // Starts the outer run's print job again, provided that printing was requested, nothing was
    // cancelled and no job is open.
    if (core::state().PrinterRequested && c.ContinueFlag == -1 && !sh.PrinterOutput) shell::BeginPrintJob();
}

}  // namespace numaris::draws
