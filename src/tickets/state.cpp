/*
 * Keeps one lazily built State; reset puts its default values back.
 */
#include "tickets/state.h"

namespace numaris::tickets {

State& state() {
    static State s;
    return s;
}

void State::reset() {
    *this = State{};
}

}  // namespace numaris::tickets
