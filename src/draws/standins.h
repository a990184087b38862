#pragma once
// Stand-ins until the draws subsystem is built: the Zusatzzahl check as documented below, and the
// menu workers, which record their call in shell::standInLog() and show nothing.
#include <QString>
#include <cstdint>

#include "draws/caches.h"
#include "draws/state.h"

namespace numaris::draws {

// -1 when the week's draw has a Zusatzzahl under the current game settings; sets DrawnNumberCount
// (7 or 6). Stand-in until the week's draw is read: a Zusatzzahl is drawn exactly where the country
// has one and the game is neither the Glücksspirale nor the Swiss selection game.
int16_t CheckZusatzzahlDraw();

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

// ClassPayouts of draw 1 (A) or 2 (B) of CurrentDrawWeek; without the draw's marker they and the
// record's payouts of that draw are cleared; PayoutsPresent = present. Stand-in until the payout
// tables are built: it does what they describe.
void LoadClassPayouts(int16_t draw, bool& present);
// LotteryPayouts for LotteryKind before a lottery number is evaluated or entered. Stand-in until the
// payout tables are built: class 1 of the first extra lottery by SetExtraQuotas, nothing for the
// others.
void LoadLotteryPayouts(int16_t digits);
// The first extra lottery's payout table with the week's class-1 payout; digitsInOut ends as 1.
// Stand-in until the payout tables are built: class 1 only (LotteryPayouts(1)), from the payout
// entered in this run for the week, the week's stored payout, or 377777; 0 in a draw evaluation
// without a stored payout, a jackpot 0 outside the evaluation and the payout command.
void SetExtraQuotas(int16_t& digitsInOut, bool& valid, int16_t digits);
// The additional-lottery evaluation of the current ticket (three flags -1/0). Stand-in until it is
// built: records its call.
void CompareLotteryNumbers(int16_t compare, int16_t book, int16_t makeText);
// After a ticket's Spiel 77 or SUPER 6 number was entered: done -1 = nothing more to ask, 0 = the
// Superzahl must be asked. Stand-in until the lottery evaluation is built: with SuperzahlActive and
// LotteryKind 2 or more, Factor3 = the number when it is at least 1, else done 0 and LotteryKind 3;
// ThirdMarker 12345 when done.
void GetNextLotteryResult(double number, int16_t drawMode, int16_t& done);
// Appends the week's data of `kind` (1 class payouts, 2 draw, 3 lottery numbers, 4 lottery payout)
// to the AKTDATA export. Stand-in until the export is built: records its call with the kind.
void AppendAktData(int16_t kind);

void RunDrawComparison();
void RunResultAnalysis();
void ExportHtmlResults(int16_t index);

}  // namespace numaris::draws
