#pragma once
// Listing the current system of an own-system function: its rows, the selection numbers of a scheme
// or the lottery numbers of a ready system, on the screen and the printer; the output options of the
// list forms.
#include <cstdint>

namespace numaris::core {
class DialogControls;
}

namespace numaris::systems {

void RunListOutput(core::DialogControls& form);
// The first half of RunListOutput: hides the option frame and takes the chosen outputs into
// PrinterRequested and ScreenOutput (the screen also when neither is ticked).
void TakeListOutputOptions(core::DialogControls& form);
void SetOutputOptions(core::DialogControls& form);
void LayoutOutputOptions(core::DialogControls& form);
// Always ends with ContinueFlag 0 (the listing is the end of the function).
void ListSystemRows();

}  // namespace numaris::systems
