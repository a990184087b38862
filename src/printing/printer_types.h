#pragma once
// The selectable printers of the two printers (slip and list), the control codes of every built-in
// printer type and the notation they are kept in: a backslash and three decimal digits stand for one
// byte ("\027" is ESC).
#include <QString>
#include <cstdint>

namespace numaris::printing {

// Rebuilds state().PrinterTypeTable for the list printer (isList) or the slip printer: the installed
// Windows printers when that printer is a Windows printer, else the built-in types (the slip printer
// only those that can print slips), followed for the slip printer by one export row per medium where
// the country offers the export.
void FillPrinterTypeList(bool isList);
// The table from the installed Windows printers: "name an location", code "name,make,location".
// Sets FaxPrinterFound when a name or make contains "FAX".
void ListWindowsPrinters();
// The code of a Windows printer as it is stored: name "," make and model "," location.
QString WindowsPrinterCode(const QString& name);

// The row of the configured printer in its rebuilt table: the exact code, else the first code that
// contains it (a stored code cut to its field); -1 when none. The display name goes into
// SlipPrinterDisplayName for the slip printer, into `displayName` for the list printer.
void FindPrinterIndex(bool isSlip, int16_t& index, QString& displayName);

// The codes of a type for slip (isSlip) or list use, in the notation; codes a type does not set keep
// the caller's value. Sets SlipResolution and the HP flag of that use.
void GetPrinterControlCodes(bool isSlip, const QString& typeCode, QString& init, QString& boldOn, QString& lq,
                            QString& boldOff);

// Text with every "\ddd" replaced by its byte (one character of that code); the three characters
// after a backslash are consumed whatever they are. A value above 255 gives its value mod 256.
QString DecodeEscapes(const QString& text);

// Whether the slip printer (isSlip) or the list printer takes HP PCL codes. A Windows slip printer is
// positioned like one, a Windows list printer is not.
bool IsHpPrinter(bool isSlip);

// CondensedPitchCode and NormalPitchCode of a port list printer.
void SetListPrinterPitch();

// The fonts of a Windows slip or list printer.
void GetPrintFontSettings(bool isSlip, QString& fontName, double& fontSize, QString& smallFontName,
                          double& smallFontSize);

// Whether the Windows printer takes paper bins 1 and 2 (the double feed of slips needs both).
bool TestPaperBins(const QString& printerName);

// The folder that stands for an export medium ("A:" or "B:"), as the slip export, the bank file and
// the backup use it: the setting Media/A (default the folder MEDIUM_A in the data folder) or Media/B
// (empty when it is not set or, with onlyExisting, its folder does not exist); a relative setting
// lies in the data folder.
QString MediumFolder(const QString& drive, bool onlyExisting = true);

// Whether the configured slip printer is an export entry (its code contains ExportTargetName); sets
// SlipPrinterIsPrinter and ExportTargetPath, and when the export state changes from SlipExportMode,
// the print menu's captions ("Exportieren ..." / "Drucken ...") and the tool-bar's print picture.
bool SetPrintMenuCaptions();

}  // namespace numaris::printing
