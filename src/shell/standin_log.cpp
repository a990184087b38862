/*
 * Keeps one process-wide log in which each entry joins a worker's name and argument with the
 * command id and title current at that moment.
 */
#include "shell/standin_log.h"

#include "shell/state.h"

namespace numaris::shell {

std::vector<StandInCall>& standInLog() {
    static std::vector<StandInCall> log;
    return log;
}

void recordStandIn(const QString& worker, int16_t argument) {
    standInLog().push_back({worker, argument, state().CommandId, state().CommandTitle});
}

QStringList standInWorkers() {
    QStringList names;
    for (const StandInCall& c : standInLog()) names << c.worker;
    return names;
}

}  // namespace numaris::shell
