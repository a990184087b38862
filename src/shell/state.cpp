#include "shell/state.h"

#include "shell/standin_log.h"
#include "shell/standins.h"

namespace numaris::shell {

State& state() {
    static State s;
    return s;
}

void State::reset() {
    *this = State{};
    standInLog().clear();
    standInHooks() = StandInHooks{};
}

}  // namespace numaris::shell
