#pragma once
// The Halvo items of the own-system editor: the preamble and the opening of the master, the special
// generation, the values editor, the filterings that cut sub-systems from the master (sub-filter,
// up to four filter numbers, automatic k-aus-n) and the number graph.
#include <QString>
#include <cstdint>
#include <span>
#include <vector>

#include "core/progress_text.h"

namespace numaris::systems {

struct HalvoState {
    bool AutoFilterMode = false;  // item 18
    int32_t LastPercent = 0;      // the progress bar's last percent shown
    int32_t XplainLineY = 0;      // where ShowFilteredCount writes in its box
    int32_t XplainWidth = 0;
    core::ProgressBox OutputBox;  // the output form's progress box
    // What ShowFilteredCount wrote last (its two lines).
    QString FilteredCountText, SubSystemsText;
    // Item 18: filterings run and sub-systems kept by the last run.
    int32_t Filterings = 0;
    int32_t KeptSubSystems = 0;
};
HalvoState& halvoState();
void resetHalvoState();

// Step 4 of the editor for items 14..19: the first free sub-system number, the value file, the
// command code 6013.
void RunHalvoPreamble(int16_t item);
// Step 8 of the editor: item 14 opens the master for the grid; 15 edits the values; 16..18 filter;
// 19 shows the graph. Afterwards ContinueFlag -1 only when the grid is to edit the open system.
void OpenHalvoSystem(int16_t item);

// The first n from 1 on whose "00-HALVO" & n ("000") & ".DAT" is missing in the ticket folder; 1
// when the folder holds no sub-system.
int32_t FirstFreeSubSystemNumber(const QString& ticketFolder);
// The filter numbers "#0" right-aligned in 2, joined by ",", three blanks for each number missing to
// four.
QString HalvoFilterText(std::span<const int16_t> numbers);
// values[1..highest] become the mapping: a number whose value is above 0 maps to the smallest number
// of the same value; any other number maps to itself.
void SubFilterMapping(std::span<int16_t> values, int highest);

// The kept count (every `every`th) centred two lines down in the progress box; with subSystems > 0
// also "<n> Unter-Systeme erzeugt" below it.
void ShowFilteredCount(int64_t kept, int32_t every, int32_t subSystems = 0);
// The progress bar to Int(done / total x 100) percent, only forward and at most 100.
void UpdateProgressPercent(double done, double total);
// The output form's progress bar directly below `box`, with its left and width.
void PlaceXPlainBox(const core::ProgressBox& box);

// The number grid's generation while the master is edited: the limits, every combination within
// them into "00-HALVO.TMP", and on "System übernehmen?" = Ja the new master.
void RunHalvoSpecialGeneration();
// Item 15.
void EditHalvoValues();
// Item 19 on the open Halvo system.
void ShowHalvoNumberGraph();

}  // namespace numaris::systems
