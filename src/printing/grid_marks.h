#pragma once
// The marks of the graphic number grids: one cell's mark, the record of the marks on the screen,
// erasing stale marks, the legend with sample marks, the blinking of the hit marks and the answer to
// a click into a grid.
#include <cstdint>

namespace numaris::printing {

// Draws the mark of cell (row, column) with its cell value on OutputDevice; top = 0 marks a legend
// mark. blink: in = the mark may blink, out = it was registered for blinking.
void DrawCellMark(double left, double top, int16_t rows, int16_t columns, double cellSize, int16_t row,
                  int16_t column, int16_t code, bool& blink);
// MarkTopY and RuleLineY of a row: top > 0 a grid row, else a legend row at -top.
void SetMarkRowY(double top, int16_t row);
// The cell state (the code last drawn) of the current play form's grid.
void GetCellState(int16_t& state, int16_t row, int16_t column);
// Erases the marks of columns fromColumn..toColumn of a row and clears their states.
void ClearCellMarks(int16_t row, double cellSize, int16_t fromColumn, int16_t toColumn);
// The legend line with its six sample marks.
void DrawMarkLegend();
// One tick of the output window's blink timer.
void BlinkHitMarks();
// The status text for a mouse-down at (x, y) in output box boxIndex; outside = -1 off the grid.
void HitTestGrid(double x, double y, int16_t boxIndex, int16_t& outside);

}  // namespace numaris::printing
