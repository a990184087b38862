#pragma once
// Whether the current game has a draw and a payout history: told by the presence of its file.
#include <cstdint>

namespace numaris::draws {

// DrawHistoryAvailable / PayoutHistoryAvailable of the current game: its "HIS" / "QUO" file
// (GetDataFileName) exists in the data folder.
bool DrawHistoryExists();
bool PayoutHistoryExists();
void UpdateHistoryPresence();

}  // namespace numaris::draws
