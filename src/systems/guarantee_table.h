#pragma once
// Printing the stored performance table of a library guarantee system (TABELL.. for the SYSTEM
// family, STAT_.. for the GAR_ family): OEM text with box characters, head lines repeated on every
// page.
#include <QString>

namespace numaris::systems {

// Prints the table file at `path` (a real path) for the current system (SystemName, family flags).
void PrintGuaranteeTable(const QString& path);

}  // namespace numaris::systems
