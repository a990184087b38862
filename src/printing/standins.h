#pragma once
// Stand-ins for the workers of this subsystem that the main window's commands call, until the
// subsystem is built: each records its call in shell::standInLog() and shows nothing. Where the real
// worker begins its own command frame, the stand-in does so too.
#include <QString>
#include <cstdint>

namespace numaris::printing {

void DoPrintMenu(int16_t index);
void ShowPrinterSetup(int16_t index);
// The printer set-up state from the printer fields of WinParRecord, without the control-code table
// (all codes empty). A Windows printer whose stored name is not installed becomes "PDF-Datei".
void LoadPrinterSettings();

// The head text of the current draw week's tip block or draw line (draw 1 or 2) into text. Stand-in:
// the week text (CurrentWeekText); records its call.
void FormatTipHeader(QString& text, int16_t drawNumber);

// The number grid of the game as the slip lays it out: GridColumns cells a row and GridRows rows (a
// part row counts). Stand-in until the printing subsystem: the plain layout, 7 columns for 49 numbers,
// else the slip's column count when known, else 10; records nothing (a step of every grid view).
struct GridLayout {
    int16_t GridColumns = 7, GridRows = 7;
};
GridLayout& gridLayout();
void CalcGridRows(int16_t flags);
// One blink step of the hit marks of graphic listings.
void BlinkHitMarks();
// A mouse-down on a graphic slip view.
void HitTestGrid(double x, double y, int16_t box, int16_t& state);

}  // namespace numaris::printing
