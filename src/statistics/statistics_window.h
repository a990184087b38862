#pragma once
// The statistics window as an output level: opened over the current level, laid out for the graph
// or the number grid, its title box, and what pointing with the mouse at a cell or a bar does. The
// layout and contents are statistics::state().Window (window_model.h); the form's own controls
// (head line, status line, pop-up, arrows) are those of every output window.
#include <QString>
#include <cstdint>

#include "statistics/window_model.h"

namespace numaris::statistics {

StatisticsWindowModel& statisticsWindow();

// Opens a new output level with the statistics window as output form (not shown yet), keeps
// LineCount and TitleLine, captions it with TitleLine, turns the wide layout on and builds it.
void OpenStatisticsWindow();
// Lays out title box, graph or grid, the number entry and, in input mode, the three buttons.
void BuildStatisticsWindow();
// One or two title lines in the title box, centred over the window for the graph and the input
// window, else over the number grid.
void ShowStatisticsTitle(const QString& text, const QString& second = QString());

// Hides the title box and the graph (after a printer pass, which left the screen's last page in them).
void HideTitleAndGraph();
// Closes the window's output level; the running command goes on (CommandId kept).
void CloseStatisticsLevel();

// Shows page `page` of the number pages in the window: the graph's data set, or the grid texts
// with the highlighted cells in the focus colours.
void ShowWindowPage(const PageView& page, bool graphic);

// The mouse over the graph; `bar` is the bar position 1..HighestNumber under it from the graph's
// own geometry, 0 outside the plot area. x, y and width in twips.
void GraphMouseDown(int16_t bar, int32_t x, int32_t y, int32_t width);
void GraphMouseMove(int16_t bar, bool buttonHeld, int32_t y);
void GraphMouseUp();
// The mouse over cell `number` (1-based); x, y where the drag image goes (form twips).
void CellMouseDown(int16_t number, int32_t x, int32_t y);
void CellMouseMove(int16_t number, bool buttonHeld, int32_t x, int32_t y);
// Released over cell `number` (0: elsewhere).
void CellMouseUp(int16_t number);

}  // namespace numaris::statistics
