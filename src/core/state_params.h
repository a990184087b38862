#pragma once
// Shared state of the system parameters; part of core::State (core/state.h).
#include <QString>
#include <array>
#include <cstdint>

#include "core/winpar.h"
#include "runtime/currency.h"

namespace numaris::core {

struct ParamsState {
    // Record 1 of WINPAR.DAT as last read or changed; every subsystem reads its settings here.
    ::numaris::core::WinParRecord WinParRecord{};
    bool WinParOpen = false;

    // Working copies of the system-parameter dialog's row pages, which the ticket store's take
    // services read: tip counts (rows 1..4), run times (rows 1..5), and the price rows (rows 1..15,
    // each the price the row shows, in currency units; share prices of a syndicate too).
    std::array<double, 6> TipCountInput{};
    std::array<double, 6> RunWeeksInput{};
    std::array<::numaris::rt::Currency, 16> PriceInputTable{};

    bool OldParamFileFound = false;  // LOSYSPAR.DAT present: old syndicate records to convert
    int16_t BlinkRate = 600;         // ms
    bool BlinkOn = false;
    bool BeepOn = true;
    bool LargeScreen = false;
    bool FullScreenOption = false;
    bool GraphicViewFlag = false;
    bool SafeRedraw = false;
    bool MenuHelp = false;
    bool MenuHelpActive = false;  // the command frame's working copy of MenuHelp
    bool HighResolution = false;
    bool HighResolutionLists = false;
    bool SlipPricePrinting = false;
    bool AskQuotasOption = false;
    bool UsePreferredNumbers = true;
    bool QualitativeFiltersOn = false;
    bool QuantitativeFiltersOn = false;
    bool StandardGamesSystemWide = false;
    bool ForceTextConversion = false;
    bool TicketTitleStale = false;
    bool PlayExtraLottery1 = false;
    bool PlayExtraLottery2 = false;
    bool PatternSystemFlag = false;

    int16_t UserCount = 0;  // copies running with "/UL", this one included
    int32_t HighestTicketNumber = 1;
    int32_t StartTicketNumber = 1;  // the ticket the start selected
    QString TicketNumberText;       // start ticket with its leading blank (" 7")
    QString TicketFolder;           // "00007\"
    QString StartTicketAddress;     // address line from ChangeTicket of ticket 1

    int16_t ListLeftMargin = 0;
    QString LeftMarginSpaces;
    int16_t ListLineWidth = 80;  // list printer layout, taken from the record by printing
    int16_t ListPageLength = 66;
    int16_t PrinterLineChars = 0;
    int16_t PrinterPageLastLine = 0;
};

}  // namespace numaris::core
