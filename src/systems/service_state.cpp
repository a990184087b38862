/*
 * Keeps one ServiceState, built on first use; a reset overwrites it in place.
 */
#include "systems/service_state.h"

namespace numaris::systems {

ServiceState& serviceState() {
    static ServiceState s;
    return s;
}

void resetServiceState() {
    serviceState() = ServiceState{};
}

}  // namespace numaris::systems
