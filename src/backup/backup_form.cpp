#include "backup/backup_form.h"

#include "backup/standins.h"
#include "core/captions.h"
#include "core/state.h"
#include "shell/command_frame.h"
#include "shell/state.h"

namespace numaris::backup {

BackupForm::BackupForm() {
    for (const char* name : {"OkButton", "EscButton"})
        controls.add(QString::fromLatin1(name), core::ControlTable::buttonProps());
}

void BackupForm::load() {
    loaded = true;
    core::SetStandardButtons(controls);
    Choice = shell::state().SaveRestoreChoice == 1 ? 1 : 0;
    shell::state().CommandGroup = 9000;
    shell::BeginMenuCommand(QStringLiteral("SaveRestore"), Choice);
    if (core::state().ContinueFlag == -1) RunBackup();
}

void BackupForm::unload() {
    if (!loaded) return;
    loaded = false;
    shell::EndMenuCommand();
}

}  // namespace numaris::backup
