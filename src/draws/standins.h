#pragma once
// Stand-ins until the draws subsystem is built: the Zusatzzahl check and the caches as documented
// below, and the menu workers, which record their call in shell::standInLog() and show nothing.
#include <QString>
#include <cstdint>

#include "draws/state.h"

namespace numaris::draws {

// The caches of the draw and payout history, until the caches are built: they are never loaded
// (DrawCacheFileNumber and PayoutCacheFileNumber stay 0), so no patch is asked for. Each records
// its call.
void LoadHisCache();
void LoadQuoCache();
void PatchDrawCache(int32_t record);
void PatchPayoutCache(int32_t record);

// CurrentRow(1..count) and DrawnSuperzahl(draw) from draw 1 (A) or 2 (B) of the current week's
// record when the week has a draw (DrawPresent); an incomplete or missing draw (a 0 before the last
// position) clears CurrentRow(0..count) and gives DrawnSuperzahl -1. Stand-in until the statistics
// store reads the week's draw: it does what the ticket evaluation describes.
void LoadDrawNumbers(int16_t draw, int16_t count);

// The comparison options dialog "CompareOptions", shown modally: its threshold field comes back in
// CompareThreshold; "Abbrechen" clears ContinueFlag. A stand-in until the draws' dialog exists: it
// asks through the interaction seam with CompareThreshold as the value and takes the reply's value.
// The Spiel 77 dialog "Spiel77Form", shown modally for a ticket's lottery number: on OK the number is
// in Factor1 (Spiel 77) or Factor2 (Super 6) of CurrentTicketWeek; asked for a ticket's Superzahl
// (TicketSuperzahlEntry) it is the ticket's Superzahl number: Factor3, ThirdMarker 12345
// and DrawnSuperzahl(1) its last digit. "Abbrechen" clears ContinueFlag. A stand-in until the
// draws' dialog exists: it asks through the interaction seam with the number as the value and
// stores the reply's value.
void ShowSpiel77Form();
void ShowCompareOptions();

// The lines per page of the result listing for screen or printer after the window changed size;
// shows or hides the output scroll bar. Stand-in: records its call.
void SetOutputPaging(int16_t& flag);
// TicketBlockLines, LinesPerEntry and the scroll bar's large step for the current rules. Stand-in:
// one line per entry (two with extra games), the blocks one line more.
void SetLinesPerTicket(int16_t& extraGames);

void RunDrawComparison();
void RunResultAnalysis();
void ExportHtmlResults(int16_t index);

}  // namespace numaris::draws
