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

}  // namespace numaris::printing
