#pragma once
// The small formatting and layout services of the tip and result listings: grid size, game
// letters, captions, tip headers, row texts and labels, money amounts, the win expectation and the
// line counts of a ticket's tip block. They read and set shared state and hold none of their own.
#include <QString>
#include <cstdint>

#include "runtime/currency.h"

namespace numaris::printing {

// The number grid of the game: GridColumns cells a row and GridRows rows (a part row counts); in
// the linear layout one row of HighestNumber cells per game.
struct GridLayout {
    int16_t GridColumns = 7, GridRows = 7;
};
GridLayout& gridLayout();

// Entries side by side in one line: 3 in the wide layout, else 2; 2 more for the Glücksspirale.
void GetTipsPerLine(int16_t& count);
// GridColumns of the game: 6 for the 45-number lotteries, 9 in Polen, else 7 (GridRows to match).
void SetGridColumns();
// The number grid of the game: linear, one row per game of HighestNumber cells; otherwise
// SetGridColumns, remainder = HighestNumber mod GridColumns, gap = GridColumns - remainder.
void CalcGridRows(bool linear, int16_t count, int16_t& remainder, int16_t& gap);
// The block grid of the game (remainder and gap into the listing state).
void CalcGridRows(int16_t flags);
// "A" for 1, "B" for 2 ...; with withWord preceded by the draw word ("Ziehung B", "Runde B").
QString GameLetter(int16_t n, bool withWord);
// Opens the next output box of the screen (OutputBoxIndex + 1) for `lines` lines, highlighted with
// highlight; a highlighted block of several lines is indented to the centred head text and as wide as
// the overview, else full width. A new page hides the hit panel and forgets the grid shown.
void NextOutputBlock(int16_t lines, int16_t highlight);
// amount / divisor as "#,##0.000" without sign; the third decimal only once an amount of the listing
// needed it (KeepThirdDecimal; kind 4 cuts it off and does not switch), then " " and CurrencyName,
// and with withFactor and StakeFactor above 1 " (x" + factor + ")".
void FormatQuota(rt::Currency amount, QString& text, QString& numberText, int32_t divisor, int16_t kind,
                 bool withFactor);
// The caption of a dialog or output form: with withOwnCaption the form's `caption` & " (" &
// CommandTitle & ")", else CommandTitle; followed by the context of the running command.
void SetOutputCaption(QString& caption, int16_t withOwnCaption);
// The win expectation (0.01..1) of a 1-based row.
double WinExpectationValue(const int16_t* row, int size);
// " (" + label + ": " + value as "##.0%" + ")"; two-draw history lists give A and B.
void FormatWinExpectation(QString& text, int16_t shortFlag);
// The head line of a tip block; also TipHeaderText (and WorkText = the draw-letter suffix). drawNo 3
// or more: the date part only.
void FormatTipHeader(QString& text, int16_t drawNo);
// The numbers of one part of a game: positions (part - 1) x perPart + 1 .. lastPos.
void FormatTipRowText(QString& text, int16_t part, int16_t game, int16_t lastPos, int16_t perPart);
// The label in front of a listing row.
void FormatRowLabel(int16_t index, QString& text);
// TipOutputLines and WinSummaryLines of the current ticket.
void CountTipOutputLines(int16_t& headerFlag, int16_t& twoPerLine);
// The layout of a numeric tip block.
void TipBlockLayout(bool hitRows, int16_t& linesPerGame, int16_t& numbersPerLine, bool& twoPerLine);
// The table mode flags of the running command.
void SetTableModeFlags();
// Spreads the numbers of a tip over 2 or 3 lines when they do not fit maxPerLine.
void SplitNumbersIntoLines(int16_t& count, int16_t total, int16_t maxPerLine, int16_t& lines);
// TipLabelWidth for an arrow of arrowWidth and perLine numbers a line.
void CalcTipLabelWidth(int16_t arrowWidth, int16_t perLine);

// The row text of a stored ticket's game for the bad-numbers notice (core/packed.h).
QString BadRowText(int16_t game, int16_t count);

}  // namespace numaris::printing
