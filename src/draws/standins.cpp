#include "draws/standins.h"

#include <algorithm>

#include "core/state.h"
#include "generation/standins.h"
#include "platform/platform.h"
#include "runtime/vb.h"
#include "shell/command_frame.h"
#include "shell/standin_log.h"
#include "shell/state.h"

namespace numaris::draws {

void LoadHisCache() {
    shell::recordStandIn(QStringLiteral("LoadHisCache"));
}
void LoadQuoCache() {
    shell::recordStandIn(QStringLiteral("LoadQuoCache"));
}
void PatchDrawCache(int32_t /*record*/) {
    shell::recordStandIn(QStringLiteral("PatchDrawCache"));
}
void PatchPayoutCache(int32_t /*record*/) {
    shell::recordStandIn(QStringLiteral("PatchPayoutCache"));
}

void LoadDrawNumbers(int16_t draw, int16_t count) {
    shell::recordStandIn(QStringLiteral("LoadDrawNumbers"), draw);
    auto& c = core::state();
    ServiceState& d = serviceState();
    const bool second = draw == 2;
    const size_t slot = second ? 2 : 1;
    const int n = std::clamp<int>(count, 0, 7);
    bool complete = false;
    if (shell::state().DrawPresent) {
        const DrawWeekRecord& w = d.CurrentDrawWeek;
        if (shell::state().SuperzahlActive) {
            const QString text = rt::Str(static_cast<double>(second ? w.SuperzahlB : w.SuperzahlA));
            const QChar last = text.isEmpty() ? QChar() : text.back();
            d.DrawnSuperzahl[slot] = last.isDigit() ? static_cast<int16_t>(last.digitValue()) : int16_t(-1);
        }
        const int16_t* numbers = second ? w.DrawB : w.DrawA;
        int i = 1;
        for (; i <= n; ++i) {
            if (numbers[i - 1] == 0 && i < n) break;
            c.CurrentRow[size_t(i)] = numbers[i - 1];
        }
        complete = i > n;
    }
    if (complete) return;
    for (int i = 0; i <= n; ++i) c.CurrentRow[size_t(i)] = 0;
    d.DrawnSuperzahl[slot] = -1;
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
    if (serviceState().TicketSuperzahlEntry) {
        week.Factor3 = float(value);
        week.ThirdMarker = 12345;
        const QString text = rt::Str(value).trimmed();
        serviceState().DrawnSuperzahl[1] = text.isEmpty() || !text.back().isDigit()
                                               ? int16_t(-1)
                                               : static_cast<int16_t>(text.back().digitValue());
        return;
    }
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

}  // namespace numaris::draws
