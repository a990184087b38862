#pragma once
// Writing a stored, deleted or renumbered run into every week record it covers, its stake in the
// first week and, for a permanent tip, its stake records; keeping the ticket's week range in its
// name record and the tip file's header up to date.
#include <QString>
#include <cstdint>

namespace numaris::generation {

// Writes CurrentTicketWeek from TicketWeekIndex over RunLengthWeeks weeks (one "**" week for a
// permanent tip): lastIndex = the run's last week, firstWeekText / firstYearText the texts of its
// first week. Storing games puts the run's stake (RunWeeks, WeekStake) and the stake factor into the
// buffer; the numbers-only commands (2007, printing) rewrite only the lottery numbers of weeks
// already stored and stop at a week of another run; deleting writes the buffer as it is and never
// past TipLastIndex. A permanent tip writes `runWeeks` stake records. With `final` the ticket's week
// range (ticket `ticketNo`) and the tip file's header follow, and a Swiss run of both draw days is
// split: its second half goes into the other draw day's tip file.
void UpdateTicketWeekRecords(int32_t& lastIndex, QString& firstWeekText, QString& firstYearText,
                             int16_t runWeeks, int32_t ticketNo, int16_t final);
// Stores firstWeek / lastWeek (WWYY, "****" an open end) as the current game form's week range of
// ticket `ticketNo`. With `recheck` (the current week's games were deleted) the range is mended
// first: a deleted first week makes the next week the first, a deleted last week the week before the
// last, a deleted only week clears the range; weeks compare by their place in time.
void UpdateTicketRunWeeks(QString& firstWeek, QString& lastWeek, int32_t ticketNo, int16_t recheck);

}  // namespace numaris::generation
