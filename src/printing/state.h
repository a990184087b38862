#pragma once
// The shared state of the printer set-up (one struct, one accessor: printing::state()), as far as
// the output shell reads it. LoadPrinterSettings (printing/printer_settings.h) fills it from the
// parameter record, the set-up's store takes the set-up form into it.
#include <QString>
#include <cstdint>
#include <vector>

#include "printing/slip_geometry.h"
#include "printing/state_listings.h"
#include "printing/state_slips.h"

namespace numaris::printing {

// One selectable printer: the text of the set-up dialogs' list and the code stored for it.
struct PrinterTypeRow {
    QString DisplayName;
    QString Code;
};

struct State {
    // Which printers and how they are driven.
    bool SlipPrinterViaWindows = false;
    bool ListPrinterViaWindows = true;
    int16_t SlipPrinterIndex = 0;  // index into the Windows printers
    int16_t ListPrinterIndex = 0;
    QString ActivePrinterPort = QStringLiteral("LPT1:");
    QString SlipPrinterDisplayName;
    QString ListPrinterDisplayName;
    // The configured printers: the type codes of the port printers and the codes of the Windows ones.
    QString SlipPrinterTypeCode;
    QString SlipPrinterWindowsSpec;
    QString ListPrinterWindowsSpec;
    // The selectable printers of one of the two printers, rebuilt by FillPrinterTypeList.
    std::vector<PrinterTypeRow> PrinterTypeTable;
    int16_t DisketteDriveCount = 0;  // media for the slip export, found once: 1 or 2
    bool FaxPrinterFound = false;
    int16_t SlipResolution = 180;  // dots per inch of the slip positions
    // The slip: the user's offsets, its outer size (cm) and the printer class of the default offsets.
    ::numaris::printing::SlipOffsets SlipOffsets;
    float SlipExtentX = 16;
    float SlipExtentY = 10.7f;
    int16_t PrinterSlipClass = 0;
    // The stored Windows name of the list printer, with its port where it names one.
    QString ListPrinterPortText;

    // Fonts and options of the Windows printers.
    QString SlipFontName = QStringLiteral("Courier New");
    double SlipFontSize = 10;
    QString SlipSmallFontName = QStringLiteral("Courier New");
    double SlipSmallFontSize = 8.5;
    bool SlipSmallFontOn = false;
    bool SlipBoldOn = false;
    bool SlipLandscapeOn = false;
    bool SlipDoubleFeedOn = false;
    bool SlipUpsideDownOn = false;
    QString ListFontName = QStringLiteral("Courier New");
    double ListFontSize = 10;
    double ListSmallFontSize = 8.5;

    // Control codes (decoded).
    QString BoldOnCode;
    QString BoldOffCode;
    int16_t BoldOnCodeLength = 0;
    QString ListInitCode;
    QString SlipInitCode;
    QString SlipBoldCode;
    QString SlipLqCode;
    QString CondensedPitchCode;
    QString NormalPitchCode;
    QString ListPrinterTypeCode;
    bool ListPrinterIsHp = false;
    bool SlipPrinterIsHp = false;
    int16_t SlipLineSpacing = 0;  // HP slip printer: line step in 300-dpi dots
    int32_t SlipDotRow = 0;       // HP slip printer: head position in 300-dpi dots

    // Set by the slip printing around its jobs.
    bool SlipPrinterSelected = false;
    bool EjectOnlyAtEnd = false;
    // The stake text of the ticket for its run length (MakeSlipCostText).
    QString SlipCostText;

    // ---- the printer settings as LoadPrinterSettings and the set-up's store move them -----------
    QString SlipPrinterPort;           // "LPT1:" to "LPT3:"
    bool SeikoshaSlipPrinter = false;  // the slip printer is a "SEI532"
    QString SlipMarkText = QStringLiteral("X");
    bool SlipAddressOption = false;
    bool SlipTopAutoOn = false;
    bool SlipLqOn = false;
    QString ExportTargetPath;  // the drive of an export entry chosen as slip printer, "A:" or "B:" and a
                               // backslash
    QString ListSmallFontName = QStringLiteral("Courier New");
    int16_t BoldOffCodeLength = 0;
    // The row the open set-up form has selected, and the index LoadPrinterSettings checks.
    int16_t SetupPrinterIndex = 0;
    bool PrinterRecheckRunning = false;  // the set-up runs for a missing Windows printer

    // The tip listing formats: the last tip header and the lines of a ticket's block.
    bool GridOnScreen = false;  // a drawn number grid is shown in the screen output
    QString TipHeaderText;
    // The lines of one ticket's tips are shell::State::TipOutputLines (the output boxes are sized by it).
    int16_t WinSummaryLines = 0;
    // The tip and result listings.
    ListingState Listing;
    // Slip printing: the print head, the slip and its run.
    SlipState Slip;

    void reset();
};

State& state();

}  // namespace numaris::printing
