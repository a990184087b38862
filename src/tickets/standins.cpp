/*
 * Provides simple bodies for ticket commands: the list only records its call, the data dialog is
 * asked through the interaction seam, and the country dialog is passed on to the core.
 */
#include "tickets/standins.h"

#include <QDir>
#include <algorithm>

#include "core/country.h"
#include "core/game.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "core/winpar.h"
#include "generation/standins.h"
#include "platform/platform.h"
#include "runtime/data_paths.h"
#include "runtime/vb.h"
#include "shell/hooks.h"
#include "shell/standin_log.h"
#include "shell/state.h"

namespace numaris::tickets {

ServiceState& serviceState() {
    static ServiceState s;
    return s;
}

void resetServiceState() {
    serviceState() = ServiceState{};
}

void ShowTicketList(const QString&, int16_t, int16_t listRequest, int16_t, int16_t) {
    shell::recordStandIn(QStringLiteral("ShowTicketList"), listRequest);
}
void LoadPersonalData(int32_t ticketNumber) {
    // The log value is 16 bits wide, so the ticket number is clamped: 40000 is recorded as 32767
    // and -1 as 0. The prompt below carries the full number.
    shell::recordStandIn(QStringLiteral("PersonalData"),
                         static_cast<int16_t>(std::clamp(ticketNumber, 0, 32767)));
    platform::Prompt prompt;
    prompt.kind = platform::PromptKind::Dialog;
    prompt.name = QStringLiteral("PersonalData");
    prompt.value = ticketNumber;
    const platform::Reply reply = platform::get().interaction->ask(prompt);
    if (reply.button == 1) core::state().ContinueFlag = 0;
}

void ReloadCountryForm() {
    core::ShowCountryForm();
}

}  // namespace numaris::tickets
