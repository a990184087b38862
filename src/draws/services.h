#pragma once
// What the core services read of the draws and the win evaluation. The history and week files of
// this subsystem are not built yet: the presence of a history is told by its file, the rest stands
// in as documented and keeps the names the draw evaluation will carry.
#include <cstdint>

namespace numaris::draws {

// DrawHistoryAvailable / PayoutHistoryAvailable of the current game: its "HIS" / "QUO" file
// (GetDataFileName) exists in the data folder.
bool DrawHistoryExists();
bool PayoutHistoryExists();
void UpdateHistoryPresence();

// -1 when the week's draw has a Zusatzzahl under the current game settings; sets DrawnNumberCount
// (7 or 6). Stand-in until the week's draw is read: a Zusatzzahl is drawn exactly where the country
// has one and the game is neither the Glücksspirale nor the Swiss selection game.
int16_t CheckZusatzzahlDraw();

// The current week's draw was found in the history (DrawPresent, set by ReadWeekDraw).
bool WeekDrawPresent();

}  // namespace numaris::draws
