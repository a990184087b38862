#pragma once
// The orderly end of the program. This is the part the start needs: the multi-user start counter and
// ticket lock given back, the files closed, the help quit and the application told to quit. The
// printer reset and the unloading of windows are done by the main window's end handling.
#include <functional>

namespace numaris::shell {

// Runs once; a second call while ending returns at once. Returns to the caller (the event loop then
// ends through the quit hook); callers stop their work when it returns.
void EndProgram();
// What ends the application (default: QCoreApplication::exit(0) when an application exists);
// programEndHooks().EndApplication in shell/hooks.h. The windows unload through MainView.
void setProgramEndHook(std::function<void()> hook);

}  // namespace numaris::shell
