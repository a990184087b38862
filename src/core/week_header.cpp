/*
 * Brings the bounds of the recorded week range up to the current week and stamps them into record
 * 1 of the week file. CurrentWeekIndex supplies the number that UpdateHeaderWeek compares with
 * Fbeg1 and Fend1 in the shared tickets state. A moved bound is held there as a negative number
 * until the header is filled in, then turned positive, stored and copied to the statistics state.
 */
#include "core/week_header.h"

#include "core/calendar.h"
#include "core/state.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "statistics/statistics_record.h"
#include "statistics/store.h"
#include "tickets/state.h"

namespace numaris::core {

namespace {

inline constexpr int16_t kHeaderStamped = 24321;

QString weekText(int week, int year) {
    return shownWeekText(week, year);
}

}  // namespace

int32_t CurrentWeekIndex() {
    const State& c = state();
    return GetAbsWeek(c.CurrentWeekYear, c.IndexBaseYear, c.CurrentWeekNumber, c.IndexBaseWeek);
}

void UpdateHeaderWeek() {
    State& c = state();
    tickets::State& t = tickets::state();
    const int32_t week = CurrentWeekIndex();
    bool write = false;
    // With Fend1 at 1500 and week 1501 this sets Fend1 to -1501, which becomes 1501 below; with
    // week 1500 nothing moves.
    if (!(c.TicketBaseWeekValid && t.Fend1 >= week)) {
        t.LastOwnWeek = c.CurrentWeekNumber;
        t.LastOwnYear = c.CurrentWeekYear;
        t.Fend1 = -week;
        t.CurrentDrawText = weekText(c.CurrentWeekNumber, c.CurrentWeekYear);
        write = true;
    }
    if (!c.TicketBaseWeekValid || week < t.Fbeg1) {
        t.Fbeg1 = -week;
        write = true;
    }
    if (!write) return;
    rt::RecordFile* f = rt::FileTable::instance().file(tickets::kParFileNo);
    statistics::StatisticsRecord h{};
    // A short or unreadable header counts as none; the record is written whole below.
    if (!f || !f->get(1, h)) h = statistics::StatisticsRecord{};
    if (!c.TicketBaseWeekValid) {
        t.WeekFileBaseWeek = c.IndexBaseWeek;
        t.WeekFileBaseYear = c.IndexBaseYear;
        rt::putFixed(h.BaseWeekText, c.CurrentWeekDigits);
        // The field holds two digits: the years from 2000 on as their last two ("26" for 126).
        rt::putFixed(h.BaseYearText, recordYearText(c.CurrentYearDigits.trimmed().toInt()));
        c.TicketBaseWeekValid = true;
        // The first stamping replaces the -week set above, so the range starts at the base week:
        // base 1 and week 1501 span 1501 weeks.
        t.Fbeg1 = -t.WeekFileBaseWeek;
        t.TicketBaseWeekText = weekText(t.WeekFileBaseWeek, t.WeekFileBaseYear);
    }
    if (t.Fbeg1 < 0) t.Fbeg1 = -t.Fbeg1;
    h.FirstWeek = static_cast<int16_t>(t.Fbeg1);
    if (t.Fend1 < 0) t.Fend1 = -t.Fend1;
    h.LastWeek = static_cast<int16_t>(t.Fend1);
    h.HeaderState = kHeaderStamped;
    rt::putFixed(h.ChangedDate, c.TodayText);
    // In these two modes WeekCount stays as it was read from the record.
    if (!(core::state().AnalysisMode || core::state().DrawChangePending))
        h.WeekCount = static_cast<int16_t>(t.Fend1 - t.Fbeg1 + 1);
    if (f) rt::PutRecord(*f, 1, h, QStringLiteral("Ziehungsdatei"));
    auto& st = statistics::serviceState();
    if (st.StatisticsRecordNo == 1) st.ParStatistics = h;
}

}  // namespace numaris::core
