#pragma once
// The boxed win-class table: the win lists of the draw comparison and the result analysis, the list
// of the standard games, the performance table of a system (also in its compact and statistics
// forms), the tip check and the totals row. Each call prints one row, and the two head lines when a
// table or page begins. On a character printer the table is made of code page 437 box characters,
// sent unconverted; on the screen and on Windows printers they print as blanks and the lines are
// drawn at the separators.
#include <QString>
#include <cstdint>

namespace numaris::printing {

// Prints the current row; the callers set its data in shared state first and TableHeadPending
// before the first row of a new table.
void PrintWinClassTable();

// One count cell of class k with its separator: the count right-aligned in the class's width ("*"
// when it does not fit), blanks for 0 in the lists, a centred "-" for 0 in statistics tables and
// for an additional lottery not played (k < 0), "X" for such a lottery with a class set.
void FormatCountCell(int32_t count, QString& text, int16_t k);
void AppendCountCell(int32_t count, int16_t k, QString& cellText);
// One text cell ("a" or "a-b" of the compact performance table) with its separator.
void FormatTextCell(const QString& text, QString& cellText, int16_t k);
void AppendTextCell(const QString& text, int16_t k, QString& cellText);
// The width of class column k in the performance table.
void PerformanceColumnWidth(int16_t k, int16_t& width);

}  // namespace numaris::printing
