/*
 * Exercises draw functions that work on shared state: reading with no history, comparing a week
 * marker and writing week records. Each test creates a TestPlatform, presets state fields, calls
 * the function and checks the state, its reference arguments or the file.
 */
#include "draws/standins.h"

#include <gtest/gtest.h>

#include "core/calendar.h"
#include "core/state.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "tickets/state.h"

using namespace numaris;
using core::state;

TEST(DrawStandIns, WithoutAHistoryNothingIsAvailable) {
    test::TestPlatform tp;
    state().DrawHistoryAvailable = true;
    draws::OpenHistoryFiles(0);
    EXPECT_FALSE(state().DrawHistoryAvailable);
    EXPECT_FALSE(state().PayoutHistoryAvailable);
    draws::serviceState().HisReadIndex = 5;
    // The flag starts true, and valid below starts at -1, so the expected values can only come
    // from the calls.
    shell::state().DrawPresent = true;
    draws::ReadHisRecord();
    EXPECT_FALSE(shell::state().DrawPresent);
    int16_t valid = -1;
    draws::ReadQuoRecord(valid, -1);
    EXPECT_EQ(valid, 0);
}

TEST(DrawStandIns, WeekMarkerComparesTheRecordFormOfTheYear) {
    test::TestPlatform tp;
    tickets::state().WeekFileBaseYear = 126;
    auto& w = draws::serviceState().CurrentDrawWeek;
    rt::putFixed(w.WeekText, QStringLiteral(" 5"));
    rt::putFixed(w.YearText, QStringLiteral("26"));
    QString week, year;
    int16_t differs = 0;
    draws::CheckWeekMarker(5, week, year, differs);
    EXPECT_EQ(week, QStringLiteral(" 5"));
    EXPECT_EQ(year, QStringLiteral("26"));
    EXPECT_EQ(differs, 0);
    // The week text is " 5" again, so the year alone, "27" against the stored "26", sets differs.
    draws::CheckWeekMarker(58, week, year, differs);
    EXPECT_EQ(week, QStringLiteral(" 5")) << "week 5 of 2027 (2026 has 53 weeks)";
    EXPECT_EQ(year, QStringLiteral("27"));
    EXPECT_EQ(differs, -1);
}

TEST(DrawStandIns, WeekRecordIsStampedAndNeverWrittenOverTheStatistics) {
    test::TestPlatform tp;
    auto& c = state();
    c.CurrentWeekNumber = 5;
    c.CurrentWeekYear = 126;
    c.CurrentWeekDigits = QStringLiteral(" 5");
    c.TodayText = QStringLiteral("27.12.26");
    rt::RecordFile* f =
        rt::FileTable::instance().open(tickets::kParFileNo, test::dataPath("LO49PARS.GER"), 250);
    ASSERT_NE(f, nullptr);
    auto& d = draws::serviceState();
    for (int32_t index : {2, 4}) {
        d.CurrentIndex = index;
        draws::WriteWeekRecord();
    }
    // Records count from 1, so a file ending with record 4 has 4 * 250 = 1000 bytes.
    EXPECT_EQ(f->sizeBytes(), 4 * 250);
    draws::DrawWeekRecord r{};
    f->get(4, r);
    // Twelve bytes from WeekText run on into what follows it: " 5", then "26" for year 126, then
    // the date.
    EXPECT_EQ(QByteArray(r.WeekText, 12), QByteArray(" 52627.12.26"));
    EXPECT_EQ(r.DrawMarker, 12121);
    f->get(2, r);
    EXPECT_EQ(r.DrawMarker, 0);
}
