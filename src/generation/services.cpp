/*
 * Holds the single start-up state, built on first use, in which LoadWeekInput raises a flag.
 */
#include "generation/services.h"

namespace numaris::generation {

ServiceState& serviceState() {
    static ServiceState s;
    return s;
}

void resetServiceState() {
    serviceState() = ServiceState{};
}

void LoadWeekInput() {
    serviceState().WeekInputLoaded = true;
}

}  // namespace numaris::generation
