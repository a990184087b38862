#pragma once
// How the callers use the number grid VorzugsStandardZahlen: load it for the mode they set, show it
// again, unload it, and read what it leaves. The grid asks through the interaction seam as the
// dialog "VorzugsStandardZahlen": in the ticket modes with the session of the call as the context,
// in the own-system modes with the own-system session, in draw entry, the Halvo filter numbers and
// the tip check with the controller itself. A session names its grid (Grid), so that the real
// window shows the controller and a script may answer through the session alone.
#include <cstdint>
#include <vector>

namespace numaris::generation {

class NumberGridController;

// What the number grid was loaded with and what the person did in it (ticket modes). A script may
// fill the answer part; after the real window's OK the grid's own rows, pool, lock, flags and scope
// are taken into it before they are stored.
struct NumberGridSession {
    // Set up by the load from the mode flags.
    bool PreferredNumbers = false;
    int16_t GameLimit = 0;  // standard games at most
    int16_t RowWidth = 6;
    bool LocalScope = true;
    // The answer.
    std::vector<std::vector<int16_t>> Rows;  // standard games, each RowWidth numbers
    std::vector<int16_t> Pool;               // preferred numbers marked
    bool Lock = false;                       // "&Sperren"
    uint8_t ExtraFlags = 0;                  // bit 0 Spiel 77, bit 1 Super 6, bit 7 own number
    bool SystemWide = false;                 // "S&ystemweit" chosen
    bool ListRequest = false, RestartRequest = false, EntryError = false;
    NumberGridController* Grid = nullptr;
};

// The number grid in the own-system modes (ready system, scheme, selection numbers): it edits the
// rows of the open system file. A script reads and writes rows through it, presses the generation
// button and sets the requests; the real window's OK writes the shown row when it is complete.
struct OwnSystemGridSession {
    bool ReadySystem = false, Scheme = false, Selection = false;
    int16_t RowWidth = 6;
    int16_t HighestNumber = 49;
    int64_t RowCount = 0;  // SystemRowCount when shown
    // Row `index` (1-based) of the open file, RowWidth numbers; empty when it cannot be read.
    std::vector<int16_t> row(int32_t index) const;
    // Stores `numbers` as row `index` through WriteSystemRows (a new row past the end grows the file
    // and SystemRowCount); false when no file is open.
    bool writeRow(int32_t index, const std::vector<int16_t>& numbers);
    // The selection numbers in the selection-number mode: CurrentRow(1..SelectionCount).
    void setSelection(const std::vector<int16_t>& numbers);
    // The generation button: SystemGenerate, then GenerateSystemRows.
    void generate();
    // The answer.
    bool ListRequest = false;
    bool SelectionAnalysis = false;
    bool SwitchRequest = false;  // the play-form button: scheme <-> selection numbers
    NumberGridController* Grid = nullptr;
};

// The grid's entry of the Halvo filter numbers (at most `count`): asks with `count` as the value;
// the reply's value is the list of numbers entered (the real window: the numbers in its fields),
// given back ascending; no answer clears ContinueFlag.
std::vector<int16_t> EnterHalvoFilterNumbers(int16_t count);

// The load handler: makes the grid for the mode flags (a nested load returns at once), takes the
// game limit of the standard-game record, opens the number file of the scope when none is open and
// shows the grid. When the numbers cannot be loaded, ContinueFlag is clear and nothing is shown.
void LoadVorzugsStandardZahlen();
// Shows the grid again; OK stores the standard games through StoreStandardGame or the preferred
// numbers through StoreVorzugPool; the requests come back in ListRequest, DialogRestartRequest and
// EntryErrorPending; closing without OK clears ContinueFlag unless a request was made.
void ShowVorzugsStandardZahlen();
// Drops the grid (in tip-check mode its unload gives the output back).
void UnloadVorzugsStandardZahlen();

// Draw entry (DrawEvaluationMode): asks with the week's draws as the value (a list per draw: the
// DrawnNumberCount numbers, the Zusatzzahl last, then the Superzahl, -1 for none); OK with a list
// of the same form (a script's reply, or the real window's fields) takes each complete draw into
// DrawA / DrawB, SuperzahlA / SuperzahlB and CurrentRow (draw A, then draw B), sets DrawMarker,
// DrawPresent, DrawChanged and GridDrawEntered; Abbrechen clears ContinueFlag.
void VorzugsStandardZahlen();

// Command 5010: loads the number grid VorzugsStandardZahlen in tip-check mode, shows it and unloads
// it (the output device goes back).
void LoadNumberGridForm();

}  // namespace numaris::generation
