/*
 * Holds the one CommandMapState shared by callers, created on first use.
 */
#include "shell/command_map.h"

namespace numaris::shell {

CommandMapState& commandMap() {
    static CommandMapState s;
    return s;
}

}  // namespace numaris::shell
