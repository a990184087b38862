#pragma once
// Record of the calls that reached a worker standing in for one not built. No such worker is left;
// tests read the log to see that it stays empty.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace numaris::shell {

struct StandInCall {
    QString worker;         // the worker's name as the command map gives it
    int16_t argument = 0;   // its index argument
    int16_t commandId = 0;  // CommandId when it was called
    QString commandTitle;   // CommandTitle when it was called
    bool step = false;      // a step of the output shell that every command runs, not its worker
};

std::vector<StandInCall>& standInLog();
void recordStandIn(const QString& worker, int16_t argument = 0);
// A stand-in that the output shell runs as a step of every command (head lines, colours, ...).
void recordStandInStep(const QString& worker, int16_t argument = 0);
// The calls that reached workers, without the steps, in call order.
std::vector<StandInCall> workerCalls();
// The workers named in the log, without the steps, in call order.
QStringList standInWorkers();
// The steps named in the log, in call order.
QStringList standInSteps();

}  // namespace numaris::shell
