#include "shell/standins.h"

#include <algorithm>

#include "core/state.h"
#include "shell/command_frame.h"
#include "shell/hooks.h"
#include "shell/standin_log.h"
#include "shell/state.h"
#include "shell/status_line.h"

namespace numaris::shell {}  // namespace numaris::shell
