#pragma once
// The backup dialog "BackupForm": loaded by the backup menu with SaveRestoreChoice (0 save,
// 1 restore), whose load begins the command frame and runs the save or the restore; unloaded after.
#include <cstdint>

#include "core/dialog_controls.h"

namespace numaris::backup {

class BackupForm {
  public:
    BackupForm();
    void load();
    void unload();

    core::ControlTable controls;
    int16_t Choice = 0;
    bool loaded = false;
};

}  // namespace numaris::backup
