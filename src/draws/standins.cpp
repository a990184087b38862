#include "draws/standins.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "core/state.h"
#include "draws/draw_numbers.h"
#include "draws/ticket_evaluation.h"
#include "draws/win_totals.h"
#include "generation/standins.h"
#include "platform/platform.h"
#include "runtime/vb.h"
#include "shell/command_frame.h"
#include "shell/standin_log.h"
#include "shell/state.h"
#include "tickets/state.h"

namespace numaris::draws {

void AppendAktData(int16_t kind) {
    shell::recordStandIn(QStringLiteral("AppendAktData"), kind);
}

void GetDrawCount(int16_t& drawNo, int16_t& drawCount) {
    drawNo = 0;
    core::state().CurrentDrawNo = 0;
    drawCount = core::state().DoubleDrawGame ? 2 : 1;
}

void CompareTickets(int16_t details, int16_t twoDrawDetails, int16_t graphic, int16_t headFlag,
                    int16_t ownSystems, int16_t gameCount, const QString& unused, int32_t& analysed,
                    int16_t& listLine, int16_t& listFlag) {
    shell::recordStandIn(QStringLiteral("CompareTickets"), ownSystems);
    (void)details;
    (void)twoDrawDetails;
    (void)graphic;
    (void)headFlag;
    (void)gameCount;
    (void)unused;
    (void)listLine;
    (void)listFlag;
    auto& c = core::state();
    if (ownSystems != 0) {
        serviceState().Comparison.NoRowsFound = true;
        c.ContinueFlag = 0;
        return;
    }
    if (tickets::state().NoTicketRecord) return;
    int16_t drawNo = 0, drawCount = 1;
    GetDrawCount(drawNo, drawCount);
    for (int16_t d = 1; d <= drawCount; ++d) {
        if (!LoadDrawNumbers(d)) break;
        c.CurrentDrawNo = d;
        CompareTicketDraw();
        if (c.ContinueFlag == 0) return;
        AddTicketToWeek();
    }
    ++analysed;
}

void PrintAnalysisSummary(int16_t addToRun, std::span<int32_t> classCounts, rt::Currency& lottoWins,
                          rt::Currency& lottoStakes, rt::Currency& spiel77Wins, rt::Currency& spiel77Stakes,
                          rt::Currency& super6Wins, rt::Currency& super6Stakes) {
    shell::recordStandIn(QStringLiteral("PrintAnalysisSummary"), addToRun);
    (void)classCounts;
    (void)lottoWins;
    (void)lottoStakes;
    (void)spiel77Wins;
    (void)spiel77Stakes;
    (void)super6Wins;
    (void)super6Stakes;
    if (addToRun != 0) AddWeekWinTotals();
}

void FinishTicketList(int16_t linePosition, int16_t& listFlag) {
    shell::recordStandIn(QStringLiteral("FinishTicketList"), linePosition);
    (void)listFlag;
}

void RebuildDrawHeadLines(int16_t twoDrawDetails, int16_t headFlag) {
    shell::recordStandIn(QStringLiteral("RebuildDrawHeadLines"), twoDrawDetails);
    (void)headFlag;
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
