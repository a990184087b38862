/*
 * Keeps the single ServiceState; a reset overwrites it in place, so references stay valid.
 */
#include "generation/state.h"

namespace numaris::generation {

ServiceState& serviceState() {
    static ServiceState s;
    return s;
}

void resetServiceState() {
    serviceState() = ServiceState{};
}

}  // namespace numaris::generation
