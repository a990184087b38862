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
#include "generation/ticket_block.h"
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
// "Spiel&form" outside own systems: the rows are stored (ValidateRows) and the main window's game
// form menu pops up. Stand-in: stores the rows and says that the switch is not available.
void SpielFormMenu(NumberGridController& grid);

}  // namespace numaris::generation
