#pragma once
// Stand-ins until the draws subsystem is built: the Zusatzzahl check as documented below, and the
// menu workers, which record their call in shell::standInLog() and show nothing.
#include <QString>
#include <cstdint>

#include "draws/akt_data.h"
#include "draws/caches.h"
#include "draws/compare_options.h"
#include "draws/html_export.h"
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
// Stand-ins: record their calls; while draws are compared BuildTicketHeader puts the week's draws
// (FormatTipHeader with the drawn numbers) into the head lines after line 1 (2 for own systems).
void BuildTicketHeader(int16_t extraLotteries);
void AddHeaderLines();

// The notice on outdated statistics, which offers the rebuild. Stand-in until the draw comparison
// is built: records its call and shows nothing; ContinueFlag stays as it is.
void ShowWeekHint();

void RunDrawComparison();
void RunResultAnalysis();

}  // namespace numaris::draws
