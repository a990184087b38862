#include "shell/state.h"

namespace numaris::shell {

State& state() {
    static State s;
    return s;
}

void State::reset() { *this = State{}; }

}  // namespace numaris::shell
