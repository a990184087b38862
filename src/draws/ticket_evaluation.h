#pragma once
// Ticket evaluation: the rows of one ticket against one draw of the week, booked by win class, and
// the ticket's result lines.
//
// Rows and draws are compared as bit masks (bit n = number n): the main hits of a row are one
// popcount, the Zusatzzahl one bit test. Pattern systems (VEW, Kombi-Plus) test each pattern row as
// a mask of row positions against the positions hit; full systems book the win table's column of
// the level reached.
#include <QString>
#include <cstdint>
#include <span>
#include <vector>

#include "draws/win_classes.h"

namespace numaris::draws {

// Per-ticket preparation at draw 1: the rule switch of a running table, the output mode and the
// system tables.
void PrepareTicketRows(int16_t& kind, int16_t& showRows, int16_t draw);
// Moves counts booked under the older era's indexes (4, 5, 5 + Z, 6) to the newer era's (5..8).
void ShiftClassCounts(std::span<int32_t> counts);
void SetTicketOutputMode(int16_t& kind, int16_t& showRows, int16_t graphic);
bool UseCompactTicketOutput();
void SetCompactHeadLines(int16_t& count);

// One row against CurrentRow: RowHits, RowHitNumbers, RowHitCount. With loadRow the row's numbers
// come from TicketRows into buffer(1..NumbersPerTip); without it the buffer holds them.
void CompareRowWithDraw(int16_t row, int16_t loadRow, std::span<int16_t> buffer);
// The pattern rows of one VEW or Kombi-Plus row: with countFlag each row of 3 or more hits adds 1 to
// counts(class); RowHits(row) becomes the signed hits of the best pattern row.
void CalcReducedSystemWins(int16_t row, std::span<int32_t> counts, int16_t countFlag);
// The full-system distribution of the level counts (levels(i + 2) = rows at level i) into classes.
void CalcFullSystemWins(std::span<const int32_t> levels, std::span<int32_t> classes);
void BookRowWin(int16_t hits, int16_t row);
// All rows of the ticket for the current draw; the caller tests ContinueFlag afterwards.
void EvaluateTicketRows(int16_t loadRows, std::span<int16_t> buffer, int16_t& hits);
// Evaluation and output of the current ticket for CurrentDrawNo.
void CompareTicketDraw();
// The win sentence and the classes won.
void PrintWinLine();

// Forgets the parsed pattern rows (a new pattern text or block).
void InvalidatePatternMasks();

// ---- masks ------------------------------------------------------------------------------------

// One draw as masks: the main numbers, the Zusatzzahl (0 = none) and whether the draw may win at all
// (every number in 1..HighestNumber, none twice).
struct DrawBits {
    uint64_t main = 0;
    int16_t zusatzzahl = 0;
    bool valid = false;
};
// CurrentRow(1..DrawnNumberCount) with the Zusatzzahl at NumbersPerGame + 1.
DrawBits currentDrawBits();
// A row's numbers as a mask; 0 when a number lies outside 1..HighestNumber.
uint64_t rowMask(std::span<const int16_t> numbers, int16_t highest);

// Counts, for rows against a run of draws of one rule era, how many row-draw pairs had each
// (main hits, Zusatzzahl) combination of 3 or more hits: pairs[hits * 2 + z] (pairs of fewer hits,
// which win no class, are not counted). This is the inner loop of the historical tests; the caller
// turns the pairs into classes with a ClassTable.
void CountHitPairs(std::span<const uint64_t> rows, std::span<const DrawBits> draws,
                   std::span<int64_t, 32> pairs);

}  // namespace numaris::draws
