/*
 * Holds the one ServiceState, built on first use; resetting replaces its fields.
 */
#include "syndicate/state.h"

namespace numaris::syndicate {

ServiceState& serviceState() {
    static ServiceState s;
    return s;
}

void resetServiceState() {
    serviceState() = ServiceState{};
}

}  // namespace numaris::syndicate
