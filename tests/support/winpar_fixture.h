#pragma once
// WINPAR.DAT for tests: records to start from and their reading and writing in the test's data
// folder.
#include <QByteArray>
#include <cstdint>

#include "core/winpar.h"

namespace numaris::test {

// A record of zeros, as a fresh installation ships it.
core::WinParRecord zeroWinParRecord();
// The bytes of the file a new data folder gets: zeros but for the list printer "PDF-Datei".
QByteArray newFolderWinParBytes();
// A record of zeros with the record marker, `country` and ticket 1: enough for a country change.
core::WinParRecord countryWinParRecord(int16_t country = 10);
// The record that a start on a record of zeros writes back: the markers and defaults of the
// repair, with `country` in force.
core::WinParRecord repairedWinParRecord(int16_t country = 10);

// Record 1 of WINPAR.DAT in the test's data folder (the file is replaced). False on an I/O error.
bool writeWinPar(const core::WinParRecord& record);
// Record 1 as the file holds it now; missing bytes read as zero.
core::WinParRecord readWinPar();

}  // namespace numaris::test
