#pragma once
// Stand-ins for the workers of this subsystem that the main window's commands call, until the
// subsystem is built: each records its call in shell::standInLog() and shows nothing. Where the real
// worker begins its own command frame, the stand-in does so too.
#include <QString>
#include <cstdint>

#include "printing/slip_export.h"  // ExportSlipsToDisk, which the slip printing calls
#include "runtime/currency.h"
// Slip printing is built; its callers that still include this header reach it through these.
#include "printing/extra_lotteries.h"
#include "printing/print_menu.h"
#include "printing/slip_confirm.h"
#include "printing/slip_services.h"

namespace numaris::printing {

// Fills the printing's slots (core/slots.h): LoadPrinterSettings and the default slip offsets of the
// country change, the form Spiel77Print and the list printer's letter style of tip generation.
void installSlots();

// ---- tip listing formats and the win-class table, as the win evaluation uses them ---------------

// The current ticket's row of the win-class table. With TableHeadPending (the numeric listing asks
// for the heads) only the heads: in the performance table the category, class, count and share
// heads, with StatisticsShares = StatisticsCommand and not ListOutputMode and RowCountWidth at least
// 16. Stand-in otherwise: one text row with the ticket text of
// the comparison (ListTicketText), the counts of the winning classes (highest first), the ticket's
// winnings and its stake.
void PrintWinClassTable();

// The cell of a class count in the win-class table. Stand-in until the table's cells exist: the
// count right-aligned in four places, "****" when it does not fit, then the separator ("³" on a
// character printer, else a blank); 0 gives an empty cell.
QString PlainCountCell(int32_t count, int16_t column, bool charPrinter);


}  // namespace numaris::printing
