#pragma once
// The orderly end of the program: the slip printer reset to the list printer's state, the ticket work
// file written back, the multi-user ticket lock and start count given back, the files closed, the
// windows unloaded (through MainView), the help quit and the application told to quit.
#include <functional>

namespace numaris::shell {

// Runs once; a second call while ending returns at once. Returns to the caller (the event loop then
// ends through the quit hook); callers stop their work when it returns.
void EndProgram();
// What ends the application (default: QCoreApplication::exit(0) when an application exists);
// programEndHooks().EndApplication in core/slots.h. The windows unload through MainView.
void setProgramEndHook(std::function<void()> hook);

}  // namespace numaris::shell
