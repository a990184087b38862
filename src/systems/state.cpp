/*
 * Holds the subsystem's single State, built on first use.
 */
#include "systems/state.h"

namespace numaris::systems {

State& state() {
    static State s;
    return s;
}

}  // namespace numaris::systems
