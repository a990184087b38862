#include "draws/standins.h"

#include <QStringList>
#include <cmath>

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

void CompareLotteryNumbers(int16_t kind, int16_t flag1, int16_t flag2) {
    shell::recordStandIn(QStringLiteral("CompareLotteryNumbers"), kind);
    (void)flag1;
    (void)flag2;
    auto& c = core::state();
    if (kind != 0 || !shell::state().ChangeExtraLotteryMode) return;
    const auto& week = generation::serviceState().CurrentTicketWeek;
    QStringList parts;
    auto number = [](float v) {
        return QString::number(static_cast<qlonglong>(std::llround(std::isfinite(v) ? v : 0)));
    };
    if (c.ExtraLottery1Played) parts << c.ExtraLottery1Name + QStringLiteral(": ") + number(week.Factor1);
    if (c.ExtraLottery2Played) parts << c.ExtraLottery2Name + QStringLiteral(": ") + number(week.Factor2);
    c.WorkText = parts.join(QStringLiteral("   "));
}

void ShowWinOverview(int16_t flag, int16_t headCount, int16_t extra) {
    shell::recordStandIn(QStringLiteral("ShowWinOverview"), headCount);
    (void)flag;
    (void)extra;
}

void BuildTicketHeader(int16_t extraLotteries) {
    shell::recordStandIn(QStringLiteral("BuildTicketHeader"), extraLotteries);
}

void AddHeaderLines() {
    shell::recordStandIn(QStringLiteral("AddHeaderLines"));
}

}  // namespace numaris::draws
