#include "draws/standins.h"

#include "core/state.h"
#include "generation/standins.h"
#include "platform/platform.h"
#include "runtime/vb.h"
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

void ShowCompareOptions() {
    shell::recordStandIn(QStringLiteral("ShowCompareOptions"));
    shell::State& sh = shell::state();
    platform::Prompt prompt;
    prompt.kind = platform::PromptKind::Dialog;
    prompt.name = QStringLiteral("CompareOptions");
    prompt.value = sh.CompareThreshold;
    const platform::Reply reply = platform::get().interaction->ask(prompt);
    if (!reply.accepted) {
        core::state().ContinueFlag = 0;
        return;
    }
    bool ok = false;
    const int value = reply.value.toInt(&ok);
    if (ok) sh.CompareThreshold = value;
}

void ShowSpiel77Form() {
    shell::recordStandIn(QStringLiteral("ShowSpiel77Form"));
    auto& week = generation::serviceState().CurrentTicketWeek;
    const bool spiel77 = core::state().PlayExtraLottery1;
    platform::Prompt prompt;
    prompt.kind = platform::PromptKind::Dialog;
    prompt.name = QStringLiteral("Spiel77Form");
    prompt.value = double(spiel77 ? week.Factor1 : week.Factor2);
    const platform::Reply reply = platform::get().interaction->ask(prompt);
    if (!reply.accepted) {
        core::state().ContinueFlag = 0;
        return;
    }
    bool ok = false;
    const double value = reply.value.toDouble(&ok);
    if (!ok) return;
    if (spiel77)
        week.Factor1 = float(value);
    else
        week.Factor2 = float(value);
}

void ShowWeekHint() {
    shell::recordStandIn(QStringLiteral("ShowWeekHint"));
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

void SetOutputPaging(int16_t& flag) {
    shell::recordStandIn(QStringLiteral("SetOutputPaging"), flag);
}

void SetLinesPerTicket(int16_t& extraGames) {
    shell::recordStandIn(QStringLiteral("SetLinesPerTicket"), extraGames);
    shell::State& s = shell::state();
    s.LinesPerEntry = extraGames ? 2 : 1;
    s.TicketBlockLines = static_cast<int16_t>(s.LinesPerEntry + 1);
}

}  // namespace numaris::draws
