#include "tickets/workers.h"

#include "shell/command_frame.h"
#include "shell/standin_log.h"
#include "shell/state.h"

namespace numaris::tickets {

void SelectTicket(int16_t flag, const QString&) { shell::recordStandIn(QStringLiteral("SelectTicket"), flag); }
void ShowTicketList(const QString&, int16_t, int16_t listRequest, int16_t, int16_t) {
    shell::recordStandIn(QStringLiteral("ShowTicketList"), listRequest);
}
void ReloadCountryForm() { shell::recordStandIn(QStringLiteral("ReloadCountryForm")); }
void CompactMemberFile() { shell::recordStandIn(QStringLiteral("CompactMemberFile")); }

}  // namespace numaris::tickets
