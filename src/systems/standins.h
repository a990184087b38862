#pragma once
// What the main window uses of the lottery systems that is not built yet. The subsystem replaces the
// bodies.
#include <QString>
#include <cstdint>

namespace numaris::systems {

struct ServiceState {
    bool ShowingSearchNotice = false;  // "Suche eigene Systeme..." is shown
};
ServiceState& serviceState();
void resetServiceState();

// Asks (HINWEIS, Ja/Nein/Abbrechen) whether the current system file (SystemPath) of the kind
// 6013..6016 shall be deleted; after "&Ja" closes file number `fileNumber`, deletes the file when it
// exists and sets openFlag to 0.
void ConfirmDeleteFile(int16_t fileNumber, int16_t& openFlag, int16_t kindCode);

}  // namespace numaris::systems
