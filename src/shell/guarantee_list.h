#pragma once
// The printed list of the guarantee systems: the text file "GARSYS.TXT" (pages begin with a
// "Bankzahlen" line) or else "WINSYS.TXT" (pages begin with a "Seite" line) of the data folder, in
// code page 850, on the list printer with bold headings and the file's page breaks.
#include <cstdint>

namespace numaris::shell {

// mode 0: the guarantee-system list.
void PrintTextDocument(int16_t mode);

}  // namespace numaris::shell
