#include "syndicate/standins.h"

#include "core/notice.h"
#include "core/state.h"
#include "platform/interaction.h"
#include "platform/platform.h"
#include "shell/command_frame.h"
#include "shell/standin_log.h"
#include "shell/state.h"

namespace numaris::syndicate {

void EditMemberPeriod() {
    shell::recordStandIn(QStringLiteral("EditMemberPeriod"));
    platform::Prompt prompt;
    prompt.kind = platform::PromptKind::Dialog;
    prompt.name = QStringLiteral("WeekInput");
    const platform::Reply reply = platform::get().interaction->ask(prompt);
    if (reply.button == 1) core::state().ContinueFlag = 0;
}

}  // namespace numaris::syndicate
