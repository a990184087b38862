#pragma once
// Writing the system-parameter record from the dialog's pages.

namespace numaris::core {

// Writes WinParRecord as record 1 of the open WINPAR.DAT; a failure is reported in a "FEHLER"
// message. True when it was written.
[[nodiscard]] bool WriteSystemParameters();

}  // namespace numaris::core
