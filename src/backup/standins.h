#pragma once
// Stand-ins for the workers of this subsystem that the main window's commands call, until the
// subsystem is built: each records its call in shell::standInLog() and shows nothing. Where the real
// worker begins its own command frame, the stand-in does so too.
#include <QString>
#include <cstdint>

namespace numaris::backup {

// The save or restore of BackupForm (choice in shell::state().SaveRestoreChoice), inside the frame
// that the form's load begins: says that the function is not available yet.
void RunBackup();

}  // namespace numaris::backup
