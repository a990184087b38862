#include "draws/standins.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "core/state.h"
#include "generation/standins.h"
#include "platform/platform.h"
#include "runtime/vb.h"
#include "shell/command_frame.h"
#include "shell/standin_log.h"
#include "shell/state.h"
#include "systems/state.h"

namespace numaris::draws {

void SetStartWeekFromHistory() {
    shell::recordStandIn(QStringLiteral("SetStartWeekFromHistory"));
}

void LoadSysG77Form() {
    shell::recordStandIn(QStringLiteral("SysG77Form"));
    ShowSysG77Form();
}

void ShowSysG77Form() {
    auto& c = core::state();
    SysG77Session session;
    session.RecordNo = systems::state().LosRecordNo;
    platform::Prompt prompt;
    prompt.kind = platform::PromptKind::Dialog;
    prompt.name = QStringLiteral("SysG77Form");
    prompt.context = &session;
    const platform::Reply reply = platform::get().interaction->ask(prompt);
    c.ListRequest = session.ListRequest;
    systems::state().LosRecordNo = session.RecordNo;
    if (!reply.accepted && !session.ListRequest) c.ContinueFlag = 0;
}

void AppendAktData(int16_t kind) {
    shell::recordStandIn(QStringLiteral("AppendAktData"), kind);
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
