#pragma once
// What the start-up and the commands read of the current ticket: its number and what its lock
// tells its callers (ServiceState). No worker of the ticket store stands in here any more.
#include <QString>
#include <cstdint>

namespace numaris::tickets {

struct ServiceState {
    int32_t CurrentTicketNumber = 0;
    bool TicketInUseByOther = false;
    QString LockOwnerText;
};
ServiceState& serviceState();
void resetServiceState();

}  // namespace numaris::tickets
