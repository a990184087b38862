#pragma once
// The evaluation listings of the draw comparison and the result analysis: the report head, the win
// overview ("Gewinnübersicht") with its stake balance, its display on the screen or the printer, and
// the lines of the win list.
#include <QString>
#include <cstdint>
#include <span>

#include "runtime/currency.h"

namespace numaris::draws {

// ---- report head ----------------------------------------------------------------------------

// BuildReportHeader; a changed number of head lines lays the head box out anew; lines 2.. drawn.
void SetReportHeader(int16_t headLineFlag);
void BuildReportHeader(int16_t headLineFlag);
// HeadLines(first + d) := the tip header of draw d (first 2 for own systems, else 1); with
// withLotteryLine the line after the draws := the drawn lottery numbers; DrawHeadA / DrawHeadB.
void BuildTicketHeader(int16_t withLotteryLine);
// The head lines from DrawHeadA, DrawHeadB and DrawLotteryLine; lineCount = LineCount.
void AddHeaderLines(int16_t& lineCount);
void AddHeaderLines();
void RebuildDrawHeadLines(int16_t twoDrawDetails, int16_t headLineFlag);
// HeadLines(2) := the tip header of CurrentDrawNo.
void SetDrawHeadLine();
// The week's drawn lottery numbers on one line, also kept in DrawLotteryLine.
void GetLosNumberLine(QString& text);

// ---- win overview ---------------------------------------------------------------------------

// The overview lines into MessageLines(1..LineCount): count line, wins per class of the main game and
// the extra lotteries, with payouts the stake and win lines, then the balance. The money arguments
// are the totals to show; they are not changed. addToRun: AddWeekWinTotals afterwards.
void PrintAnalysisSummary(int16_t addToRun, std::span<const int32_t> classCounts, rt::Currency& lottoWins,
                          rt::Currency& lottoStakes, rt::Currency& spiel77Wins, rt::Currency& spiel77Stakes,
                          rt::Currency& super6Wins, rt::Currency& super6Stakes);
// The balance of kind 1 (a ticket's Lotto), 2 (Spiel 77), 3 (Super 6) or 4 (week or run). showMode
// -1: shown at once; 0: appended to the overview lines.
void PrintStakeBalance(int16_t kind, rt::Currency stake, rt::Currency win, int16_t countFlag,
                       int16_t& showMode);
// Shows (screen) or prints the overview lines; seconds > 0 adds the analysis time to a print.
void ShowWinOverview(int16_t graphic, int16_t headLineCount, double seconds);
// The screen y (twips) at which the next listing line is written: where a line kept for redrawing
// (AddOutputLine) has to stand, since the output window draws it there again.
int16_t NextScreenLineY();
// Writes MessageLines(1..lineCount) centred into the output.
void ShowOutputBox(int16_t lineCount, int16_t bold, int16_t headLineCount, int16_t& showMode,
                   int16_t titleMode);
// Prints the overview when "Auswertung &drucken" was chosen.
void PrintAnalysisTime(double seconds);
// CurrentLine from the used height of the output.
void CalcUsedLines();

// ---- win list -------------------------------------------------------------------------------

void ListTicketLine(int16_t rebuild, int16_t details, int16_t listPosition, int16_t headLineFlag,
                    int16_t& lineCount, int16_t& listFlag);
void FinishTicketList(int16_t linePosition, int16_t& listFlag);

// ---- parts of the overview ------------------------------------------------------------------

// `text` centred in `width` (the column widens to the text).
QString CentreInColumn(const QString& text, int width);
// The amount as FormatQuota gives it, right-aligned in `width` with `trailing` blanks after it.
QString FormatAmountColumn(int width, rt::Currency amount, int trailing);
// The next extra-lottery class entry from `cursor` on ("    2 mal 3"), placed in a column of `width`
// under `head`; a blank column when none is left. The cursor moves past the entry's index.
QString NextLotteryClassEntry(std::span<const int16_t> counts, int& cursor, int width, QString& head);
// Appends `text` to the overview line `index` and widens OverviewLineWidth.
void AppendOverviewText(int16_t index, const QString& text);
// One extra-lottery or Lotto column: its head centred in `width` (which may widen), and the stake
// and win cells appended to the stake and win lines.
void AddLotteryColumn(QString& headLine, QString& stakeLine, QString& winLine, int& width,
                      const QString& name, int32_t winCount, rt::Currency stake, rt::Currency win,
                      int trailing, bool withPayouts, QString& head);

}  // namespace numaris::draws
