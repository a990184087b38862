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

// One blink step of the hit marks of graphic listings.
void BlinkHitMarks();
// A mouse-down on a graphic slip view.
void HitTestGrid(double x, double y, int16_t box, int16_t& state);

// The "#" and "@" masks of the progress counter from the digits of the slip total
// (ProgressTotalText, ProgressFormat). Stand-in: records its call.
void SetProgressMask();

}  // namespace numaris::printing
