#include "core/standins.h"

#include "shell/command_frame.h"
#include "shell/standin_log.h"
#include "shell/state.h"

namespace numaris::core {

void ShowColorSettings() {
    shell::recordStandIn(QStringLiteral("ShowColorSettings"));
}

void ApplyFormColors() {
    shell::recordStandInStep(QStringLiteral("ApplyFormColors"));
}

void ShowPrintOptions() {
    shell::recordStandIn(QStringLiteral("ShowPrintOptions"));
}

}  // namespace numaris::core
