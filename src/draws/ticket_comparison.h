#pragma once
// The ticket comparison's shared checks, also used by the draw comparison and the result analysis.

#include <QString>
#include <cstdint>

namespace numaris::draws {

// True when the running comparison must not go on as it is: ContinueFlag cleared, or a skipped
// event, a redraw, a break or an abort request pending.
bool CheckAbort();

// CurrentDrawNo := 0; draws = DrawsPerWeek = 2 in a two-draw game, else 1.
void GetDrawCount(int16_t& drawNo, int16_t& draws);

// The play form of a standard game on its win-list line: "Normal", "6 aus 10", "VEW 3", "Kombi 05".
QString StandardGameListText();

// Compares the current ticket, or in own-system mode every slip of the own system from
// FirstTicketNumber to PrintTicketCount, with the draws of the current week on the current output
// device (one pass; the caller runs the passes): the result lines of each draw, the extra lotteries,
// the week totals, the win list's lines and, for own systems over several tickets, the overview.
// details: AllTicketsOption Or ShowWins; twoDrawDetails: DoubleDrawGame and details; text is not
// read. NoRowsFound with ContinueFlag cleared: the own system has no more slips.
void CompareTickets(int16_t details, int16_t twoDrawDetails, int16_t graphic, int16_t headLineFlag,
                    int16_t ownSystemMode, int16_t gameCount, const QString& text, int32_t& analysedCount,
                    int16_t& listPosition, int16_t& listFlag);
// After a won Kombi-Plus ticket: offers to find which of the slips actually played won, and runs
// the comparison over them as an own system.
void RecalculateKombiWins(int16_t details, int16_t twoDrawDetails, int16_t graphic, int16_t headLineFlag,
                          int16_t gameCount, int16_t& listPosition, int16_t& listFlag);

}  // namespace numaris::draws
