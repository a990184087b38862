#pragma once
// The progress box XPlain that long runs write into, shown centred over the form that hosts it.
#include <QString>
#include <cstdint>

namespace numaris::shell {
struct FormControls;
}

namespace numaris::generation {

// Shows the box over `form` unless one is shown already or the tip check runs; `arrange` first makes
// room for it among the arrow and status boxes.
void ShowXPlainPanel(shell::FormControls* form, bool arrange);
// Centres the box over `form` (top 0: centred in height too), brings it to the front, shows it
// emptied; in selection-number editing at double width.
void PlaceXPlainPanel(shell::FormControls* form, int16_t top);
// Hides the box of `form`, the status panels put back when they were arranged for it; the default
// pointer and the break flags cleared in every case.
void HideXPlainPanel(shell::FormControls* form);
// The same for the box of a form without an output model (the number grid VorzugsStandardZahlen).
void HideXPlainPanel(const QString& form);

}  // namespace numaris::generation
