#include "systems/standins.h"

#include "core/state.h"
#include "shell/command_frame.h"
#include "shell/standin_log.h"
#include "shell/state.h"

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

void CalcPerformanceTable(int16_t flag) {
    shell::recordStandIn(QStringLiteral("CalcPerformanceTable"), flag);
}
void ListTicketSystems(int16_t flag) {
    shell::recordStandIn(QStringLiteral("ListTicketSystems"), flag);
}

void EditOwnSystem(int16_t index) {
    shell::state().CommandGroup = 6000;
    shell::state().CommandId = 10;
    shell::BeginMenuCommand(QStringLiteral("BearbeitenSubSub"), index);
    shell::recordStandIn(QStringLiteral("EditOwnSystem"), index);
    shell::EndMenuCommand();
}

void ConvertForeignSystem(int16_t index) {
    // Every conversion runs as command 6023, whichever format was chosen.
    shell::state().CommandGroup = 6000;
    shell::state().CommandId = static_cast<int16_t>(22 - index);
    shell::BeginMenuCommand(QStringLiteral("ConvertSub"), index);
    shell::recordStandIn(QStringLiteral("ConvertForeignSystem"), index);
    shell::EndMenuCommand();
}

}  // namespace numaris::systems
