#pragma once
// The lines of the printer error message.
#include <QString>
#include <cstdint>

namespace numaris::core {

// Fills MessageLines from printer error `error` for the slip or list printer (SlipPrinterSelected);
// lineCount = the lines to show. An empty line 1 (a time-out) means no message. An error without its
// own text also goes to the program-error report.
void GetPrinterStateText(int error, const QString& port, const QString& slipPrinterName,
                         const QString& listPrinterName, int16_t& lineCount);

}  // namespace numaris::core
