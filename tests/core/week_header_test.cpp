/*
 * Runs UpdateHeaderWeek against record 1 of LO49PARS.GER and checks when the header is written and
 * what it then holds. The input comes from the week fields of core::state(), the known range is
 * kept in tickets::state(), and the result is read back through the FileTable. The file must be
 * open under kParFileNo before the call, and clearing TicketBaseWeekValid first makes the update
 * write a whole new base.
 */
#include "core/week_header.h"

#include <gtest/gtest.h>

#include <QFile>

#include "core/calendar.h"
#include "core/state.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "statistics/statistics_record.h"
#include "support/test_platform.h"
#include "tickets/state.h"

namespace numaris::core {
namespace {

// Reads through a handle of its own, so the test flushes the FileTable's file before it compares
// bytes.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(WeekHeader, InsideTheRangeNothingIsWrittenOutsideOnceWhole) {
    test::TestPlatform tp;
    State& c = state();
    tickets::State& t = tickets::state();
    // Years count from 1900: 120 is 2020, and the current year 126 goes with the digits "26".
    c.IndexBaseYear = 120;
    c.IndexBaseWeek = 0;
    c.CurrentWeekYear = 126;
    c.CurrentWeekNumber = 10;
    c.CurrentWeekDigits = "10";
    c.CurrentYearDigits = "26";
    c.TodayText = "27.12.26";
    const QString path = rt::dataFolder() + "/LO49PARS.GER";
    // A header shorter than a record: no valid base; it is written whole.
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(20, '\x07'));
    }
    ASSERT_NE(rt::FileTable::instance().open(tickets::kParFileNo, path, 250), nullptr);
    c.TicketBaseWeekValid = false;
    UpdateHeaderWeek();
    const int32_t week = CurrentWeekIndex();
    EXPECT_TRUE(c.TicketBaseWeekValid);
    EXPECT_EQ(t.Fend1, week);
    statistics::StatisticsRecord h{};
    ASSERT_TRUE(rt::FileTable::instance().file(tickets::kParFileNo)->get(1, h));
    EXPECT_EQ(h.HeaderState, 24321);
    EXPECT_EQ(h.LastWeek, week);
    EXPECT_EQ(QByteArray(h.ChangedDate, 8), "27.12.26");
    rt::FileTable::instance().file(tickets::kParFileNo)->flush();
    EXPECT_GE(bytesOf(path).size(), 250);

    // Inside the known range: not a byte changes.
    t.Fbeg1 = week - 5;
    const QByteArray before = bytesOf(path);
    // Week 8 is two before the stored end and lies within the range that begins at week - 5.
    c.CurrentWeekNumber = 8;
    UpdateHeaderWeek();
    rt::FileTable::instance().file(tickets::kParFileNo)->flush();
    EXPECT_EQ(bytesOf(path), before);

    // A week past the end: written once, the end moves.
    c.CurrentWeekNumber = 12;
    UpdateHeaderWeek();
    ASSERT_TRUE(rt::FileTable::instance().file(tickets::kParFileNo)->get(1, h));
    EXPECT_EQ(h.LastWeek, week + 2);
    EXPECT_EQ(h.FirstWeek, week - 5);
    // Both ends count: from week - 5 to week + 2 makes 2 + 5 + 1 = 8 weeks.
    EXPECT_EQ(h.WeekCount, 8);
    EXPECT_EQ(t.CurrentDrawText, "12/26");
}

// The first draw entered gives the week file its base week; the week dialog leaves the year as stored
// ("126"), and the two-character field must read back as that year, not as 2012.
TEST(WeekHeader, TheBaseWeekOfAFirstDrawReadsBackAsItsYear) {
    struct Case {
        const char* weekDigits;
        const char* yearDigits;
        int16_t week, year;
        const char* stored;
    };
    const Case cases[] = {
        {" 1", "126", 1, 126, "26"}, {"12", "100", 12, 100, "00"}, {"52", "97", 52, 97, "97"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.yearDigits);
        test::TestPlatform tp;
        State& c = state();
        c.IndexBaseYear = k.year;
        c.IndexBaseWeek = k.week;
        c.CurrentWeekYear = k.year;
        c.CurrentWeekNumber = k.week;
        c.CurrentWeekDigits = QString::fromLatin1(k.weekDigits);
        c.CurrentYearDigits = QString::fromLatin1(k.yearDigits);
        const QString path = rt::dataFolder() + "/LO49PARS.GER";
        ASSERT_NE(rt::FileTable::instance().open(tickets::kParFileNo, path, 250), nullptr);
        c.TicketBaseWeekValid = false;
        UpdateHeaderWeek();
        statistics::StatisticsRecord h{};
        ASSERT_TRUE(rt::FileTable::instance().file(tickets::kParFileNo)->get(1, h));
        // The field takes the last two characters of the year: "126" gives "26", where the first
        // two would give "12".
        EXPECT_EQ(QByteArray(h.BaseYearText, 2), QByteArray(k.stored));
        int16_t week = 0, year = 0;
        ASSERT_TRUE(
            weekOfRecordTexts(rt::getFixed(h.BaseWeekText), rt::getFixed(h.BaseYearText), week, year));
        // Two digits must lead back to the full year count: "26" to 126 and "00" to 100, while
        // "97" stays 97.
        EXPECT_EQ(week, k.week);
        EXPECT_EQ(year, k.year);
    }
}

}  // namespace
}  // namespace numaris::core
