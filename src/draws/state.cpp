/*
 * Holds the single ServiceState, built on first use and reset in place.
 */
#include "draws/state.h"

namespace numaris::draws {

ServiceState& serviceState() {
    static ServiceState s;
    return s;
}

void resetServiceState() {
    serviceState() = ServiceState{};
}

}  // namespace numaris::draws
