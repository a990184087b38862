#include "backup/standins.h"

#include "shell/command_frame.h"
#include "shell/standin_log.h"
#include "shell/state.h"

namespace numaris::backup {

void RunBackup() {
    shell::recordStandIn(QStringLiteral("RunBackup"), shell::state().SaveRestoreChoice);
}

}  // namespace numaris::backup
