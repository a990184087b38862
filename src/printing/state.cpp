/*
 * Builds the one printing state on first use; reset assigns defaults.
 */
#include "printing/state.h"

namespace numaris::printing {

State& state() {
    static State s;
    return s;
}

void State::reset() {
    *this = State{};
}

}  // namespace numaris::printing
