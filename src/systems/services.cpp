/*
 * Records that the start-up steps ran, in one ServiceState built on first use; resetting it clears
 * these marks but leaves core::State's KombiFilePresent as it is.
 */
#include "systems/services.h"

#include "core/state.h"

namespace numaris::systems {

ServiceState& serviceState() {
    static ServiceState s;
    return s;
}

void resetServiceState() {
    serviceState() = ServiceState{};
}

void InitPatternTables() {
    serviceState().PatternTablesBuilt = true;
}

void InitSystemTables(const QString& commandLineText) {
    auto& s = serviceState();
    s.SystemTablesBuilt = true;
    s.SystemTablesCommandLine = commandLineText;
    core::state().KombiFilePresent = false;  // no scheme files known yet
}

}  // namespace numaris::systems
