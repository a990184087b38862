/*
 * Keeps one lazily built ServiceState; a reset overwrites it, so references stay valid.
 */
#include "tickets/service_state.h"

namespace numaris::tickets {

ServiceState& serviceState() {
    static ServiceState s;
    return s;
}

void resetServiceState() {
    serviceState() = ServiceState{};
}

}  // namespace numaris::tickets
