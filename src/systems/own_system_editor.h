#pragma once
// The own-system commands of "&Eigene System bearbeiten": editing ready systems, schemes, selection
// numbers and lottery numbers in the number grid or the lottery-number form, generating a ready
// system from a selection system, choosing the external folder; the file dialog comes again after
// each file until the user leaves it.
#include <QString>
#include <cstdint>

namespace numaris::systems {

// Runs item `index` of the own-system menu (command 6011 + index). Under ManageSystemsMode exactly
// one file (SystemPath, already open) is worked on and the output level stays.
void EditOwnSystem(int16_t index);

// Asks for the draw-week range of the filters that need the history; ContinueFlag 0 when cancelled.
void AskFilterWeeks();
// Gives back the function state that a built-in Kombi-Plus run saved.
void RestoreFunctionState();
// Hides the number grid's progress box.
void HideGridProgressBox();

// The name a generation from `sourceName` (with or without folder) writes: a guarantee system gives
// "SYS" + selection count + class + ".DAT", an own scheme its name with ".DAT"; in the ticket folder
// unless the name already holds it.
QString generationTargetPath(const QString& sourceName, const QString& ticketFolder);

}  // namespace numaris::systems
