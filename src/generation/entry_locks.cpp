/*
 * Sets and clears the input flags the keypad entry dialogs share, writing them straight into the
 * single core::input() state.
 */
#include "generation/entry_locks.h"

#include "core/entry_field.h"

namespace numaris::generation {

void SetEntryLocks(int16_t value) {
    core::InputState& in = core::input();
    in.EntryErrorPending = in.SkipLostFocusCheck = in.SkipFocusAction = in.EntryLock4 = value != 0;
}

void MarkDigitKeyDown(int16_t keyIndex) {
    core::input().FocusByMouse = keyIndex != 12 && keyIndex != 13;
}

}  // namespace numaris::generation
