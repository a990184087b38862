#pragma once
// The draw comparison commands 4001 to 4009 ("&Ziehungsvergleich" and its variants, the payout
// editing, the deletion of a draw, the change of the drawn Spiel 77 / Super 6 numbers): the week
// loop, the end of a week and of the command, and the comparison loop over tickets, game types and
// systems (draws/comparison_loop.h).
#include <QString>
#include <cstdint>

namespace numaris::draws {

// The worker of the commands; the command frame has run BeginMenuCommand and PrepareEvaluation.
void RunDrawComparison();

// The week the week dialog proposes: WeekLowerBound = WeekUpperBound after the last stored week
// (in edit mode the last stored week itself), or after the draw history's last week when that and
// the calendar week lie beyond; without a start week the week file's first week (NoWeekLowerBound).
void SetStartWeekFromHistory(int16_t editMode);
// The chosen week's record (CurrentDrawWeek) and the draw history in step: DrawPresent,
// LotteryDrawPresent, a draw taken over from the history into the week record, a draw of the week
// record written into the history. With force only the draw flags are set.
void SyncWeekDraw(int16_t force = 0);
// WeekInDataRange = the current week lies inside the statistics range.
void CheckWeekInRange();
// The next turn proposes the week after the current one (the current one after a cancel).
void ProposeNextWeek();
// The notice on outdated statistics, with the rebuild offered when there is a draw history.
void ShowWeekHint();
// Deletes the current week's draw after asking; fromNotice: asked from the no-game notice.
void DeleteWeekDraw(bool fromNotice);

// " (Scheine 3 bis 5)": the range of tickets of a run, for caption and title.
QString TicketRangeText(int32_t first, int32_t last);

}  // namespace numaris::draws
