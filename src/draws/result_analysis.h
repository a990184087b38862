#pragma once
// The result analysis run (commands 4011 to 4025): the list sub-menu's game and history lists and
// the analysis sub-menu's analyses, with their start, dialogs, loop nest over tickets, game forms,
// game types, output passes and weeks, the analysis week step, the summaries and the end of the run.
#include <cstdint>
#include <span>

namespace numaris::draws {

// How a week step ends: the next week follows, the game type ends, or the run ends.
enum class StepEnd { NextWeek, EndGameType, EndRun };

// The worker of the commands 4011 to 4025. The caller has run BeginMenuCommand (or set CommandId,
// CommandTitle and the flags itself) and PrepareEvaluation, and closes the output level afterwards.
void RunResultAnalysis();

// In the ticket-state mode, after the game forms of a ticket: a ticket record without a country
// gets marker 12345 and CountryNumber when processed (else country 0) and is saved.
void SaveTicketCountry(bool processed, int32_t ticketNumber);

// The win analysis of rows in memory over the weeks RunFirstIndex..RunLastIndex of DrawHistoryString
// (indexes from the history's first year): each week's rules and class table, one popcount per row
// and draw, the classes into the week totals (own systems: per week, added to the run totals) and
// the stakes of `slips` slips, as the comparison counts them week by week.
void CountHistoryWins(std::span<const uint64_t> rows, int32_t slips, bool ownSystem);

// The analysis week step (4021 to 4023; 4025 runs as 4022) for the week LoopIndex.
StepEnd AnalysisWeekStep();

}  // namespace numaris::draws
