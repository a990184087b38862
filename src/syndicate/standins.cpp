#include "syndicate/standins.h"

#include "core/notice.h"
#include "core/state.h"
#include "generation/week_input.h"
#include "platform/interaction.h"
#include "platform/platform.h"
#include "shell/command_frame.h"
#include "shell/option_tables.h"
#include "shell/standin_log.h"
#include "shell/state.h"

namespace numaris::syndicate {

void EditMemberPeriod() {
    shell::recordStandIn(QStringLiteral("EditMemberPeriod"));
    // The week dialog set up as the member period; what it leaves is not stored yet.
    shell::State& sh = shell::state();
    sh.OptionCount = -1;
    shell::SetMemberOptionTexts();
    generation::SetupWeekInput(-1);
}

}  // namespace numaris::syndicate
