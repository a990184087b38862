#pragma once
// The printing's part of the slots of core/slots.h.

namespace numaris::printing {

// Fills the printing's slots (core/slots.h): LoadPrinterSettings and the default slip offsets of the
// country change, the form Spiel77Print and the list printer's letter style of tip generation.
void installSlots();

}  // namespace numaris::printing
