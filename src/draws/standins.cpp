#include "draws/standins.h"

#include <algorithm>
#include <span>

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

void LoadClassPayouts(int16_t draw, bool& present) {
    shell::recordStandInStep(QStringLiteral("LoadClassPayouts"), draw);
    ServiceState& d = serviceState();
    DrawWeekRecord& w = d.CurrentDrawWeek;
    const bool second = draw == 2;
    present = (second ? w.PayoutsBMarker : w.PayoutsAMarker) == kDrawMarker;
    int32_t* payouts = second ? w.PayoutsB : w.PayoutsA;
    const int count = std::clamp<int>(d.PayoutClassCount, 0, int(d.ClassPayouts.size()) - 1);
    for (int i = 1; i <= count; ++i) {
        if (present) {
            d.ClassPayouts[size_t(i)] =
                i <= 7 ? rt::Currency::fromScaled(payouts[i - 1], 10) : rt::Currency{};
        } else {
            d.ClassPayouts[size_t(i)] = rt::Currency{};
            if (i <= 7) payouts[i - 1] = 0;
        }
    }
    shell::state().PayoutsPresent = present;
}

void SetExtraQuotas(int16_t& digitsInOut, bool& valid, int16_t /*digits*/) {
    shell::recordStandInStep(QStringLiteral("SetExtraQuotas"));
    const core::State& c = core::state();
    shell::State& sh = shell::state();
    ServiceState& d = serviceState();
    digitsInOut = 1;
    rt::Currency& first = d.LotteryPayouts[1];
    first = rt::Currency::fromInt(377777);
    sh.StoredLotteryPayoutValid = true;
    if (d.LastEnteredSpiel77Week == c.CurrentWeekNumber && d.LotteryPayoutRemembered) {
        first = rt::Currency::fromScaled(d.RememberedLotteryPayout[1], 10);
    } else if (sh.LotteryPayoutsPresent) {
        first = rt::Currency::fromScaled(d.CurrentDrawWeek.LotteryPayout, 10);
    } else if (sh.DrawEvaluationMode) {
        d.CurrentDrawWeek.LotteryPayout = 0;
        first = rt::Currency{};
        sh.StoredLotteryPayoutValid = false;
    }
    if (!sh.DrawEvaluationMode && !sh.HistoryListMode && !sh.QuotenEditCommand && first.raw < 0)
        first = rt::Currency{};
    if (first.raw == 0) sh.StoredLotteryPayoutValid = false;
    valid = sh.StoredLotteryPayoutValid;
}

void LoadLotteryPayouts(int16_t digits) {
    shell::recordStandIn(QStringLiteral("LoadLotteryPayouts"), digits);
    ServiceState& d = serviceState();
    shell::State& sh = shell::state();
    if (d.LotteryKind == 1 && !sh.QuotenEditCommand) {
        int16_t digitsInOut = 0;
        bool valid = sh.StoredLotteryPayoutValid;
        SetExtraQuotas(digitsInOut, valid, digits);
        sh.StoredLotteryPayoutValid = valid;
    }
    if (d.LotteryKind == 1)
        d.LotteryPayoutRemembered = sh.LotteryPayoutsPresent = sh.StoredLotteryPayoutValid;
}

void CompareLotteryNumbers(int16_t compare, int16_t book, int16_t makeText) {
    shell::recordStandIn(QStringLiteral("CompareLotteryNumbers"),
                         static_cast<int16_t>((compare ? 4 : 0) | (book ? 2 : 0) | (makeText ? 1 : 0)));
}

void GetNextLotteryResult(double number, int16_t /*drawMode*/, int16_t& done) {
    shell::recordStandIn(QStringLiteral("GetNextLotteryResult"));
    ServiceState& d = serviceState();
    auto& week = generation::serviceState().CurrentTicketWeek;
    done = -1;
    if (shell::state().SuperzahlActive && d.LotteryKind >= 2) {
        d.LotteryKind = static_cast<int16_t>(d.LotteryKind + 1);
        if (number >= 1) {
            week.Factor3 = static_cast<float>(number);
        } else {
            done = 0;
            d.LotteryKind = 3;
        }
    } else {
        week.Factor3 = 0;
    }
    if (done == -1) week.ThirdMarker = 12345;
}

void AppendAktData(int16_t kind) {
    shell::recordStandIn(QStringLiteral("AppendAktData"), kind);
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
