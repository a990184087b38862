/*
 * Builds the one shared State on the first state() call.
 */
#include "core/state.h"

namespace numaris::core {

State& state() {
    static State s;
    return s;
}

// Assigns in place, so references from state() stay valid.
void State::reset() {
    *this = State{};
}

}  // namespace numaris::core
