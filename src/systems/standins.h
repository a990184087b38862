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

// Menu-command workers: each records its call in shell::standInLog() and shows nothing.
void CalcPerformanceTable(int16_t flag);
void ListTicketSystems(int16_t flag);
// The own-system commands of "&Eigene System bearbeiten" (index into that menu).
void EditOwnSystem(int16_t index);
// Shows (show -1) or hides the notice "Suche eigene Systeme..." while a ticket's own systems are
// searched. Stand-in: records its call; the notice stays in ShowingSearchNotice.
void ShowSearchNotice(int16_t show);
void ConvertForeignSystem(int16_t index);

// Asks (HINWEIS, Ja/Nein/Abbrechen) whether the current system file (SystemPath) of the kind
// 6013..6016 shall be deleted; after "&Ja" closes file number `fileNumber`, deletes the file when it
// exists and sets openFlag to 0.
void ConfirmDeleteFile(int16_t fileNumber, int16_t& openFlag, int16_t kindCode);

// Compares `row` (numbers 1..RowWidth) with each row 1..SystemRowCount of the current system but
// row `rowNumber`: CurrentGame becomes the first equal row and notFound 0; with none notFound is -1
// and CurrentGame past the last row. Stand-in until the number grid lands: records its call and
// compares without the progress box and without a break by the user.
void RemoveDuplicateRows(const int16_t* row, int32_t rowNumber, int16_t& notFound);

}  // namespace numaris::systems
