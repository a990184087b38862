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

// Command 5010: loads the number grid VorzugsStandardZahlen in tip-check mode, shows it and unloads
// it (the output device goes back). The check itself is ShowTipCheckTable's and the buttons' part.
void LoadNumberGridForm();

// What the number grid's editing, storing, games and tip-check parts do, not built yet. Each records
// its call (shell::recordStandIn) and does the least its comment says, so that the grid can be used.
// Click on the cell of number n (Vzahl(n - 1)): preferred numbers toggle its check box; otherwise,
// from a field (the field's old number), n leaves the row position holding it; else n goes into the
// first empty position of the current row.
void VzahlClick(NumberGridController& grid, int n, bool fromField);
// Click on number frame `frame`: it becomes the draw being entered (selectDrawFrame).
void VorzugFrameNumericClick(NumberGridController& grid, int16_t frame);
// The check of a typed number when its field is left (-1 = error). Stand-in: a number in
// 1..HighestNumber not yet in the frame's row is taken into PositionNumbers and CurrentRow; other
// text is cleared without a message; 0.
int16_t CheckTypedNumber(NumberGridController& grid, int index);
// The notice that the rows of a system that cannot be changed stay. Stand-in: records its call.
void ShowGuaranteeLockedNotice();
// Steps the shown game by `step`: the shown row stays with its game and the next one within
// 1..GameCountLimit is shown.
void StepGame(NumberGridController& grid, int step);
// Enter in the game field: the game typed there is shown (within 1..GameCountLimit).
void CommitGameNumber(NumberGridController& grid);
// Tests and stores the rows shown before the scope changes (false refuses). Stand-in: the shown row
// stays with its game; true.
bool ValidateRows(NumberGridController& grid);
// OK's check and store (false keeps the dialog open). Stand-in: the shown row stays with its game;
// true; the caller stores what the grid holds as ShowVorzugsStandardZahlen does.
bool CheckAndStoreStandardGame(NumberGridController& grid);
// The focus to the first empty number field of the current frame (its first field when full).
void FocusNextNumberField(NumberGridController& grid);
// The numbers of PositionNumbers into the fields of every frame.
void ShowRowInFields(NumberGridController& grid);
// EnteredCount of each draw frame: its positions holding a number.
void CountEnteredNumbers(NumberGridController& grid);
// The bank-number entry of a filter system. Stand-in: records its call.
void StartBankEntry(NumberGridController& grid);
// The selection numbers (CurrentRow) or the first row of the open system file into the fields.
void LoadSystemRow(NumberGridController& grid);
// The numbers of the open number file into the grid: kind 3 the preferred numbers (check boxes),
// kind 4 the standard games (at most GameCountLimit and what the record holds) with their lock and
// extra-lottery flags. Numbers outside the range are left out.
void LoadNumberFile(NumberGridController& grid, int16_t kind, const QString& name);
// The Click handlers of DeleteButton, ChangeButton, ListButton, GenerateButton, DoubleButton and
// SpielFormButton (`name`). Stand-in: records its call with the button's index in kGridButtons.
void NumberGridButtonClick(NumberGridController& grid, const QString& name);
// The empty win-class table of the tip check in its box. Stand-in: records its call.
void ShowTipCheckTable();

}  // namespace numaris::generation
