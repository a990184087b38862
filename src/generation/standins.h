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
// The focus to the first empty number field of the current frame (its first field when full).
void FocusNextNumberField(NumberGridController& grid);
// The numbers of PositionNumbers into the fields of every frame.
void ShowRowInFields(NumberGridController& grid);
// EnteredCount of each draw frame: its positions holding a number.
void CountEnteredNumbers(NumberGridController& grid);
// The bank-number entry of a filter system. Stand-in: records its call.
void StartBankEntry(NumberGridController& grid);
// The Click handlers of GenerateButton and DoubleButton (`name`). Stand-in: records its call with
// the button's index in kGridButtons.
void NumberGridButtonClick(NumberGridController& grid, const QString& name);
// The row check (-1 = incomplete): a row of the frame being entered with some but not all of its
// numbers, or an empty one in draw entry while OK stores. Stand-in: the incomplete-row message
// "Sie müssen n <kind> eingeben!" is armed for the message timer.
int16_t CheckRowIncomplete(NumberGridController& grid);
// Takes the shown row over before another is shown or the rows are stored (stay -1 refuses).
// Stand-in: ticket modes keep it with its game; a complete row of an own system is written into
// the system file at the shown game; never refuses.
void ShowGame(NumberGridController& grid, int16_t& stay);
// Clears the row of the frame being entered: numbers, fields and counts.
void ClearDisplay(NumberGridController& grid);
// The numbers of a row read outside the range. Stand-in: records its call.
void ReportInvalidRowNumbers(NumberGridController& grid, const QString& text);
// SpielText(1) = " von " and the count.
void ShowGameCount(NumberGridController& grid, int64_t count);
// "Spiel&form" outside own systems: the rows are stored (ValidateRows) and the main window's game
// form menu pops up. Stand-in: stores the rows and says that the switch is not available.
void SpielFormMenu(NumberGridController& grid);
// The empty win-class table of the tip check in its box. Stand-in: records its call.
void ShowTipCheckTable();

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
