#pragma once
// The number grid's button column and what it stores: OK with the row checks and the standard-game
// and preferred-number records, Esc, Delete, Change, List and "Spiel&form", the loading of the
// number file and of an own system's first row, and the closing of the editor, which compacts an
// own system's file after rows were deleted.
#include <QString>
#include <array>
#include <cstdint>

namespace numaris::generation {

class NumberGridController;

// The form state of the button column.
struct GridStoreState {
    bool RowsDeleted = false;     // a row of an own system was marked deleted: closing compacts the file
    bool DeleteCtrlDown = false;  // Ctrl was held when the mouse was pressed on DeleteButton
    bool DoubleCtrlDown = false;  // the same on DoubleButton
    bool DeleteMode = false;      // while the Delete handler runs
    std::array<int16_t, 50> SavedSelection{};  // the selection numbers as loaded
};

// OK: checks and stores the entries of the mode and closes the editor; false keeps it open. With
// the output options of an own system's listing shown it lists instead and stores nothing.
bool OkButtonClick(NumberGridController& grid);
// Esc: the output-option frame goes first; else the selection numbers go back to what the file
// held at load, and the editor closes without storing.
void EscButtonClick(NumberGridController& grid);
void DeleteButtonClick(NumberGridController& grid);
void ChangeButtonClick(NumberGridController& grid);
void ListButtonClick(NumberGridController& grid);
void SpielFormButtonClick(NumberGridController& grid);

// Checks the entries of the mode and stores them; false when the dialog must stay open.
bool ValidateRows(NumberGridController& grid);
// The row check and, when the row is complete, StoreStandardGameEntry; false keeps the dialog open.
bool CheckAndStoreStandardGame(NumberGridController& grid);
// Writes the standard games of the ticket (store false: only takes the shown row into the games).
void StoreStandardGameEntry(NumberGridController& grid, bool store);
// Closes the number file and hides the editor; after deleted rows the system file is compacted.
void CloseEditor(NumberGridController& grid);
// Rebuilds the open system file with the rows not marked deleted from row 1, the deletion markers
// after them and the header's row count; the old file stays whole when a step fails (false).
[[nodiscard]] bool CompactSystemFile();
// Loads the entries again (after a delete or a change of game form or scope).
void ReloadNumbers(NumberGridController& grid, int16_t index);
// The numbers of the number file into the grid: kind 3 the preferred numbers, 4 the standard games.
void LoadNumberFile(NumberGridController& grid, int16_t kind, const QString& name);
// The selection numbers of the selection-number file, or the first row of the open system file.
void LoadSystemRow(NumberGridController& grid);
void EnableDisableButtons(NumberGridController& grid, bool status, bool isBank);
// NumberPool(n) = the check box of number n.
void ReadPreferredChecks(NumberGridController& grid);

}  // namespace numaris::generation
