#pragma once
// What the start-up and the ticket store use of tip generation and entry. Stand-ins until the
// generation subsystem is built: loading the week dialog only marks it loaded; the week dialog's
// results are plain fields that callers (and tests) set; the subsystem replaces the bodies.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "core/progress_text.h"
#include "generation/blank_slips.h"
#include "generation/entry_locks.h"
#include "generation/number_grid_callers.h"
#include "generation/progress_box.h"
#include "generation/run_notices.h"
#include "generation/run_services.h"
#include "generation/state.h"
#include "generation/ticket_run.h"
#include "generation/ticket_stake.h"
#include "generation/ticket_week_record.h"
#include "generation/week_input.h"
#include "generation/week_records.h"
#include "generation/week_texts.h"
#include "generation/week_updates.h"
#include "runtime/currency.h"

namespace numaris::shell {
struct FormControls;
}

namespace numaris::generation {

class NumberGridController;

// What the number grid's editing, storing, games and tip-check parts do, not built yet. Each records
// its call (shell::recordStandIn) and does the least its comment says, so that the grid can be used.
// The Click handlers of the buttons the controller does not handle itself: DoubleButton
// (DoubleButtonClick, number_grid_games.h), GenerateButton (GenerateButtonClick) and the tip check's
// buttons (tip_check.h); any other records its call with the button's index in kGridButtons.
void NumberGridButtonClick(NumberGridController& grid, const QString& name);

// Draws the current ticket's games (TicketRows, GamesPerTicket games of NumbersPerTip numbers) as
// its block; lineCount is the head-line count of the page check. Stand-in until the slip and list
// layouts exist: one line per game, the row text as the tip listing forms it (in a draw evaluation
// the hits of the row in draw order, the Zusatzzahl set apart).
void OutputTicketBlock(int16_t& lineCount);
// The prepared question (MessageLines 1..lineCount) below the head, answered with Ja/Nein/Abbrechen;
// the answer in AnswerFlag (Abbrechen clears ContinueFlag). Stand-in until the listing's own wait:
// records its call, shows the question as a modal message titled CommandTitle at `position` and
// clears RedrawMode; the output window is not paged meanwhile.
void ShowResultMessage(int16_t position, int16_t lineCount);

// Whether the extra head lines of a result block are printed (extraHead -1), adding 3 or 4 lines to
// `count`. Stand-in: no extra head lines.
void GetExtraLines(int16_t& extraHead, int16_t& count);

}  // namespace numaris::generation
