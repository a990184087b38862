#pragma once
// The print head of slip printing: marks at centimetre positions, paper feeds in printer units,
// the line spacing, the slip font of a Windows printer, and the small texts of a slip (its name text
// and the title of its prompts). Port printers get raw control sequences; a Windows printer gets
// its marks drawn at their positions on the job's surface.
#include <QString>
#include <cstdint>

namespace numaris::printing {

// Twips per centimetre of a Windows printer's surface.
constexpr double kTwipsPerCm = 1440.0 / 2.54;

// Resets and derives the printer-type flags of the slip printer from SlipPrinterTypeCode.
void DeriveSlipPrinterFlags();

// Prints text at x = x0 + step x (i - 1) cm on the current slip line (i = 0 counts as 1). A
// negative x gives the negative-position message and clears ContinueFlag; nothing is printed.
void PrintMarkAt(const QString& text, float x0, float step, int16_t i);
// Moves the paper count printer units; "J" forward, any other text backward; 0 does nothing.
void FeedPaper(int16_t count, const QString& direction);
// As FeedPaper for counts above 255, in feeds of at most 255 while ContinueFlag stays -1.
void FeedPaperLong(int32_t count, const QString& direction);
// The line step: on an HP-like printer SlipLineSpacing, else ESC "3" and the byte units.
void SetLineSpacing(int16_t units);
// Writes a control string raw to the slip printer (no line end).
void WriteSlipControl(const QString& text);
// Writes one empty line (one line step on the slip).
void WriteSlipEmptyLine();

// The slip font of a Windows printer: "Courier New", 12 pt or the small size, bold when SlipBoldOn,
// at `angle` degrees; RestoreSlipFont brings back the job's font.
void CreateSlipFont(double angle, int16_t charset);
void RestoreSlipFont();

// Moves the numbers of game 1 to game 2 (the system field of the slip): two games in one block.
void MoveSystemToSecondField(int16_t& games, int16_t& block);

// The slip's name text: the system's folder in own-system runs (and blank slips from an open system
// file), else the ticket number when the run asks or prints, else empty; " (" text ")" when not
// empty.
QString MakeSlipNameText();
// The title of the slip prompts: CommandTitle, then the name text with "(" read as "(Schein ";
// without the name text when blank slips are printed.
QString MakeSlipPromptTitle();

}  // namespace numaris::printing
