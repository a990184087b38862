#include "statistics/standins.h"

#include "core/calendar.h"
#include "generation/standins.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/command_frame.h"
#include "shell/standin_log.h"
#include "shell/state.h"
#include "statistics/filter_rejections.h"
#include "tickets/state.h"

namespace numaris::statistics {

void CloseStatisticsLevel() {
    shell::recordStandIn(QStringLiteral("CloseStatisticsLevel"));
    rebuildState().StatisticsWindowOpen = false;
}
void RunNumberAnalysis(int16_t trackTop) {
    shell::recordStandIn(QStringLiteral("RunNumberAnalysis"), trackTop);
}

}  // namespace numaris::statistics
