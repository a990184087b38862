#pragma once
// Stand-ins until the draws subsystem is built: the Zusatzzahl check as documented below, and the
// menu workers, which record their call in shell::standInLog() and show nothing.
#include <QString>
#include <cstdint>
#include <span>

#include "draws/caches.h"
#include "draws/compare_options.h"
#include "draws/lottery_evaluation.h"
#include "draws/state.h"

namespace numaris::draws {

// The lines per page of the result listing for screen or printer after the window changed size;
// shows or hides the output scroll bar. Stand-in: records its call.
void SetOutputPaging(int16_t& flag);
// TicketBlockLines, LinesPerEntry and the scroll bar's large step for the current rules. Stand-in:
// one line per entry (two with extra games), the blocks one line more.
void SetLinesPerTicket(int16_t& extraGames);

// With ChangeExtraLotteryMode and kind 0 composes, without comparing, the line of the current
// ticket's extra lotteries in WorkText. Stand-in: the name and lottery number (Factor1, Factor2 of
// CurrentTicketWeek) of each extra lottery played; other kinds only record the call.
void CompareLotteryNumbers(int16_t kind, int16_t flag1, int16_t flag2);

// Prints the buffered win overview of the evaluated tickets on the current output device.
// Stand-in: records its call and prints nothing.
void ShowWinOverview(int16_t flag, int16_t headCount, int16_t extra);
// The head lines that describe the current ticket, its game and its system for a printed report.
// Stand-ins: record their calls and leave the head lines as they are.
void BuildTicketHeader(int16_t extraLotteries);
void AddHeaderLines();

// Appends the week's data of `kind` (1 class payouts, 2 draw, 3 lottery numbers, 4 lottery payout)
// to the AKTDATA export. Stand-in until the export is built: records its call with the kind.
void AppendAktData(int16_t kind);

// The ticket comparison and the evaluation listings, until they are built.
// CurrentDrawNo (drawNo) = 0 and drawCount = the draws of a week (2 in a two-draw game, else 1).
void GetDrawCount(int16_t& drawNo, int16_t& drawCount);
// Compares the current ticket (own-system mode: every slip of the open own system) with the week's
// draws and adds it to the week totals. Stand-in: records its call; a ticket without week record is
// left alone; otherwise for each draw the draw is loaded, CompareTicketDraw writes the ticket's
// result and AddTicketToWeek books it, and analysed + 1. In own-system mode it compares no slips:
// NoRowsFound and ContinueFlag 0, the normal end of the system.
void CompareTickets(int16_t details, int16_t twoDrawDetails, int16_t graphic, int16_t headFlag,
                    int16_t ownSystems, int16_t gameCount, const QString& unused, int32_t& analysed,
                    int16_t& listLine, int16_t& listFlag);
// Builds the lines of the win overview from the totals given. Stand-in: records its call and builds
// no line; with addToRun the week goes into the run totals (AddWeekWinTotals).
void PrintAnalysisSummary(int16_t addToRun, std::span<int32_t> classCounts, rt::Currency& lottoWins,
                          rt::Currency& lottoStakes, rt::Currency& spiel77Wins, rt::Currency& spiel77Stakes,
                          rt::Currency& super6Wins, rt::Currency& super6Stakes);
// Closes the consolidated win list. Stand-in: records its call.
void FinishTicketList(int16_t linePosition, int16_t& listFlag);
// Rebuilds and redraws the draw lines of the head. Stand-in: records its call.
void RebuildDrawHeadLines(int16_t twoDrawDetails, int16_t headFlag);

void RunResultAnalysis();
void ExportHtmlResults(int16_t index);

}  // namespace numaris::draws
