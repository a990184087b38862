#pragma once
// Stand-ins for the workers of this subsystem that the main window's commands call, until the
// subsystem is built: each records its call in shell::standInLog() and shows nothing. Where the real
// worker begins its own command frame, the stand-in does so too.
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/lines.h"
#include "shell/main_window_controller.h"
#include "shell/output_form.h"

namespace numaris::shell {}  // namespace numaris::shell
