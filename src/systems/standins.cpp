/*
 * Keeps the search-notice state and deletes the current system file once the user has confirmed.
 */
#include "systems/standins.h"

#include <QFileInfo>
#include <algorithm>

#include "core/catalogue_systems.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "shell/command_frame.h"
#include "shell/function_flags.h"
#include "shell/standin_log.h"
#include "shell/state.h"
#include "systems/choose_system.h"
#include "systems/play_form.h"
#include "systems/state.h"
#include "systems/system_dirs.h"
#include "systems/system_file.h"

namespace numaris::systems {

ServiceState& serviceState() {
    static ServiceState s;
    return s;
}

void resetServiceState() {
    serviceState() = ServiceState{};
}

void ConfirmDeleteFile(int16_t fileNumber, int16_t& openFlag, int16_t kindCode) {
    core::SetSystemFileMessage(-1, kindCode);
    core::ShowMessage(-1, 2, QStringLiteral("HINWEIS"), -1, 1, -1);
    auto& s = core::state();
    // Unless both flags are -1 after the message, nothing is closed or deleted and openFlag keeps
    // its value.
    if (s.ContinueFlag != -1 || s.AnswerFlag != -1) return;
    const QString path = systemPathOnDisk(s.SystemPath);
    if (!path.isEmpty() && rt::fileExists(path)) {
        // Closed before deleting, because some platforms refuse to delete an open file.
        rt::FileTable::instance().close(fileNumber);
        rt::deleteFile(path);
    }
    // Reached even if no file was found, so the caller's flag is cleared after each confirmation.
    openFlag = 0;
}

}  // namespace numaris::systems
