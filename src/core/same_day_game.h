#pragma once
// The extra-lottery numbers shared by the games of one draw day, and the draw of a history record.
#include <QString>
#include <cstdint>

namespace numaris::core {

// The number range of the other game drawn on the current game's day ("" when there is none).
QString SameDayGameRange();
// Takes the current week's Spiel 77 and Super 6 numbers (and the extra-lottery payout) from the
// other game of the same draw day: from its week file, or from its draw history while the week has
// no draw of its own. The other game's files are only read.
void TakeExtraNumbersFromSameDayGame();
// Draw 1 (draw A) or 2 (draw B) into CurrentRow; fromHistory -1 takes it from CurrentHisRecord.
void LoadDrawFromRecord(int16_t drawNumber, int16_t fromHistory);
// The Superzahl (the Glücksspirale's Joker digit) of the history record into CurrentDrawWeek.
void CopyHisValueToDrawWeek();

}  // namespace numaris::core
