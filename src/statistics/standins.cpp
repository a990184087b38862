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

void OpenIntervalFile(int16_t /*read*/) {
    shell::recordStandIn(QStringLiteral("OpenIntervalFile"));
}

void OpenStatisticsWindow() {
    shell::recordStandIn(QStringLiteral("OpenStatisticsWindow"));
}
void BuildStatisticsWindow() {
    shell::recordStandIn(QStringLiteral("BuildStatisticsWindow"));
}
void CloseStatisticsLevel() {
    shell::recordStandIn(QStringLiteral("CloseStatisticsLevel"));
    rebuildState().StatisticsWindowOpen = false;
}
void ShowNumberStatisticsPages() {
    shell::recordStandIn(QStringLiteral("ShowNumberStatisticsPages"));
}
void RunNumberAnalysis(int16_t trackTop) {
    shell::recordStandIn(QStringLiteral("RunNumberAnalysis"), trackTop);
}
void RunDistributionAnalysis() {
    shell::recordStandIn(QStringLiteral("RunDistributionAnalysis"));
}
void RunCombinationAnalysis() {
    shell::recordStandIn(QStringLiteral("RunCombinationAnalysis"));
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
