#pragma once
// Week and run win totals: stakes, winnings and class counts of the tickets of one draw week and of
// all weeks of a run. A Lotto winnings sum of -1 marks payouts not known yet.
#include <cstdint>

#include "draws/state_evaluation.h"

namespace numaris::draws {

void ResetWeekWinTotals();
void ResetRunWinTotals();
// After each draw of each ticket.
void AddTicketToWeek();
// Two-draw weeks: keeps draw 1 of the ticket, and adds it to draw 2's values.
void SaveDrawOneTotals();
void AddDrawOneTotals();
// The week into the run.
void AddWeekWinTotals();
// The run into the week group, for a summary that shows the run.
void CopyRunToWeekTotals();
// Around a nested evaluation.
void SaveWeekWinTotals();
void RestoreWeekWinTotals();
// The week group as a value (with the ticket values and the analysed count), for a caller that
// takes back a ticket's interrupted comparison.
WinTotalsGroup WeekWinTotals();
void SetWeekWinTotals(const WinTotalsGroup& totals);
// Writes the current ticket's row of the list table; flag is cleared when it was written.
void PrepareTicketTotals(int16_t linePosition, int16_t& flag);

}  // namespace numaris::draws
