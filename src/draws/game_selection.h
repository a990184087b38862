#pragma once
// The play form saved between the stored weeks of a command.
namespace numaris::draws {

// SavedGameType = GameType, SavedSystemNumber = SystemNumber.
void SaveGameSelection();

}  // namespace numaris::draws
