/*
 * Builds whole WINPAR records in memory and moves them as raw bytes between a test and its data
 * folder. The builders start from zeroWinParRecord and set what their case needs, so a field they
 * do not name is zero.
 */
#include "support/winpar_fixture.h"

#include <cstring>

#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "support/test_platform.h"

namespace numaris::test {

namespace {
const QString kFileName = QStringLiteral("WINPAR.DAT");
}

core::WinParRecord zeroWinParRecord() {
    core::WinParRecord r;
    std::memset(&r, 0, sizeof r);
    return r;
}

QByteArray newFolderWinParBytes() {
    core::WinParRecord r = zeroWinParRecord();
    r.ListPrinterWindows = -1;
    rt::putFixedText(r.ListPrinterWindowsName, sizeof r.ListPrinterWindowsName, QStringLiteral("PDF-Datei"));
    return rt::recordToBytes(r);
}

core::WinParRecord countryWinParRecord(int16_t country) {
    core::WinParRecord r = zeroWinParRecord();
    r.Marker = 12121;
    r.CountryNumber = country;
    r.HighestTicketNumber = 1;
    return r;
}

core::WinParRecord repairedWinParRecord(int16_t country) {
    // A field not set below is expected to be zero after the repair, so a default added to the
    // repair needs its line here too. HighestTicketNumber stays 0, unlike in countryWinParRecord.
    core::WinParRecord r = zeroWinParRecord();
    r.Marker = 12121;
    r.NewRecordMarker = 12345;
    r.CountryNumber = country;
    r.RunWeeks5 = 4;
    r.MenuHelpOption = -1;
    r.ColorsMarker = 12345;
    r.OldColorsMarker = 12121;
    r.ColorSurfaceFore = 0;
    r.ColorSurfaceBack = 0xFFFFFF;
    r.ColorEmphasisFore = 255;
    r.ColorFocusFore = 0xFFFF;
    r.ColorFocusBack = 255;
    r.ColorDrawNumber = 0xFF0000;
    r.ColorTipNumber = 128;
    r.ColorZusatzzahl = 0xFF00;
    r.ColorWinNumber = 255;
    r.ColorInputText = 0;
    r.BlinkRateMarker = 12121;
    r.BlinkRate = 600;
    return r;
}

bool writeWinPar(const core::WinParRecord& record) {
    // The single record becomes the whole file, so nothing of a longer earlier file remains.
    return writeFile(kFileName, rt::recordToBytes(record));
}

core::WinParRecord readWinPar() {
    return rt::recordFromBytes<core::WinParRecord>(readFile(kFileName));
}

}  // namespace numaris::test
