#include "syndicate/standins.h"

#include "shell/command_frame.h"
#include "shell/standin_log.h"
#include "shell/state.h"

namespace numaris::syndicate {

ServiceState& serviceState() {
    static ServiceState s;
    return s;
}

void resetServiceState() {
    serviceState() = ServiceState{};
}

void RunCollection() {
    shell::recordStandIn(QStringLiteral("RunCollection"));
}

}  // namespace numaris::syndicate
