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
#include "generation/progress_box.h"
#include "generation/run_notices.h"
#include "generation/run_services.h"
#include "generation/state.h"
#include "generation/ticket_week_record.h"
#include "generation/week_input.h"
#include "generation/week_records.h"
#include "generation/week_texts.h"
#include "runtime/currency.h"

namespace numaris::shell {
struct FormControls;
}

namespace numaris::generation {

// Loads and unloads the number grid VorzugsStandardZahlen; in tip-check mode its load runs the tip
// check. Stand-in: records its call and changes nothing.
void LoadNumberGridForm();

// Menu-command workers: each records its call in shell::standInLog() and says that its function is
// not available yet (core::ShowNotAvailable).
void RunTicketCommand(int16_t index);

// Writes the run of the current ticket from TicketWeekIndex: lastIndex = its last week
// (TicketWeekIndex for a permanent tip, else + RunLengthWeeks - 1), firstWeekText / firstYearText the
// texts of its first week. Stand-in until the run controller: each stored record of the run (tip
// file record w + TipRecordOffset) gets RunMarker 12345 and RunWeeks = RunLengthWeeks, the stake
// factor (marker 255, max(StakeFactor, 1)) and the week stake (GamePrice x GamesPerTicket x stake
// factor and the played lotteries' prices, in cents, StakeMarker 12345); games, week texts and the
// other fields stay; runWeeks, ticketNo and final are only recorded.
void UpdateTicketWeekRecords(int32_t& lastIndex, QString& firstWeekText, QString& firstYearText,
                             int16_t runWeeks, int32_t ticketNo, int16_t final);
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

// The cost text of the current ticket for `weeks` weeks, the extra lotteries' stakes included.
// Stand-in until the run controller is built: (GamePrice x GamesPerTicket + TicketSpiel77Stake +
// TicketSuper6Stake) x weeks as " #,##0.00" and the currency name; secondText empty.
void OutputTicketCost(int16_t weeks, QString& costText, QString& secondText, int16_t flag);

// Values the current ticket's rows for `drawNo` (CalcTicketWinAndStake) and prints their stake
// balance (code 1) when the ticket is listed with wins; printed -1 then. Stand-in until the run
// controller is built: the valuation as CalcWeekQuotas gives it (count x class payout x StakeFactor,
// payout class = PayoutClassCount + 3 - index, the Glücksspirale class its own payout class, doubled
// with SuperzahlHit) over the loaded ClassPayouts; the stake is GamePrice x the played rows x
// StakeFactor.
void EvalWeekWins(int16_t drawNo, int16_t flag, int16_t& printed, int16_t redraw);
// TicketMainGameStake and TicketLottoWin of the current ticket and draw (CalcWeekQuotas).
void CalcTicketWinAndStake();
// Whether the extra head lines of a result block are printed (extraHead -1), adding 3 or 4 lines to
// `count`. Stand-in: no extra head lines.
void GetExtraLines(int16_t& extraHead, int16_t& count);

}  // namespace numaris::generation
