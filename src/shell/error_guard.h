#pragma once
// The guard around every command and event handler: a program error, or any other exception (as 51
// "Interner Fehler"), ends in the program-error report instead of unwinding into the event loop.
#include <QString>
#include <functional>

namespace numaris::shell {

// Runs `work`; returns false when it ended in the error report. `source` names the component for
// errors that do not carry one.
bool RunGuarded(const QString& source, const std::function<void()>& work);

}  // namespace numaris::shell
