#pragma once
// Stand-ins until the draws subsystem is built: the Zusatzzahl check as documented below, and the
// menu workers, which record their call in shell::standInLog() and show nothing.
#include <QString>
#include <cstdint>

#include "draws/caches.h"
#include "draws/state.h"

namespace numaris::draws {

// The comparison options dialog "CompareOptions", shown modally: its threshold field comes back in
// CompareThreshold; "Abbrechen" clears ContinueFlag. A stand-in until the draws' dialog exists: it
// asks through the interaction seam with CompareThreshold as the value and takes the reply's value.
void ShowCompareOptions();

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

// After a ticket's Spiel 77 or SUPER 6 number was entered: done -1 = nothing more to ask, 0 = the
// Superzahl must be asked. Stand-in until the lottery evaluation is built: with SuperzahlActive and
// LotteryKind 2 or more, Factor3 = the number when it is at least 1, else done 0 and LotteryKind 3;
// ThirdMarker 12345 when done.
void GetNextLotteryResult(double number, int16_t drawMode, int16_t& done);
// Appends the week's data of `kind` (1 class payouts, 2 draw, 3 lottery numbers, 4 lottery payout)
// to the AKTDATA export. Stand-in until the export is built: records its call with the kind.
void AppendAktData(int16_t kind);

// The notice on outdated statistics, which offers the rebuild. Stand-in until the draw comparison
// is built: records its call and shows nothing; ContinueFlag stays as it is.
void ShowWeekHint();

void RunDrawComparison();
void RunResultAnalysis();
void ExportHtmlResults(int16_t index);

}  // namespace numaris::draws
