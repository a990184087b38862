#include "core/standins.h"

#include "shell/command_frame.h"
#include "shell/standin_log.h"
#include "shell/state.h"

namespace numaris::core {

void ShowSystemParameters() {
    shell::recordStandIn(QStringLiteral("ShowSystemParameters"), shell::state().SysParamPage);
}
void ShowColorSettings() {
    shell::recordStandIn(QStringLiteral("ShowColorSettings"));
}

QString GetMainTitle() {
    const shell::State& s = shell::state();
    if (s.OutputWindowDepth > 0) return s.CommandTitle;
    // The platform layer reports Windows NT.
    return QStringLiteral("Perfektes Numaris für WINDOWS NT");
}

void RestoreTicketState() {
    shell::recordStandIn(QStringLiteral("RestoreTicketState"));
}

}  // namespace numaris::core
