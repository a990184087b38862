#pragma once
// Stand-ins for the workers of this subsystem that the main window's commands call, until the
// subsystem is built: each records its call in shell::standInLog() and shows nothing. Where the real
// worker begins its own command frame, the stand-in does so too.
#include <QString>
#include <cstdint>

#include "runtime/currency.h"

namespace numaris::printing {

// The print menu and the printer set-up: each says that its function is not available yet.
void DoPrintMenu(int16_t index);
void ShowPrinterSetup(int16_t index);
// Fills the printing's slots (core/slots.h): LoadPrinterSettings and the default slip offsets of the
// country change, the form Spiel77Print and the list printer's letter style of tip generation.
void installSlots();

// The load handler of the extra-lottery print form Spiel77Print. Stand-in until slip printing builds
// the form: records its load; ExtraLottery1Played and ExtraLottery2Played stay as they are and
// ContinueFlag stays set.
void LoadSpiel77Print();

// The slip counter that titles the slip prompts, followed there by CommandTitle. Stand-in until
// slip printing lands: records its call and gives an empty text.
QString SlipCounterText();

// The "#" and "@" masks of the progress counter from the digits of the slip total
// (ProgressTotalText, ProgressFormat). Stand-in: records its call.
void SetProgressMask();

// ---- tip listing formats, as the win evaluation uses them --------------------------------------

// The Spiel 77 / Super 6 choices into the ticket-week record in memory: Factor1 and Factor2 = 1 when
// the lottery is played, else 0, FactorsMarker 12345; nothing is written to the file.
void StoreExtraGameChoices();

// Moves on to the next output block of the screen listing (kind 1: a result line; flag -1: the
// block is highlighted). Stand-in until the listing layouts open their own boxes: records its step;
// the callers' lines stay in the box they selected.
void NextOutputBlock(int16_t kind, int16_t flag);

// SlipCostText, the stake text of the ticket for its run length: empty unless flag is set and
// RunLengthWeeks is above 0; then SetExtraGameStakes and OutputTicketCost for RunLengthWeeks weeks,
// leading blanks removed.
void MakeSlipCostText(int16_t flag);

// ---- slips: printing, test print and export ------------------------------------------------------

// Prints or exports the current slip. Stand-in until slip printing lands: records the slip (its
// PrintTicketIndex as the argument) and reports it printed once (printed = 0); firstCall and
// firstOfRun are cleared as the real one clears them. extraPlayed is not used.
void PrintSlipConfirmed(int16_t extraPlayed, int16_t& printed, int16_t& firstCall, int16_t& firstOfRun);
// The slip test print of the printer set-up. Stand-in: records its call.
void PrintSlipEntry(int16_t askExtraLotteries, const QString& title);
// Writes the current slip (or own system) to the export drive. Stand-in: records its call and
// writes nothing.
void ExportSlipsToDisk(int16_t firstCall);

}  // namespace numaris::printing
