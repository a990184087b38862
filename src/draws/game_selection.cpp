/*
 * Copies the play form in force into the service state; a second call overwrites it.
 */
#include "draws/game_selection.h"

#include "core/state.h"
#include "draws/state.h"

namespace numaris::draws {

void SaveGameSelection() {
    auto& d = serviceState();
    d.SavedGameType = core::state().GameType;
    d.SavedSystemNumber = core::state().SystemNumber;
}

}  // namespace numaris::draws
