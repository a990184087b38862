#pragma once
// Shared state of the caption, title and name procedures; part of core::State (core/state.h). The
// first block is theirs; the rest are set by the subsystems named over each block and live here
// because folders that may not include the setter read them too (the shell, or a subsystem before
// it; "read by" names them). Each starts as its setter does.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace numaris::core {

struct TextState {
    // ---- filled by the caption and name procedures ----------------------------------------------
    std::vector<QString> QualFilterNames;             // 1..18 after SetAnalysisOptionCaptions
    std::vector<QString> QuantitativeFilterCaptions;  // 1..6
    std::array<QString, 5> RatingNames{};             // 1..4, seven characters each
    QString FieldFormat;                              // "#" per digit of the group count

    // Look of the standard buttons, chosen at start-up ("/NM" gives the flat look).
    bool ButtonRoundedCorners = false;
    int16_t ButtonBevelWidth = 1;
    bool ButtonOutline = true;

    // ---- ticket store and syndicate accounting --------------------------------------------------
    // The ticket-number dialog asks for a new number; read by the shell and every subsystem's list.
    bool ListRequest = false;

    // ---- lottery systems --------------------------------------------------------------------------
    bool DirectorySetMode = false;  // a system folder is being chosen
    QString SystemDir;              // the external system folder

    // ---- draws and win evaluation -----------------------------------------------------------------
    // The result analysis may run over several tickets; read by the shell's paging and page header.
    bool CombinedTicketReport = false;
    QString FullRangeFromText;     // the whole history range is shown from this week
    QString FullRangeToText;       // ... to this week
    bool WeekInDataRange = false;  // the current week lies in the range of the entered draw data

    // ---- draw statistics ----------------------------------------------------------------------------
    bool ShowBasisLine = false;
    bool IntervalDataLoaded = false;  // the interval data of the draw statistics are loaded
    int16_t StrongTieThreshold = 0;
    int16_t WeakTieThreshold = 0;
    // Rank tables (rank -> number) and values (number -> value) of the graph, 1-based; read by the
    // lottery systems' Halvo files and the tip generation.
    std::vector<int16_t> FrequencyRankOrder, GapRankOrder;
    std::vector<int32_t> NumberFrequency, NumberGap;

    // ---- tip generation and entry --------------------------------------------------------------------
    bool WeekOnlyInput = false;  // the week dialog asks only for the next week; read by the shell
    // The statistics set it: the preferred order is valid; read by the draws and the shell.
    bool PreferredOrderValid = false;
    int16_t RunLengthWeeks = 1;  // run time of the ticket's games in weeks
    QString PeriodFromText, PeriodToText;
    std::array<bool, 50> PreferredNumberMarks{};  // 1..49: the numbers marked as preferred

    // ---- printing of slips ----------------------------------------------------------------------------
    bool SlipWindowsPrinterMode = false;  // the slip printer set-up shows the Windows-printer options
    // Read by the shell's option tables and by the tip generation, which comes before the printing.
    bool SlipExportMode = false;     // slips are exported instead of printed
    bool LetterOutput = false;       // ticket and game lists set it too: printed as letters
    bool PauseBeforeTicket = false;  // printing pauses before each slip
};

}  // namespace numaris::core
