#include "statistics/standins.h"

#include "core/calendar.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/command_frame.h"
#include "shell/standin_log.h"
#include "shell/state.h"
#include "tickets/state.h"

namespace numaris::statistics {

ServiceState& serviceState() {
    static ServiceState s;
    return s;
}

void resetServiceState() {
    serviceState() = ServiceState{};
}

void LoadDrawStatistics() {
    auto& s = serviceState();
    s.StatisticsRecordNo = s.WithZusatzzahl ? 2 : 1;
    s.ParStatistics = StatisticsRecord{};
    if (rt::RecordFile* f = rt::FileTable::instance().file(tickets::kParFileNo))
        f->get(s.StatisticsRecordNo, s.ParStatistics);
    s.MaxFrequency = s.ParStatistics.MaxFrequency;
    s.MaxGap = s.ParStatistics.MaxGap;
    auto inRange = [](int32_t v) { return v >= 1 && v <= 7999; };
    if (!inRange(s.MaxFrequency) || !inRange(s.MaxGap)) s.MaxFrequency = s.MaxGap = 0;
    GetStatisticsRange(QString(), QString(), 0);
    s.StatisticsOutdated = s.ParStatistics.OutdatedMarker == 12345;
}

void GetNextDrawWeek(int16_t& week, int16_t& year) {
    const auto& s = serviceState();
    week = static_cast<int16_t>(s.StatisticsEndWeek + 1);
    year = s.RangeEndYear;
    if (week > core::GetWeeksInYear(year)) {
        week = 1;
        year = static_cast<int16_t>(year + 1);
    }
}

void GetStatisticsRange(const QString& weekText, const QString& yearText, int16_t setEnd) {
    auto& s = serviceState();
    StatisticsRecord& r = s.ParStatistics;
    if (setEnd) {
        rt::putFixed(r.EndWeekText, weekText);
        rt::putFixed(r.EndYearText, yearText);
    }
    if (r.RangeMarker != 12345) {
        rt::putFixed(r.StartWeekText, s.StatisticsStartWeekText.rightJustified(2));
        rt::putFixed(r.StartYearText, s.StatisticsStartYearText);
        r.RangeMarker = 12345;
    }
    s.StatisticsStartYearText = rt::getFixed(r.StartYearText);
    s.StatisticsStartWeekText = rt::getFixed(r.StartWeekText).trimmed();
    s.StatisticsEndYearText = rt::getFixed(r.EndYearText);
    s.StatisticsEndWeekText = rt::getFixed(r.EndWeekText).trimmed();
    s.StatisticsStartWeek = static_cast<int16_t>(rt::Val(s.StatisticsStartWeekText));
    s.StatisticsEndWeek = static_cast<int16_t>(rt::Val(s.StatisticsEndWeekText));
    s.RangeStartYear = 0;
    s.RangeEndYear = 0;
    core::yearOfRecordText(s.StatisticsStartYearText, s.RangeStartYear);
    core::yearOfRecordText(s.StatisticsEndYearText, s.RangeEndYear);
}

void RefreshStatistics() {
    shell::recordStandIn(QStringLiteral("RefreshStatistics"));
}
void RebuildStatistics() {
    shell::recordStandIn(QStringLiteral("RebuildStatistics"));
}
void OpenIntervalFile(int16_t /*read*/) {
    shell::recordStandIn(QStringLiteral("OpenIntervalFile"));
}
void LoadPreferredSequence(int16_t& fileNumber, int16_t /*read*/) {
    fileNumber = 0;
    shell::recordStandIn(QStringLiteral("LoadPreferredSequence"));
}

void RunStatistikMenu(int16_t index, int16_t) {
    shell::state().CommandGroup = 5000;
    shell::BeginMenuCommand(QStringLiteral("StatistikSub"), index);
    shell::recordStandIn(QStringLiteral("RunStatistikMenu"), index);
    shell::EndMenuCommand();
}

void TestGenerationFilters() {
    shell::recordStandIn(QStringLiteral("TestGenerationFilters"));
}

void RecomputeFilterBasis() {
    shell::recordStandIn(QStringLiteral("RecomputeFilterBasis"));
}

}  // namespace numaris::statistics
