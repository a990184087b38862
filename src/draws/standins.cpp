#include "draws/standins.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "core/state.h"
#include "draws/draw_numbers.h"
#include "generation/standins.h"
#include "platform/platform.h"
#include "printing/standins.h"
#include "runtime/vb.h"
#include "shell/command_frame.h"
#include "shell/standin_log.h"
#include "shell/state.h"
#include "systems/state.h"

namespace numaris::draws {

void RunResultAnalysis() {
    shell::recordStandIn(QStringLiteral("RunResultAnalysis"));
}

void SetupGameList() {
    shell::recordStandInStep(QStringLiteral("SetupGameList"));
}

StepEnd GameListWeekStep() {
    shell::recordStandInStep(QStringLiteral("GameListWeekStep"));
    return StepEnd::NextWeek;
}

void EndGameListPass() {
    shell::recordStandInStep(QStringLiteral("EndGameListPass"));
}

void SetGameListOverview() {
    shell::recordStandInStep(QStringLiteral("SetGameListOverview"));
}

bool OpenStandardGameFile() {
    shell::recordStandInStep(QStringLiteral("OpenStandardGameFile"));
    return true;
}

void EndStandardListPage() {
    shell::recordStandInStep(QStringLiteral("EndStandardListPage"));
}

}  // namespace numaris::draws
