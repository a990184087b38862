#include "generation/standins.h"

#include "shell/command_frame.h"
#include "shell/standin_log.h"
#include "shell/state.h"

namespace numaris::generation {

ServiceState& serviceState() {
    static ServiceState s;
    return s;
}

void resetServiceState() {
    serviceState() = ServiceState{};
}

void LoadWeekInput() {
    serviceState().WeekInputLoaded = true;
}

void RunTicketCommand(int16_t index) {
    // The print menu runs its generated and standard games through here as well.
    const bool print = shell::state().PrintCommandMode;
    shell::BeginMenuCommand(print ? QStringLiteral("DruckenSub") : QStringLiteral("GenerateSub"), index);
    shell::recordStandIn(QStringLiteral("RunTicketCommand"), index);
    shell::EndMenuCommand();
}

}  // namespace numaris::generation
