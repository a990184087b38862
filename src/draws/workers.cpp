/*
 * Each worker just reports its own name to shell::recordStandIn, ExportHtmlResults with its index;
 * no draw or result data is touched.
 */
#include "draws/workers.h"

#include "shell/command_frame.h"
#include "shell/standin_log.h"
#include "shell/state.h"

namespace numaris::draws {

void RunDrawComparison() {
    shell::recordStandIn(QStringLiteral("RunDrawComparison"));
}
void RunResultAnalysis() {
    shell::recordStandIn(QStringLiteral("RunResultAnalysis"));
}
void ExportHtmlResults(int16_t index) {
    shell::recordStandIn(QStringLiteral("ExportHtmlResults"), index);
}

}  // namespace numaris::draws
