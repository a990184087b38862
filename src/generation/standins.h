#pragma once
// What the start-up and the ticket store use of tip generation and entry. Stand-ins until the
// generation subsystem is built: loading the week dialog only marks it loaded; the week dialog's
// results are plain fields that callers (and tests) set; the subsystem replaces the bodies.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "core/progress_text.h"
#include "generation/entry_locks.h"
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

// Loads and unloads the number grid VorzugsStandardZahlen; in tip-check mode its load runs the tip
// check. Stand-in: records its call and changes nothing.
void LoadNumberGridForm();

// What the number grid VorzugsStandardZahlen was loaded with and what the person did in it. The
// stand-in shows it through the interaction seam as the dialog "VorzugsStandardZahlen" with this as
// the context; a script fills the answer part.
struct NumberGridSession {
    // Set up by the load from the mode flags.
    bool PreferredNumbers = false;
    int16_t GameLimit = 0;  // standard games at most
    int16_t RowWidth = 6;
    bool LocalScope = true;
    // The answer.
    std::vector<std::vector<int16_t>> Rows;  // standard games, each RowWidth numbers
    std::vector<int16_t> Pool;               // preferred numbers marked
    bool Lock = false;                       // "&Sperren"
    uint8_t ExtraFlags = 0;                  // bit 0 Spiel 77, bit 1 Super 6, bit 7 own number
    bool SystemWide = false;                 // "S&ystemweit" chosen
    bool ListRequest = false, RestartRequest = false, EntryError = false;
};

// The number grid in the own-system modes (ready system, scheme, selection numbers): it edits the
// rows of the open system file. The stand-in shows it through the interaction seam as the dialog
// "VorzugsStandardZahlen" with this as the context; a script reads and writes rows through it,
// presses the generation button and sets the requests. Unanswered (the program) it is closed.
struct OwnSystemGridSession {
    bool ReadySystem = false, Scheme = false, Selection = false;
    int16_t RowWidth = 6;
    int16_t HighestNumber = 49;
    int64_t RowCount = 0;  // SystemRowCount when shown
    // Row `index` (1-based) of the open file, RowWidth numbers; empty when it cannot be read.
    std::vector<int16_t> row(int32_t index) const;
    // Stores `numbers` as row `index` through WriteSystemRows (a new row past the end grows the file
    // and SystemRowCount); false when no file is open.
    bool writeRow(int32_t index, const std::vector<int16_t>& numbers);
    // The selection numbers in the selection-number mode: CurrentRow(1..SelectionCount).
    void setSelection(const std::vector<int16_t>& numbers);
    // The generation button: SystemGenerate, then GenerateSystemRows.
    void generate();
    // The answer.
    bool ListRequest = false;
    bool SelectionAnalysis = false;
    bool SwitchRequest = false;  // the play-form button: scheme <-> selection numbers
};

// The number grid's entry of the Halvo filter numbers (at most `count`). Stand-in until the grid is
// built: asks through the interaction seam as the dialog "VorzugsStandardZahlen" with `count` as the
// value; the reply's value is the list of numbers entered (given back ascending); no answer clears
// ContinueFlag.
std::vector<int16_t> EnterHalvoFilterNumbers(int16_t count);

// The blank-slip dialog in the Halvo modes: two number fields and, for the special generation, the
// check box "Alte Unter-Systeme löschen".
struct BlankoScheineSession {
    QString FirstCaption, SecondCaption;
    int64_t First = 0, Second = 0;
    bool ShowDeleteOption = false;
    bool DeleteOldSubSystems = true;
};
// Stand-in until the dialog is built: asks through the interaction seam as the dialog
// "BlankoScheine" with the session as the context (a script sets the fields); no answer clears
// ContinueFlag. Records its call.
void ReloadBlankoScheine(BlankoScheineSession& session);

// The load handler of VorzugsStandardZahlen: sets it up from the mode flags and shows it modally.
// The stand-in takes the game limit of the standard-game record, opens the number file of the scope
// when none is open and shows the grid.
void LoadVorzugsStandardZahlen();
// Shows the grid modally. The stand-in asks through the interaction seam; OK stores the standard
// games through StoreStandardGame or the preferred numbers through StoreVorzugPool; the requests
// come back in ListRequest, DialogRestartRequest and EntryErrorPending; closing without OK clears
// ContinueFlag unless a request was made.
void ShowVorzugsStandardZahlen();
void UnloadVorzugsStandardZahlen();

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

// The number-grid dialog "VorzugsStandardZahlen" in draw-entry mode (DrawEvaluationMode): the
// week's draws. Stand-in until the grid is built: it asks through the interaction seam with the
// week's draws as the value (a list per draw: the DrawnNumberCount numbers, the Zusatzzahl last,
// then the Superzahl, -1 for none); OK with a list of the same form takes each complete draw into
// DrawA / DrawB, SuperzahlA / SuperzahlB and CurrentRow (draw A, then draw B), sets DrawMarker,
// DrawPresent, DrawChanged and GridDrawEntered; Abbrechen clears ContinueFlag.
void VorzugsStandardZahlen();

// Whether the extra head lines of a result block are printed (extraHead -1), adding 3 or 4 lines to
// `count`. Stand-in: no extra head lines.
void GetExtraLines(int16_t& extraHead, int16_t& count);

}  // namespace numaris::generation
