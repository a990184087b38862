#include "draws/standins.h"

#include <algorithm>
#include <iterator>

#include "core/calendar.h"
#include "core/state.h"
#include "platform/platform.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/command_frame.h"
#include "shell/standin_log.h"
#include "shell/state.h"
#include "tickets/state.h"

namespace numaris::draws {

ServiceState& serviceState() {
    static ServiceState s;
    return s;
}

void resetServiceState() {
    serviceState() = ServiceState{};
}

void OpenHistoryFiles(int16_t /*flag*/) {
    auto& d = serviceState();
    auto& c = core::state();
    HistoryFiles::Range r;
    if (d.History) r = d.History->range();
    c.DrawHistoryAvailable = r.drawsAvailable;
    c.PayoutHistoryAvailable = r.drawsAvailable && r.payoutsAvailable;
    d.HisFirstWeek = r.firstWeek;
    d.HisFirstYear = r.firstYear;
    d.HisLastWeek = r.lastWeek;
    d.HisLastYear = r.lastYear;
    d.HisLastIndex = r.drawsAvailable ? core::GetAbsWeek(r.lastYear, r.firstYear, r.lastWeek) : 0;
}

namespace {
bool historyWeek(int32_t index, int16_t& year, int16_t& week) {
    const auto& d = serviceState();
    if (!d.History || index < 1) return false;
    int32_t y = 0;
    int32_t w = 0;
    core::weekOfIndex(index, d.HisFirstYear, y, w);
    year = static_cast<int16_t>(y);
    week = static_cast<int16_t>(w);
    return true;
}
}  // namespace

void ReadHisRecord() {
    auto& d = serviceState();
    int16_t year = 0;
    int16_t week = 0;
    DrawWeekRecord rec{};
    const bool found = historyWeek(d.HisReadIndex, year, week) && d.History->readDraw(year, week, rec);
    if (found) d.CurrentDrawWeek = rec;
    shell::state().DrawPresent = found && rec.DrawMarker == kDrawMarker;
}

void ReadQuoRecord(int16_t& valid, int16_t takeOver) {
    auto& d = serviceState();
    int16_t year = 0;
    int16_t week = 0;
    DrawWeekRecord rec{};
    const bool found = historyWeek(d.QuoReadIndex, year, week) && d.History->readPayouts(year, week, rec);
    valid = rt::flag(found && rec.PayoutsAMarker == kDrawMarker);
    if (valid && takeOver) {
        auto& w = d.CurrentDrawWeek;
        std::copy(std::begin(rec.PayoutsA), std::end(rec.PayoutsA), std::begin(w.PayoutsA));
        std::copy(std::begin(rec.PayoutsB), std::end(rec.PayoutsB), std::begin(w.PayoutsB));
        w.PayoutsAMarker = rec.PayoutsAMarker;
        w.PayoutsBMarker = rec.PayoutsBMarker;
        w.LotteryPayout = rec.LotteryPayout;
        w.LotteryMarker = rec.LotteryMarker;
    }
}

void WriteWeekRecord() {
    auto& d = serviceState();
    const auto& c = core::state();
    if (d.CurrentIndex < 3) return;
    auto& w = d.CurrentDrawWeek;
    rt::putFixed(w.WeekText, c.CurrentWeekDigits);
    rt::putFixed(w.YearText, core::recordYearText(c.CurrentWeekYear));
    rt::putFixed(w.DateText, c.TodayText);
    w.DrawMarker = kDrawMarker;
    if (rt::RecordFile* f = rt::FileTable::instance().file(tickets::kParFileNo)) f->put(d.CurrentIndex, w);
}

void CheckWeekMarker(int32_t index, QString& weekText, QString& yearText, int16_t& differs) {
    const auto& t = tickets::state();
    int32_t y = 0;
    int32_t w = 0;
    core::weekOfIndex(index, t.WeekFileBaseYear, y, w);
    weekText = core::weekFieldText(w);
    yearText = core::recordYearText(y);
    const auto& cur = serviceState().CurrentDrawWeek;
    differs = rt::flag(rt::getFixed(cur.YearText) != yearText || rt::getFixed(cur.WeekText) != weekText);
}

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
