/*
 * Tests two functions that work on the state object returned by statistics::serviceState().
 * GetNextDrawWeek reads the last evaluated week and year there and hands the following week back
 * through its reference arguments. LoadDrawStatistics fills the state from a record file, so its
 * test first writes a record and then reads what arrived.
 */
#include "statistics/standins.h"

#include <gtest/gtest.h>

#include <cstring>

#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "support/test_platform.h"
#include "tickets/state.h"

using namespace numaris;

TEST(StatisticsStandIns, NextDrawWeekRunsIntoTheNextYear) {
    test::TestPlatform tp;
    auto& s = statistics::serviceState();
    struct Case {
        int16_t week, year, nextWeek, nextYear;
    };
    // Years count from 1900. 2025 ends with ISO week 52, so 52/125 leads to 1/126, while 2026 has
    // a week 53, so 52/126 leads to 53/126.
    const Case cases[] = {{52, 125, 1, 126}, {52, 126, 53, 126}, {53, 126, 1, 127}, {10, 97, 11, 97}};
    for (const Case& c : cases) {
        s.StatisticsEndWeek = c.week;
        s.RangeEndYear = c.year;
        int16_t week = 0;
        int16_t year = 0;
        statistics::GetNextDrawWeek(week, year);
        EXPECT_EQ(week, c.nextWeek) << c.week << "/" << c.year;
        EXPECT_EQ(year, c.nextYear) << c.week << "/" << c.year;
    }
}

TEST(StatisticsStandIns, LoadTakesTheRangeAndRefusesMaximaOutOfBounds) {
    test::TestPlatform tp;
    rt::RecordFile* f =
        rt::FileTable::instance().open(tickets::kParFileNo, test::dataPath("LO49PARS.GER"), 250);
    ASSERT_NE(f, nullptr);
    struct Case {
        int16_t frequency, gap;
        int32_t loadedFrequency;
    };
    // One bad maximum clears both: 8000 with gap 20 loads as 0 and 0, and so does 30 with gap 0.
    // 7999 is still accepted.
    const Case cases[] = {{30, 20, 30}, {8000, 20, 0}, {30, 0, 0}, {-1, 5, 0}, {7999, 7999, 7999}};
    for (const Case& c : cases) {
        statistics::StatisticsRecord r;
        std::memset(&r, 0, sizeof r);
        r.MaxFrequency = c.frequency;
        r.MaxGap = c.gap;
        r.OutdatedMarker = 12345;
        r.RangeMarker = 12345;
        rt::putFixed(r.StartWeekText, QStringLiteral("42"));
        rt::putFixed(r.StartYearText, QStringLiteral("55"));
        rt::putFixed(r.EndWeekText, QStringLiteral(" 3"));
        rt::putFixed(r.EndYearText, QStringLiteral("26"));
        f->put(2, r);
        auto& s = statistics::serviceState();
        s.WithZusatzzahl = true;
        statistics::LoadDrawStatistics();
        EXPECT_EQ(s.StatisticsRecordNo, 2);
        EXPECT_EQ(s.MaxFrequency, c.loadedFrequency) << c.frequency << " " << c.gap;
        EXPECT_EQ(s.MaxGap == 0, c.loadedFrequency == 0);
        EXPECT_TRUE(s.StatisticsOutdated);
        EXPECT_EQ(s.StatisticsEndWeekText, QStringLiteral("3"));
        EXPECT_EQ(s.StatisticsEndWeek, 3);
        // The two-digit years get their century while loading: "26" becomes 126, "55" stays 55.
        EXPECT_EQ(s.RangeEndYear, 126);
        EXPECT_EQ(s.RangeStartYear, 55);
    }
}
