#pragma once
// Stand-ins until the draws subsystem is built: the Zusatzzahl check as documented below, and the
// menu workers, which record their call in shell::standInLog() and show nothing.
#include <QString>
#include <cstdint>

#include "draws/akt_data.h"
#include "draws/caches.h"
#include "draws/compare_options.h"
#include "draws/draw_comparison.h"
#include "draws/evaluation_listings.h"
#include "draws/history_lists.h"
#include "draws/html_export.h"
#include "draws/lottery_evaluation.h"
#include "draws/output_paging.h"
#include "draws/result_analysis.h"
#include "draws/state.h"
#include "draws/sysg77_form.h"

namespace numaris::draws {

// The branches of the game lists (4011 to 4015) and the history lists (4017, 4018) inside the
// result analysis run. Stand-ins: each records its call and lists nothing; the set-ups keep the
// period the run set, the week steps go on with the next week, the overview adds no line.

// Game lists: the set-up within the command set-up (title, period, entry lines); range runs redo it
// for each ticket and game type.
void SetupGameList();
// The week step of 4011, 4013 and 4015 for the week LoopIndex.
StepEnd GameListWeekStep();
// The end of a pass of the list of generated games: the ticket's game-form slot.
void EndGameListPass();
// The overview text of a pass of 4011 or 4015 (MessageLines, LineCount, OverviewLineWidth).
void SetGameListOverview();
// Range runs of 4013: opens the game type's standard-game file; false when the type has no games.
bool OpenStandardGameFile();
// After the game types' passes of a multi-ticket standard-game list: ends the printed page.
void EndStandardListPage();

}  // namespace numaris::draws
