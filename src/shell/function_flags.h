#pragma once
// Decodes the running command (shell::state().CommandId and CommandGroup) into the mode flags that the
// workers and dialogs of every subsystem test. Every flag is recomputed in full on each call.

namespace numaris::shell {

void SetFunctionFlags();

// At the end of a command, back at the main window: the flags that must not outlive it.
void ClearCommandEndFlags();

}  // namespace numaris::shell
