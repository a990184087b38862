#pragma once
// Where listing lines, page breaks and control strings reach the printer of the open job: raw bytes
// to a port printer, text with bold runs to a printer driven through its driver.
#include <QString>

namespace numaris::shell {

// One line, or with ControlCodeWrite a control string (no line end, the line counter stays).
void WriteOutputLine(const QString& text);
// The initialisation codes of the selected printer, once per change of printer.
void SendPrinterInitCodes();

}  // namespace numaris::shell
