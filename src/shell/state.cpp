/*
 * Builds the one shared State on first use; reset also empties the separate call log.
 */
#include "shell/state.h"

#include "core/standin_log.h"

namespace numaris::shell {

State& state() {
    static State s;
    return s;
}

void State::reset() {
    *this = State{};
    standInLog().clear();
}

}  // namespace numaris::shell
