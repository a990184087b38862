#pragma once
// Shared state of the system search: the choices of the system file dialog that the catalogue search
// and the system lists read, the found-systems list, the ticket-systems list and the results the
// dialog hands to the function that chose a system; part of systems::State.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace numaris::systems {

inline constexpr int kFoundSystemStart = 101;  // bounds 0..100
inline constexpr int kFoundSystemGrowth = 50;

struct CatalogueState {
    // ---- search choices (the system file dialog) ------------------------------------------------
    bool AllSelectionCounts = true;
    bool SelectionFilterOn = false;
    int16_t ChosenSelectionCount = 0;
    bool GuaranteeWanted = true;
    bool AnyGuaranteeClass = true;
    bool BankCountChosen = true;
    bool AllBankCounts = true;
    QString BankCountText = "*";
    QString SystemFamilyPattern = "*.?_?";
    QString GarFamilyPattern = "*.*";
    QStringList SearchExtensions;  // 1..SearchExtensionCount as 0..n-1
    bool RowCountFilter = false;
    int64_t WantedRowCount = 0;
    int64_t RowCountMin = 0;
    int64_t RowCountMax = 0;
    int64_t BankSystemRowCount = 0;

    // ---- function modes that only the system functions set --------------------------------------
    bool ReadySystemEditMode = false;
    bool HalvoGraphicMode = false;
    bool PennavoFormat = false;
    bool CsvFormat = false;
    bool KeepFileDialogState = false;
    bool TicketSystemsMode = false;

    // ---- found-systems list (catalogue and dialog-mode system list) -----------------------------
    std::vector<QString> FoundSystemNames = std::vector<QString>(kFoundSystemStart);
    std::vector<int16_t> FoundSystemDirIndex = std::vector<int16_t>(kFoundSystemStart);
    std::vector<QString> FoundSystemTypeTexts = std::vector<QString>(kFoundSystemStart);
    int32_t FoundSystemLast = -1;
    bool GarFamilyFound = false;
    bool SystemFamilyFound = false;
    bool SchemeWithoutSelection = false;
    // Shows "Lese verfügbare Systeme" in the explanation box of the shown system file dialog; unset
    // while no dialog is shown (the notice is a message then).
    std::function<void(const QString&)> ShowDialogNotice;
    // A folder is searched that was added for this search only: its files are listed as read.
    bool SearchDirTemporary = false;

    // ---- ticket-systems list (BuildSystemList) ----------------------------------------------------
    std::vector<QString> TicketSystemEntries;
    std::vector<QString> TicketSystemTypeTexts;
    std::vector<int16_t> TicketSystemDirIndex;
    std::vector<int16_t> TicketSystemBinary;
    std::vector<int16_t> TicketSystemGameTypes;
    std::vector<int16_t> TicketSystemSelectionCounts;
    std::vector<int16_t> TicketSystemIndexes;
    std::vector<int16_t> TicketSystemNumbers;
    std::vector<int64_t> TicketSystemRowCounts;
    std::vector<int16_t> TicketSystemRowWidths;
    std::vector<int16_t> TicketSystemCountries;
    int32_t SystemListStart = 0;
    int32_t SystemListCount = 0;
    std::array<QString, 8> SystemListPatterns{};  // 1..7, "" when absent
    QString TicketNumberFormat;
    bool LockedName = false;

    // ---- results of the dialog (the function that chose a system reads them) --------------------
    bool NewSystemFlag = false;
    bool ApplyGenerationFilters = false;
    // The storage scope chosen (the ticket folder or the program folder): tickets::state().LocalScope.
    QString SystemErrorReason;
    QString LastChosenFileName;
    QString LastChosenPath;

    // ---- a ticket's systems in a run ------------------------------------------------------------
    int32_t FirstPrintGame = 1;
    int32_t LastPrintGame = 0;
    int16_t PatternRowWidth = 0;
    int32_t TicketSystemIndex = 0;
    int16_t CountDigitCount = 1;
    QString CountTextFormat = "@";
    int32_t ProgressBarValue = 0;
    // The screen state an overview on the printer gives back, and the printer's line position.
    struct {
        int16_t SavedOutputLine = 0, SavedCharsPerLine = 0, SavedPageLine = 0;
        bool SavedNewPage = false;
        // The list shares the print job of a pass on the printer (no screen output): the pass goes
        // on there, below the list's lines.
        bool PassOnPrinter = false;
        int16_t SavedPageLastLine = 0;
        std::array<QString, 4> SavedHeadLines{};
    } Overview;
    struct {
        bool Valid = false;
        int16_t GamesPerTicket = 0, CommandId = 0, RowWidth = 0, GameType = 0, SystemIndex = 0;
    } SavedFunctionState;
};

}  // namespace numaris::systems
