#pragma once
// Shared state of the caption, title and name procedures; part of core::State (core/state.h). The
// first block is theirs (filled here, read everywhere); the rest are values that the subsystems
// named set and that core or shell read, so they live at the lowest folder reading them. Each starts
// with the value its setter starts with.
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
    bool ListRequest = false;  // the ticket-number dialog asks for a new number

    // ---- lottery systems --------------------------------------------------------------------------
    bool DirectorySetMode = false;  // a system folder is being chosen
    QString SystemDir;              // the external system folder

    // ---- draws and win evaluation -----------------------------------------------------------------
    bool CombinedTicketReport = false;  // the result analysis runs over a range
    QString FullRangeFromText;          // the whole history range is shown from this week
    QString FullRangeToText;            // ... to this week
    bool WeekInDataRange = false;       // the current week lies in the range of the entered draw data

    // ---- draw statistics ----------------------------------------------------------------------------
    bool ShowBasisLine = false;
    bool IntervalDataLoaded = false;  // the interval data of the draw statistics are loaded
    int16_t StrongTieThreshold = 0;
    int16_t WeakTieThreshold = 0;
    // Rank tables (rank -> number) and values (number -> value) of the statistics graph, 1-based.
    std::vector<int16_t> FrequencyRankOrder, GapRankOrder;
    std::vector<int32_t> NumberFrequency, NumberGap, BarometerValues;

    // ---- tip generation and entry --------------------------------------------------------------------
    bool WeekOnlyInput = false;        // the week dialog asks only for the next week
    bool PreferredOrderValid = false;  // the preferred numbers have a valid order
    int16_t RunLengthWeeks = 1;        // run time of the ticket's games in weeks
    QString PeriodFromText, PeriodToText;
    std::array<bool, 50> PreferredNumberMarks{};  // 1..49: the numbers marked as preferred

    // ---- printing of slips ----------------------------------------------------------------------------
    bool SlipWindowsPrinterMode = false;  // the slip printer set-up shows the Windows-printer options
    bool SlipExportMode = false;          // slips are exported instead of printed
    bool LetterOutput = false;            // listings go to the printer
    bool PauseBeforeTicket = false;
};

}  // namespace numaris::core
