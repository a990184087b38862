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

namespace numaris::draws {

void ShowWeekHint() {
    shell::recordStandIn(QStringLiteral("ShowWeekHint"));
}

void RunDrawComparison() {
    shell::recordStandIn(QStringLiteral("RunDrawComparison"));
}
void RunResultAnalysis() {
    shell::recordStandIn(QStringLiteral("RunResultAnalysis"));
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
    // While draws are compared: one head line per draw of the week with its drawn numbers.
    if (!shell::state().DrawCompareMode) return;
    shell::State& sh = shell::state();
    const int first = core::state().OwnSystemMode ? 2 : 1;
    const int draws = core::state().DoubleDrawGame ? 2 : 1;
    for (int16_t d = 1; d <= draws; ++d) {
        if (!LoadDrawNumbers(d)) break;
        QString text;
        printing::FormatTipHeader(text, d);
        sh.HeadLines[first + d] = text;
        core::state().LineCount = static_cast<int16_t>(std::max<int>(core::state().LineCount, first + d));
    }
}

void AddHeaderLines() {
    shell::recordStandIn(QStringLiteral("AddHeaderLines"));
}

}  // namespace numaris::draws
