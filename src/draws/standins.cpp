#include "draws/standins.h"

#include "core/state.h"
#include "shell/command_frame.h"
#include "shell/standin_log.h"
#include "shell/state.h"

namespace numaris::draws {

int16_t CheckZusatzzahlDraw() {
    auto& s = core::state();
    const bool swissSelection = s.SwitzerlandActive && s.AuswahlwetteGame;
    const bool withZusatzzahl = s.HasZusatzzahl && !s.GluecksspiraleGame && !swissSelection;
    s.DrawnNumberCount = withZusatzzahl ? 7 : 6;
    return withZusatzzahl ? -1 : 0;
}

bool WeekDrawPresent() {
    return shell::state().DrawPresent;
}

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
