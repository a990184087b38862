#pragma once
// The game lists (4011 to 4015; 4012 and 4014 run as 4011 and 4013 with LetterOutput) inside the
// result analysis run: the games stored for a ticket grouped into blocks of equal weeks, the
// ticket's standard games per system, and the slips of an own system, with the pass overview.
#include <QSet>
#include <QString>
#include <cstdint>

#include "draws/result_analysis.h"
#include "generation/ticket_week_record.h"
#include "runtime/currency.h"

namespace numaris::draws {

// The week grouping of one pass of the list of generated games.
struct GameListState {
    bool BlockOpen = false;
    int32_t BlockFirst = 0, BlockLast = 0;
    int32_t NextWeek = 0;  // the week that continues the grouping; another one starts it afresh
    generation::TicketWeekRecord BlockRecord{};
    int16_t BlockStakeFactor = 1;
    // The last listed block as the game-form slot keeps it (week and two year digits, "/" removed).
    QString ListedFirst, ListedLast;
    // The stored play forms refused as unusable in this list: each is reported once, not per block.
    QSet<QString> RefusedSystems;
};
GameListState& gameListState();
void resetGameListState();

// The games text, the three factors (Factor3 outside 0..9 counts as Factor1) and the stake factor:
// two weeks with equal keys hold the same games.
bool SameGameWeek(const generation::TicketWeekRecord& a, const generation::TicketWeekRecord& b);
// The block head of the weeks first..last (indexes of the tip file):
// "Spiele für Wochen 10/97 bis 12/97, Samstag, 08.03.97 bis Samstag, 22.03.97"; a single week
// "Spiele für Woche 13/97, Samstag, 29.03.97"; openEnd: the last week is "**/**", its date
// weekday + ", **.**.**".
QString GameBlockHead(int32_t first, int32_t last, bool openEnd);

// "ww/yy" of a week index in the base in force (IndexBaseYear), as the period texts show it.
QString PeriodWeekText(int32_t index);

// Set-up within the command set-up: title, period (the tip range, else the week file's; a permanent
// ticket reaches at least to the end of its stake file), entry lines.
void SetupGameList();
// The week step of 4011, 4013 and 4015 for the week (or slip) LoopIndex.
StepEnd GameListWeekStep();
// The end of a pass of the list of generated games: the ticket's game-form slot.
void EndGameListPass();
// The overview text of a pass of 4011 or 4015 (MessageLines, LineCount, OverviewLineWidth).
void SetGameListOverview();
// 4013: opens the game type's standard-game file; false when the type has no games.
bool OpenStandardGameFile();
// After a system's standard games, and after the game types of a multi-ticket standard list: the
// printed page is ended (the print job opened first when printing was asked for).
void EndStandardListPage();

}  // namespace numaris::draws
