#include "backup/standins.h"

#include "core/notice.h"
#include "core/state.h"
#include "shell/command_frame.h"
#include "shell/standin_log.h"
#include "shell/state.h"

namespace numaris::backup {

void RunBackup() {
    shell::recordStandIn(QStringLiteral("RunBackup"), shell::state().SaveRestoreChoice);
    // Not built yet: the person learns so instead of a command that silently does nothing.
    if (core::state().ContinueFlag == -1) core::ShowNotAvailable(shell::state().CommandTitle);
}

}  // namespace numaris::backup
