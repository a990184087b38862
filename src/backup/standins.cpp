#include "backup/standins.h"

#include "shell/command_frame.h"
#include "shell/standin_log.h"
#include "shell/state.h"

namespace numaris::backup {

void RunBackup() {
    const int16_t choice = shell::state().SaveRestoreChoice;
    shell::state().CommandGroup = 9000;
    shell::BeginMenuCommand(QStringLiteral("SaveRestore"), choice);
    shell::recordStandIn(QStringLiteral("RunBackup"), choice);
    shell::EndMenuCommand();
}

}  // namespace numaris::backup
