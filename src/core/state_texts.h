#pragma once
// Shared state of the caption, title and name procedures; part of core::State (core/state.h). The
// first block is theirs; the rest belong to the subsystems named over each block, which set them,
// and live here because core or the shell read them too and may not include the owner ("shell":
// only the shell does; it moves up when the shell's reading does). Each starts as its setter does.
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
    bool ListRequest = false;  // shell: the ticket-number dialog asks for a new number

    // ---- lottery systems --------------------------------------------------------------------------
    bool DirectorySetMode = false;  // a system folder is being chosen
    QString SystemDir;              // the external system folder

    // ---- draws and win evaluation -----------------------------------------------------------------
    bool CombinedTicketReport = false;  // shell: the result analysis may run over several tickets
    QString FullRangeFromText;          // the whole history range is shown from this week
    QString FullRangeToText;            // ... to this week
    bool WeekInDataRange = false;       // the current week lies in the range of the entered draw data

    // ---- draw statistics ----------------------------------------------------------------------------
    bool ShowBasisLine = false;
    bool IntervalDataLoaded = false;  // the interval data of the draw statistics are loaded
    int16_t StrongTieThreshold = 0;
    int16_t WeakTieThreshold = 0;
    // shell: rank tables (rank -> number) and values (number -> value) of the graph, 1-based.
    std::vector<int16_t> FrequencyRankOrder, GapRankOrder;
    std::vector<int32_t> NumberFrequency, NumberGap, BarometerValues;

    // ---- tip generation and entry --------------------------------------------------------------------
    bool WeekOnlyInput = false;        // shell: the week dialog asks only for the next week
    bool PreferredOrderValid = false;  // shell; the statistics set it: the preferred order is valid
    int16_t RunLengthWeeks = 1;        // run time of the ticket's games in weeks
    QString PeriodFromText, PeriodToText;
    std::array<bool, 50> PreferredNumberMarks{};  // 1..49: the numbers marked as preferred

    // ---- printing of slips ----------------------------------------------------------------------------
    bool SlipWindowsPrinterMode = false;  // the slip printer set-up shows the Windows-printer options
    bool SlipExportMode = false;          // shell: slips are exported instead of printed
    bool LetterOutput = false;            // shell; ticket and game lists set it: printed as letters
    bool PauseBeforeTicket = false;       // shell: printing pauses before each slip
};

}  // namespace numaris::core
