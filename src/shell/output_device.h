#pragma once
// The current output device (an output box of OutputForm or the printer), its metrics, and the line
// writer through which every listing line of every subsystem goes.
#include <QString>
#include <cstdint>

#include "shell/output_levels.h"

namespace numaris::shell {

// Makes OutputForm.OutputBox(box) the device (SelectScreenOutput, output_levels.h) or the printer.
void SelectPrinterOutput();
// Measures the current device: line height, character width, line widths, width and height.
void InitOutputMetrics();
// Box lines, columns and characters per line from OutputBoxHeight, OutputFormWidth and the metrics.
void CalcOutputCapacity();
// Characters per line of the current device.
int16_t GetCharsPerLine();

// Writes one listing line. line: OutputLine or a private counter (negative = absolute Y); x: the
// column argument, used on the screen only when greater than OutputColumns.
void PrintLine(int16_t& line, int16_t x, const QString& text);
// Foreground colour (&HBBGGRR) of the device; black on a printer that does not print in colour.
void SetOutputForeColor(int32_t color);
// Draw width for line `index` of a number grid.
void SetGridLineWidth(int16_t flag, int16_t index, int16_t step, int16_t last);
// TitleLine as a heading of `width` characters, in bold on the printer.
void PrintTitleLine(int16_t width);
// The 0-based positions of every `separator` in `text` (SeparatorPositions 1..SeparatorCount).
void FindSeparatorPositions(const QString& text, const QString& separator);
// BoldOnCode and BoldOffCode on the printer, empty on the screen.
void GetInlineBoldCodes(QString& boldOn, QString& boldOff);
// On the screen: the next line goes to the lower edge of the current box.
void SaveOutputLinePosition(int16_t flag);

// A header text laid out in place for `width` characters: in the text form (printer, or
// HeadLineAsText) "left|middle|right" filled with `fill`; on the screen centred with blanks over the
// output form's width. offset = -1 for the text form, else the left offset in twips.
void SetHeadLine(int16_t width, QString& text, QString& fill, int16_t& offset);

// The win sentence of a ticket's evaluation: WorkText gets it and goes through SetHeadLine; the
// sentence itself is returned.
QString GetWinSentence();

}  // namespace numaris::shell
