#include "statistics/standins.h"

#include "shell/command_frame.h"
#include "shell/standin_log.h"
#include "shell/state.h"

namespace numaris::statistics {

void RunStatistikMenu(int16_t index, int16_t) {
    shell::state().CommandGroup = 5000;
    shell::BeginMenuCommand(QStringLiteral("StatistikSub"), index);
    shell::recordStandIn(QStringLiteral("RunStatistikMenu"), index);
    shell::EndMenuCommand();
}

void TestGenerationFilters() {
    shell::recordStandIn(QStringLiteral("TestGenerationFilters"));
}

void ArrowToKeyCode(int16_t index, bool ctrl) {
    shell::recordStandIn(QStringLiteral("ArrowToKeyCode"), index);
    (void)ctrl;
}

}  // namespace numaris::statistics
