#include "core/standin_log.h"

#include "core/slots.h"
#include "core/state.h"

namespace numaris::shell {

std::vector<StandInCall>& standInLog() {
    static std::vector<StandInCall> log;
    return log;
}

void recordStandIn(const QString& worker, int16_t argument) {
    standInLog().push_back({worker, argument, core::state().CommandId, core::state().CommandTitle});
    // Runs after the entry is stored, so the test's function already finds this call in the log.
    if (standInHooks().WorkerRan) standInHooks().WorkerRan(worker);
}

void recordStandInStep(const QString& worker, int16_t argument) {
    standInLog().push_back({worker, argument, core::state().CommandId, core::state().CommandTitle, true});
}

std::vector<StandInCall> workerCalls() {
    std::vector<StandInCall> calls;
    for (const StandInCall& c : standInLog())
        if (!c.step) calls.push_back(c);
    return calls;
}

QStringList standInWorkers() {
    QStringList names;
    for (const StandInCall& c : standInLog())
        if (!c.step) names << c.worker;
    return names;
}

QStringList standInSteps() {
    QStringList names;
    for (const StandInCall& c : standInLog())
        if (c.step) names << c.worker;
    return names;
}

}  // namespace numaris::shell
