#pragma once
// Stand-ins for the workers of this subsystem that the main window's commands call, until the
// subsystem is built: each records its call in shell::standInLog() and shows nothing. Where the real
// worker begins its own command frame, the stand-in does so too.
#include <QString>
#include <cstdint>

#include "runtime/currency.h"

namespace numaris::printing {

// The print menu and the printer set-up: each says that its function is not available yet.
void DoPrintMenu(int16_t index);
void ShowPrinterSetup(int16_t index);
// Fills the printing's slots (core/slots.h): LoadPrinterSettings and the default slip offsets of the
// country change, the form Spiel77Print and the list printer's letter style of tip generation.
void installSlots();

// The load handler of the extra-lottery print form Spiel77Print. Stand-in until slip printing builds
// the form: records its load; ExtraLottery1Played and ExtraLottery2Played stay as they are and
// ContinueFlag stays set.
void LoadSpiel77Print();

// The table of tips per hit class of the performance tables. Stand-in until the result listings
// exist: TipsPerClass as a plain table (hits, with or without the Zusatzzahl, and the count), then
// NoWinCombinations as "Kein Treffer"; the system win table is not printed.
void ShowGluecksspiraleResult(int16_t mode, int16_t flag);

// The number grid of the game as the slip lays it out: GridColumns cells a row and GridRows rows (a
// part row counts). Stand-in until the printing subsystem: the plain layout, 7 columns for 49 numbers,
// else the slip's column count when known, else 10; records nothing (a step of every grid view).
struct GridLayout {
    int16_t GridColumns = 7, GridRows = 7;
};
GridLayout& gridLayout();
void CalcGridRows(int16_t flags);
// The games of the current ticket as number grids on the current output device: TicketRows column 1,
// or CurrentRow when the ticket has no rows. Stand-in until the graphic grids exist: records its call
// (flag: with hits) and writes the values CurrentRow(1..HighestNumber) as a plain grid of
// GridColumns cells a line, "---" for 0, each line through PrintLine.
void ShowTipsGraphic(int16_t flag);

// GridColumns of the game for the counts of the general tables: 7; 6 for 45 numbers; 9 in Polen.
// Stand-in until the printing subsystem: that, GridRows to match; records nothing (it runs per draw).
void SetGridColumns();
// One blink step of the hit marks of graphic listings.
void BlinkHitMarks();
// A mouse-down on a graphic slip view.
void HitTestGrid(double x, double y, int16_t box, int16_t& state);

// The slip counter that titles the slip prompts, followed there by CommandTitle. Stand-in until
// slip printing lands: records its call and gives an empty text.
QString SlipCounterText();

// The "#" and "@" masks of the progress counter from the digits of the slip total
// (ProgressTotalText, ProgressFormat). Stand-in: records its call.
void SetProgressMask();

// ---- tip listing formats and the win-class table, as the win evaluation uses them ---------------

// Entries side by side in one line: 3 in the wide layout, else 2; 2 more for the Glücksspirale.
void GetTipsPerLine(int16_t& count);
// TipOutputLines and WinSummaryLines of the current ticket's block. Stand-in: one line per game
// and a head line; the summary takes the win sentence and, above the threshold, an empty line and
// one line per GetTipsPerLine classes won. twoPerLine is 0.
void CountTipOutputLines(int16_t& headerFlag, int16_t& twoPerLine);
// The head text of the current draw week's tip block, kept in TipHeaderText: the week as ww/yy,
// ": " and the draw date; with DrawCompareMode the drawn numbers after " Zahlen: " and the
// Zusatzzahl after "  Zus.: "; in a two-draw game the draw letter " (A)" / " (B)" for draw 1 / 2.
// Stand-in for the listing formats, which lay the numbers out in more ways.
void FormatTipHeader(QString& text, int16_t drawNo);
// The Spiel 77 / Super 6 choices into the ticket-week record in memory: Factor1 and Factor2 = 1 when
// the lottery is played, else 0, FactorsMarker 12345; nothing is written to the file.
void StoreExtraGameChoices();
// The current ticket's row of the win-class table. Stand-in: one text row with the ticket text of
// the comparison (ListTicketText), the counts of the winning classes (highest first), the ticket's
// winnings and its stake.
void PrintWinClassTable();

// SlipCostText, the stake text of the ticket for its run length: empty unless flag is set and
// RunLengthWeeks is above 0; then SetExtraGameStakes and OutputTicketCost for RunLengthWeeks weeks,
// leading blanks removed.
void MakeSlipCostText(int16_t flag);

// amount / divisor as "#,##0.000", the third decimal dropped when it is "0" (unless
// KeepThirdDecimal), followed by " " and CurrencyName in `text`; the number alone in `numberText`.
// With `withFactor` and a StakeFactor above 1 " (x" + the factor + ")" follows. A divisor of 0 or 1
// divides nothing. Stand-in complete as the listings use it; `mode` is only recorded.
void FormatQuota(rt::Currency amount, QString& text, QString& numberText, int32_t divisor, int16_t mode,
                 bool withFactor);

// The win-expectation part of a draw headline or tip header: " (" + label + ": " + the value as
// "##.0%" + ")"; in a two-draw history list "A:" + draw A's value + ", B:" + draw B's. The value is
// 1 - (rank sum - least sum) / (greatest - least sum) of the draw in the preferred order, 1% to 100%;
// the label "Gewinnerwartung", "Gewinnerw." or "Erw." by layout and mode (shortFlag: the short one).
// Stand-in until the tip listing formats: complete as the history lists use it; records a step.
void FormatWinExpectation(QString& text, int16_t shortFlag);
// The win expectation (0.01..1) of a 1-based row: with its Zusatzzahl (element DrawnNumberCount)
// over DrawnNumberCount numbers, else over NumbersPerGame. Part of the FormatWinExpectation stand-in.
double WinExpectationValue(const int16_t* row, int size);

// Moves on to the next output block of the screen listing (kind 1: a result line; flag -1: the
// block is highlighted). Stand-in until the listing layouts: records its call.
void NextOutputBlock(int16_t kind, int16_t flag);
// A window caption: CommandTitle, in the draw-evaluation modes followed by " (" + "Woche " +
// CurrentWeekText + ")". Stand-in: gives the caption in `caption`.
void SetOutputCaption(QString& caption, int16_t withOldCaption);

}  // namespace numaris::printing
