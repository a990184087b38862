#pragma once
// What the number-entry dialogs with a keypad share: their four input locks and the mouse press on
// a keypad key.
#include <cstdint>

namespace numaris::generation {

// The four input locks of the number-entry dialogs (core::input()) = value: -1 before an error
// message, 0 after it.
void SetEntryLocks(int16_t value);
// A keypad key was pressed with the mouse: FocusByMouse unless it is the next or previous key, so
// that the field losing the focus to an editing key does not run its check.
void MarkDigitKeyDown(int16_t keyIndex);

}  // namespace numaris::generation
