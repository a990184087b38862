#include "statistics/standins.h"

#include "core/calendar.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/command_frame.h"
#include "shell/standin_log.h"
#include "shell/state.h"
#include "tickets/state.h"

namespace numaris::statistics {

void RefreshStatistics() {
    shell::recordStandIn(QStringLiteral("RefreshStatistics"));
}
void RebuildStatistics() {
    shell::recordStandIn(QStringLiteral("RebuildStatistics"));
}
void OpenIntervalFile(int16_t /*read*/) {
    shell::recordStandIn(QStringLiteral("OpenIntervalFile"));
}
void LoadPreferredSequence(int16_t& fileNumber, int16_t /*read*/) {
    fileNumber = 0;
    shell::recordStandIn(QStringLiteral("LoadPreferredSequence"));
}

void RunStatistikMenu(int16_t index, int16_t) {
    shell::state().CommandGroup = 5000;
    shell::BeginMenuCommand(QStringLiteral("StatistikSub"), index);
    shell::recordStandIn(QStringLiteral("RunStatistikMenu"), index);
    shell::EndMenuCommand();
}

void TestGenerationFilters() {
    shell::recordStandIn(QStringLiteral("TestGenerationFilters"));
}

void RecomputeFilterBasis() {
    shell::recordStandIn(QStringLiteral("RecomputeFilterBasis"));
}

void CheckTipFilters(int16_t rowWidth, int16_t& rejected) {
    (void)rowWidth;
    rejected = 0;
}

void PrepareFilters(int16_t flag) {
    shell::recordStandIn(QStringLiteral("PrepareFilters"), flag);
}

}  // namespace numaris::statistics
