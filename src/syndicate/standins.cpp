#include "syndicate/standins.h"

#include "shell/command_frame.h"
#include "shell/standin_log.h"
#include "shell/state.h"

namespace numaris::syndicate {

void RunCollection() {
    shell::recordStandIn(QStringLiteral("RunCollection"));
}

}  // namespace numaris::syndicate
