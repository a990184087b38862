#pragma once
// The whole program's shared state back to how a fresh process has it: the state structs of the
// subsystems, the service states and the stand-in log, the open record files, the registry handles,
// the parameter-file lock and every hook table (core/slots.h). The program runner calls it before
// the start, so a second run in one process starts like the first; the test platform calls it
// around every test, so no test sees what another left behind.
namespace numaris {

void resetAllState();

// Fills every slot of core/slots.h that a logic folder owns, by each owner's installSlots(): the
// program as wired. The program runner calls it after resetAllState(), and so does the test
// platform; the views install their own slots.
void installSlots();

}  // namespace numaris
