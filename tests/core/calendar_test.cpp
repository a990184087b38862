/*
 * Pins down the draw calendar: which week a date belongs to, which date a week is drawn on, the
 * running index of a week, and the texts and bytes that hold weeks. Years count from 1900, so 97
 * is 1997 and 126 is 2026. Many of the functions take their input from core::state() and leave
 * their results there, so the helpers set the fields, call, and read back. Forward and backward
 * conversions are checked against each other over long ranges, with fixed tables for the borders.
 */
#include "core/calendar.h"

#include <gtest/gtest.h>

#include <QDate>
#include <random>

#include "core/state.h"
#include "draws/history_records.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "support/test_platform.h"

using namespace numaris;
using core::state;

namespace {

// Pairs year and week so that one EXPECT_EQ compares both. Braces take the year first, but the
// output operator prints the week first: {97, 6} appears as 6/97 in a failure.
struct Week {
    int32_t year;
    int32_t week;
    bool operator==(const Week&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Week& w) {
    return os << w.week << "/" << w.year;
}

// Date text to week: ConvertDrawDate(-1) reads TodayText and fills the CurrentWeek and CurrentYear
// fields. The two checks on the way make sure that the digit texts agree with the numbers, so
// every caller tests both forms.
Week weekOfText(const QString& dateText) {
    state().TodayText = dateText;
    core::ConvertDrawDate(-1);
    EXPECT_EQ(state().CurrentWeekDigits, core::weekFieldText(state().CurrentWeekNumber));
    EXPECT_EQ(state().CurrentYearDigits, core::weekFieldText(state().CurrentWeekYear));
    return {state().CurrentWeekYear, state().CurrentWeekNumber};
}

// Week to date text, the other direction: ConvertDrawDate(0) takes the digit texts and DrawWeekday
// and leaves its answer in WorkText. Weekday 6 is Saturday, 7 Sunday and 3 Wednesday; (97, 6, 6)
// gives "Samstag, 08.02.97".
QString drawDateText(int32_t year, int32_t week, int16_t weekday) {
    state().CurrentYearDigits = core::weekFieldText(year);
    state().CurrentWeekDigits = core::weekFieldText(week);
    state().DrawWeekday = weekday;
    core::ConvertDrawDate(0);
    return state().WorkText;
}

Week weekOfDate(const QDate& d) {
    Week w{};
    core::drawWeekOfDate(d, w.year, w.week);
    return w;
}

}  // namespace

// 28 December lies in the last ISO week of its year, which is why its week number equals the
// number of weeks. Far-off years such as -55 or 32767 count 52.
TEST(Calendar, WeeksPerYear) {
    test::TestPlatform tp;
    core::InitCalendarTables();
    for (int y :
         {55, 61, 98, 104, 115, 120, 126, 132, 137, 143, 148, 154, 160, 165, 171, 176, 182, 188, 193, 199})
        EXPECT_EQ(core::GetWeeksInYear(y), 53) << y;
    for (int y : {97, 99, 100, 0, -55, 116, 125, 127, 200, 32767})
        EXPECT_EQ(core::GetWeeksInYear(y), 52) << y;
    // From 1987 on the long years are those of ISO 8601.
    for (int y = 87; y <= 199; ++y)
        EXPECT_EQ(core::GetWeeksInYear(y), QDate(1900 + y, 12, 28).weekNumber()) << y;
    // The count has a sign: from 97 to 99 it meets the long year 98 and gives 1, the reverse order
    // gives -1, and equal years give 0 even when the year itself is long.
    EXPECT_EQ(core::CountLongYearsBetween(97, 99), 1);
    EXPECT_EQ(core::CountLongYearsBetween(99, 97), -1);
    EXPECT_EQ(core::CountLongYearsBetween(98, 98), 0);
    EXPECT_EQ(core::CountLongYearsBetween(0, 200), 27);
}

TEST(Calendar, WeekIndices) {
    test::TestPlatform tp;
    // Week 1 of the base year has index 1. 1997 has 52 weeks, so 1/98 is 52 + 1 = 53; 1998 has 53,
    // so 1/99 is 52 + 53 + 1 = 106.
    EXPECT_EQ(core::GetAbsWeek(98, 97, 1), 53);
    EXPECT_EQ(core::GetAbsWeek(99, 97, 1), 106);
    EXPECT_EQ(core::GetAbsWeek(97, 97, 6, 40), 6);  // the base week plays no part

    struct Case {
        int32_t index;
        QString year, week;
    };
    // Three of the indices sit on year borders: 105 is 52 + 53, the last week of the long year
    // 1998, and 106 is one further. Weeks come back padded to two characters.
    const Case cases[] = {{106, QStringLiteral("99"), QStringLiteral(" 1")},
                          {105, QStringLiteral("98"), QStringLiteral("53")},
                          {52, QStringLiteral("97"), QStringLiteral("52")},
                          {1, QStringLiteral("97"), QStringLiteral(" 1")}};
    for (const Case& c : cases) {
        QString year, week;
        core::WeekToYearWeek(c.index, 97, 1, year, week);
        EXPECT_EQ(year, c.year) << c.index;
        EXPECT_EQ(week, c.week) << c.index;
    }
    QString year, week;
    core::WeekToYearWeek(core::GetAbsWeek(126, 97, 53), 97, 1, year, week);
    EXPECT_EQ(year, QStringLiteral("126"));
    EXPECT_EQ(week, QStringLiteral("53"));
}

// Walks through the weeks in order and expects indices without a gap or a duplicate, then turns
// each one back into its week. ASSERT ends the test at the first mismatch, since one wrong year
// length would shift all later indices.
TEST(Calendar, IndexToWeekInvertsWeekToIndexForEveryWeek) {
    test::TestPlatform tp;
    for (int base : {55, 81, 97, 100, 126}) {
        int32_t previous = 0;
        for (int y = base; y <= 199; ++y) {
            for (int w = 1; w <= core::GetWeeksInYear(y); ++w) {
                const int32_t index = core::GetAbsWeek(y, base, w);
                ASSERT_EQ(index, previous + 1) << w << "/" << y << " base " << base;
                previous = index;
                int32_t year = 0, week = 0;
                core::weekOfIndex(index, base, year, week);
                // The extra parentheses keep the preprocessor from splitting the macro arguments
                // at the commas inside the braces.
                ASSERT_EQ((Week{year, week}), (Week{y, w})) << "base " << base;
            }
        }
    }
}

// A history record's week and year characters read right for every year to 2099, the codes 128 to
// 159 (2028 to 2059) among them.
TEST(Calendar, AHistoryRecordsWeekIsTheCurrentWeekForEveryYearTo2099) {
    test::TestPlatform tp;
    state().IndexBaseYear = 55;
    for (int16_t year = 55; year <= 199; ++year) {
        SCOPED_TRACE(1900 + year);
        for (int16_t week : {int16_t(1), int16_t(27), core::GetWeeksInYear(year)}) {
            core::SetCurrentDrawWeek(core::GetAbsWeek(year, 55, week));
            ASSERT_EQ(state().CurrentWeekYear, year);
            ASSERT_EQ(state().CurrentWeekNumber, week);
            draws::HisRecord r{};
            r.Week = uint8_t(week);
            // The year goes in as a single byte. uint8_t holds everything up to 199; a signed byte
            // would end at 127, the year 2027.
            r.Year = uint8_t(year);
            r.Marker = 12121;
            EXPECT_EQ(core::IsCurrentDrawWeek(r.Marker, r.Week, r.Year), -1) << week;
            EXPECT_EQ(core::IsCurrentDrawWeek(r.Marker, r.Week, uint8_t(year - 1)), 0) << week;
            // Gives a different week that still lies in 1..53: 52 becomes 53 and 53 becomes 1.
            EXPECT_EQ(core::IsCurrentDrawWeek(r.Marker, uint8_t(week % 53 + 1), r.Year), 0) << week;
            EXPECT_EQ(core::IsCurrentDrawWeek(12345, r.Week, r.Year), 0) << week;
        }
    }
}

TEST(Calendar, CurrentWeekFromAnIndex) {
    test::TestPlatform tp;
    state().IndexBaseYear = 97;
    // Index 6 counted from 1997 is week 6/97. The same week lands in the state in several forms: a
    // text without padding, digits padded to two characters, plain numbers, and characters whose
    // code is the number, so that 97 is "a".
    core::SetCurrentDrawWeek(6);
    EXPECT_EQ(state().CurrentWeekText, QStringLiteral("6/97"));
    EXPECT_EQ(state().CurrentWeekDigits, QStringLiteral(" 6"));
    EXPECT_EQ(state().CurrentYearDigits, QStringLiteral("97"));
    EXPECT_EQ(state().CurrentWeekNumber, 6);
    EXPECT_EQ(state().CurrentWeekYear, 97);
    EXPECT_EQ(state().CurrentWeekChar, QString(rt::Chr(6)));
    EXPECT_EQ(state().CurrentYearChar, QStringLiteral("a"));
    EXPECT_EQ(core::IsCurrentDrawWeek(12121, 6, 97), -1);
    EXPECT_EQ(core::IsCurrentDrawWeek(12345, 6, 97), 0);
    EXPECT_EQ(core::IsCurrentDrawWeek(12121, 7, 97), 0);

    // The years 1997 to 2025 hold 29 * 52 weeks and five extra ones (1998, 2004, 2009, 2015,
    // 2020), so the index is 1508 + 5 + 12 = 1525. The shown text cuts the year to 26, while the
    // character keeps the full 126.
    core::SetCurrentDrawWeek(core::GetAbsWeek(126, 97, 12));
    EXPECT_EQ(state().CurrentWeekText, QStringLiteral("12/26"));
    EXPECT_EQ(state().CurrentYearChar, QString(rt::Chr(126)));
}

TEST(Calendar, RecordOfTheCurrentWeekAndExtraLotteryStart) {
    test::TestPlatform tp;
    state().IndexBaseYear = 97;
    core::SetCurrentDrawWeek(6);
    core::state().WeekInHistoryRange = true;
    EXPECT_EQ(core::IsRecordOfCurrentWeek(12121, 12121, -1, QStringLiteral(" 6"), QStringLiteral("97")), -1);
    // From here three lines spoil one argument each of the matching call: the third flag, the
    // second marker, the week. After them WeekInHistoryRange is switched off, and even the
    // matching arguments give 0.
    EXPECT_EQ(core::IsRecordOfCurrentWeek(12121, 12121, 0, QStringLiteral(" 6"), QStringLiteral("97")), 0);
    EXPECT_EQ(core::IsRecordOfCurrentWeek(12121, 0, -1, QStringLiteral(" 6"), QStringLiteral("97")), 0);
    EXPECT_EQ(core::IsRecordOfCurrentWeek(12121, 12121, -1, QStringLiteral(" 7"), QStringLiteral("97")), 0);
    core::state().WeekInHistoryRange = false;
    EXPECT_EQ(core::IsRecordOfCurrentWeek(12121, 12121, -1, QStringLiteral(" 6"), QStringLiteral("97")), 0);

    // With both extra lotteries off, 10/97 gives -1. Once the second is on it gives 0, while 6/97
    // and 30/96 still give -1; the last shows that the year is compared before the week, as 30 is
    // larger than 10.
    state().PlayExtraLottery1 = state().PlayExtraLottery2 = false;
    EXPECT_EQ(core::CheckExtraGamesWeek(97, 10), -1);
    state().PlayExtraLottery2 = true;
    EXPECT_EQ(core::CheckExtraGamesWeek(97, 10), 0);
    EXPECT_EQ(core::CheckExtraGamesWeek(97, 6), -1);
    EXPECT_EQ(core::CheckExtraGamesWeek(96, 30), -1);
}

TEST(Calendar, DateToWeek) {
    test::TestPlatform tp;
    struct Case {
        const char* date;
        Week expected;
    };
    // Weeks run from Monday to Sunday: Sunday 05.01.97 is still in week 1 and Monday 06.01.97
    // starts week 2. Around New Year the week's year can differ from the date's, both ways:
    // 31.12.97 is in 1/98 and 01.01.99 in 53/98.
    const Case cases[] = {
        {"01.01.97", {97, 1}},
        {"04.01.97", {97, 1}},
        {"05.01.97", {97, 1}},
        {"06.01.97", {97, 2}},
        {"04.02.97", {97, 6}},
        {"09.02.97", {97, 6}},
        {"31.12.97", {98, 1}},
        {"01.01.99", {98, 53}},
        {"02.01.99", {98, 53}},
        {"03.01.99", {98, 53}},
        {"04.01.99", {99, 1}},
        {"21.12.26", {126, 52}},
        {"26.12.26", {126, 52}},
        {"27.12.26", {126, 52}},
        {"28.12.26", {126, 53}},
        {"02.01.27", {126, 53}},
        {"04.01.27", {127, 1}},
        {"09.01.27", {127, 1}},
        // Years starting on a Saturday after a 52-week year: the date gives the week whose draw it is.
        {"01.01.94", {93, 52}},
        {"08.01.94", {94, 1}},
        {"31.12.94", {94, 52}},
        {"07.01.95", {95, 1}},
        {"30.12.00", {100, 52}},
        {"06.01.01", {101, 1}},
        {"01.01.22", {121, 52}},
        {"08.01.22", {122, 1}},
        // Three- and four-digit years are taken as they stand.
        {"21.12.126", {126, 52}},
        {"21.12.2026", {126, 52}},
        {"08.02.1997", {97, 6}},
    };
    for (const Case& c : cases) EXPECT_EQ(weekOfText(QString::fromLatin1(c.date)), c.expected) << c.date;
    EXPECT_EQ(state().WeeksInYear, 52);
    weekOfText(QStringLiteral("01.01.99"));
    EXPECT_EQ(state().WeeksInYear, 52);  // the year of the date, not of its draw week
    EXPECT_EQ(state().CurrentWeekText, QStringLiteral("53/98"));
}

TEST(Calendar, TodayComesFromTheClock) {
    test::TestPlatform tp;  // 21.12.2026
    // No TodayText has been set in this test, so the date is taken from the clock.
    core::ConvertDrawDate(-1);
    EXPECT_EQ((Week{state().CurrentWeekYear, state().CurrentWeekNumber}), (Week{126, 52}));
    EXPECT_EQ(state().CurrentYearDigits, QStringLiteral("126"));
    // A two-digit year is widened towards the clock: in 2026, 76 is 2076 and 77 is 1977.
    EXPECT_EQ(weekOfText(QStringLiteral("15.06.76")).year, 176);
    EXPECT_EQ(weekOfText(QStringLiteral("15.06.77")).year, 77);
    // Moving the clock moves the window: seen from 1998, 05 is 2005, seven years ahead, but 50
    // stays 1950 because 2050 would be 52 years away.
    tp.clock().set(QDateTime(QDate(1998, 3, 1), QTime(9, 0)));
    EXPECT_EQ(weekOfText(QStringLiteral("15.06.05")).year, 105);
    EXPECT_EQ(weekOfText(QStringLiteral("15.06.50")).year, 50);
}

TEST(Calendar, WeekToDrawDate) {
    test::TestPlatform tp;
    struct Case {
        int32_t year, week;
        int16_t weekday;
        const char* text;
    };
    // A draw can fall outside the year of its week: Saturday of 53/98 is 02.01.99 and Wednesday of
    // 1/126 is 31.12.25. Weekday 6 need not mean a Saturday either: for 1/56 it gives Sunday
    // 01.01.56.
    const Case cases[] = {
        {97, 6, 6, "Samstag, 08.02.97"},   {97, 1, 6, "Samstag, 04.01.97"},
        {98, 53, 6, "Samstag, 02.01.99"},  {99, 1, 6, "Samstag, 09.01.99"},
        {97, 6, 3, "Mittwoch, 05.02.97"},  {97, 1, 3, "Mittwoch, 01.01.97"},
        {126, 52, 6, "Samstag, 26.12.26"}, {126, 53, 6, "Samstag, 02.01.27"},
        {127, 1, 6, "Samstag, 09.01.27"},  {126, 1, 3, "Mittwoch, 31.12.25"},
        {97, 6, 7, "Sonntag, 09.02.97"},   {100, 52, 6, "Samstag, 30.12.00"},
        {93, 52, 6, "Samstag, 01.01.94"},  {56, 1, 6, "Sonntag, 01.01.56"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(drawDateText(c.year, c.week, c.weekday), QString::fromUtf8(c.text))
            << c.week << "/" << c.year;

    // The label goes in front of the same text; its noun changes from Ziehung to Runde once
    // AustriaActive is set.
    state().DrawDateWithLabel = true;
    EXPECT_EQ(drawDateText(97, 6, 6), QStringLiteral("Ziehung vom Samstag, 08.02.97"));
    state().AustriaActive = true;
    EXPECT_EQ(drawDateText(97, 6, 7), QStringLiteral("Runde vom Sonntag, 09.02.97"));
    EXPECT_EQ(core::GetDrawWord(), QStringLiteral("Runde"));
    EXPECT_EQ(state().WeeksInYear, 52);
    drawDateText(98, 1, 6);
    EXPECT_EQ(state().WeeksInYear, 53);
}

TEST(Calendar, DateToWeekInvertsWeekToDateForEveryDraw) {
    test::TestPlatform tp;
    // Saturdays and Wednesdays 1987..2030 through the date texts, as the program uses them.
    for (int y = 87; y <= 130; ++y) {
        // The texts carry two-digit years, which works for 1987 to 2030 because with the clock in
        // 2026 two digits stand for 1977 to 2076.
        for (int w = 1; w <= core::GetWeeksInYear(y); ++w) {
            for (int16_t weekday : {int16_t(6), int16_t(3)}) {
                const QString text = drawDateText(y, w, weekday);
                ASSERT_EQ(weekOfText(text.mid(text.indexOf(u',') + 2)), (Week{y, w})) << qPrintable(text);
            }
        }
    }
    // All draw days over the whole table.
    for (int y = 57; y <= 199; ++y) {
        for (int w = 1; w <= core::GetWeeksInYear(y); ++w) {
            for (int weekday : {6, 7, 3}) {
                // Wednesdays are compared from 1983 on, Saturdays and Sundays over the whole
                // range.
                if (weekday == 3 && y < 83) continue;
                const QDate d = core::drawDateOfWeek(y, w, weekday);
                ASSERT_EQ(weekOfDate(d), (Week{y, w}))
                    << qPrintable(d.toString(Qt::ISODate)) << " day " << weekday;
            }
        }
    }
}

// Steps through the days from 1957 to 2099 and counts in run how many consecutive days share a
// week. The index may stay the same or rise by one, never jump, and a finished week must have had
// seven days.
TEST(Calendar, EveryDayBelongsToOneWeekOfSevenDays) {
    test::TestPlatform tp;
    const QDate last(2099, 12, 31);
    // Base 56 and not 57, so that the index stays positive even if the first days of 1957 belong
    // to a week of 1956.
    int32_t previous =
        core::GetAbsWeek(weekOfDate(QDate(1957, 1, 1)).year, 56, weekOfDate(QDate(1957, 1, 1)).week);
    int run = 0;
    for (QDate d(1957, 1, 1); d <= last; d = d.addDays(1)) {
        const Week w = weekOfDate(d);
        ASSERT_GE(w.week, 1);
        ASSERT_LE(w.week, core::GetWeeksInYear(w.year));
        const int32_t index = core::GetAbsWeek(w.year, 56, w.week);
        if (index == previous) {
            ++run;
        } else {
            ASSERT_EQ(index, previous + 1) << qPrintable(d.toString(Qt::ISODate));
            // 1 January 1957 was a Tuesday, so the first counted week has six days and ends on the
            // 6th. The next change comes on Monday the 14th, the first one after a full week.
            if (d > QDate(1957, 1, 13)) {
                ASSERT_EQ(run, 7) << qPrintable(d.toString(Qt::ISODate));
            }
            run = 1;
        }
        previous = index;
        if (d.dayOfWeek() == 1) {
            ASSERT_EQ(run, 1) << "weeks start on Monday";
        }
    }
}

TEST(Calendar, BadInputGivesDefinedResults) {
    test::TestPlatform tp;
    // A text without dots is day, month and year 0: the last day of 1899.
    const Week none = weekOfText(QStringLiteral("heute"));
    EXPECT_GE(none.week, 1);
    EXPECT_LE(none.year, 0);
    // A day past the end of the month runs on: February 1997 has 28 days, so the 31st is 3 March.
    EXPECT_EQ(weekOfText(QStringLiteral("31.02.97")), weekOfText(QStringLiteral("03.03.97")));
    // Years outside the calendar give the empty date, weeks outside 1..53 run on.
    EXPECT_EQ(drawDateText(20000, 1, 6), QStringLiteral("Samstag, 00.00.00"));
    EXPECT_EQ(drawDateText(97, 0, 6), QStringLiteral("Samstag, 04.01.97"));  // N below 0 gets 7 added
    // 1997 ends with week 52, drawn on 27.12.97; two weeks further is 10.01.98.
    EXPECT_EQ(drawDateText(97, 54, 6), QStringLiteral("Samstag, 10.01.98"));
    // Weekday 9 has no name, so nothing stands before the comma, but the date still counts on: day
    // 6 is the 8th, day 9 the 11th.
    EXPECT_EQ(drawDateText(97, 6, 9), QStringLiteral(", 11.02.97"));

    std::mt19937 gen(1234);
    std::uniform_int_distribution<int32_t> any(std::numeric_limits<int32_t>::min(),
                                               std::numeric_limits<int32_t>::max());
    std::uniform_int_distribution<int32_t> small(-300, 400);
    const QString alphabet = QStringLiteral("0123456789./ -x");
    for (int i = 0; i < 4000; ++i) {
        // The two remainders mix the ranges: a and b each come from the narrow and from the full
        // int32_t range, in all four pairings.
        const int32_t a = i % 2 ? any(gen) : small(gen);
        const int32_t b = i % 3 ? small(gen) : any(gen);
        const int32_t c = small(gen);
        int32_t year = 0, week = 0;
        // For wild values it is enough that these three calls return; the round trip below is
        // checked for bases 0 to 199 and indices 1 to 5000.
        core::weekOfIndex(a, b, year, week);
        (void)core::GetAbsWeek(a, b, c);
        (void)core::CountLongYearsBetween(a, b);
        if (b >= 0 && b <= 199 && a >= 1 && a <= 5000) {
            EXPECT_GE(week, 1);
            EXPECT_LE(week, 53);
            EXPECT_EQ(core::GetAbsWeek(year, b, week), a);
        }
        // The remainder keeps the sign, so years run from -99999 to 99999, and i % 9 adds the
        // weekdays 0 and 8 outside 1..7. Invalid dates are not passed on.
        const QDate d = core::drawDateOfWeek(a % 100000, c, i % 9);
        if (d.isValid()) {
            core::drawWeekOfDate(d, year, week);
        }
        QString text;
        for (int k = gen() % 12; k > 0; --k)
            text += alphabet.at(static_cast<qsizetype>(gen() % alphabet.size()));
        core::drawWeekOfDate(core::dateOfDateText(text, QDate(2026, 12, 21)), year, week);
        int16_t w16 = 0, y16 = 0;
        if (core::parseTypedWeek(text, w16, y16)) {
            EXPECT_GE(w16, 1);
            EXPECT_LE(w16, core::GetWeeksInYear(y16));
        }
    }
}

TEST(Calendar, TypedWeeks) {
    test::TestPlatform tp;
    struct Case {
        const char* text;
        bool ok;
        int16_t week, year;
    };
    // Here two-digit years split between 54 (2054) and 55 (1955), unlike date texts, whose split
    // follows the clock. Four digits without a slash are week then year, so 3526 is 35/2026; three
    // or five digits are refused. Week 53 passes for 2026 but not for 2027, which has 52.
    const Case cases[] = {
        {"12/97", true, 12, 97},    {"12/26", true, 12, 126},  {"5/54", true, 5, 154},
        {"5/55", true, 5, 55},      {"12/126", true, 12, 126}, {" 6/97 ", true, 6, 97},
        {"53/126", true, 53, 126},  {"53/26", true, 53, 126},  {"53/127", false, 0, 0},
        {"53/27", false, 0, 0},     {"0/97", false, 0, 0},     {"12/1997", true, 12, 97},
        {"35/2026", true, 35, 126}, {"1/2000", true, 1, 100},  {"12/1899", false, 0, 0},
        {"12/2100", false, 0, 0},   {"3526", true, 35, 126},   {"0126", true, 1, 126},
        {"5297", true, 52, 97},     {"0026", false, 0, 0},     {"526", false, 0, 0},
        {"35260", false, 0, 0},     {"ab/97", false, 0, 0},    {"/97", false, 0, 0},
        {"12/", false, 0, 0},       {"12", false, 0, 0},       {"123/97", false, 0, 0},
        {"12/9x", false, 0, 0},     {"12/9", false, 0, 0},     {"12/02026", false, 0, 0},
    };
    for (const Case& c : cases) {
        // Refused rows expect 0 in both, so a refusal must not leave a half-read week behind, such
        // as the 53 of 53/127.
        int16_t week = 0, year = 0;
        EXPECT_EQ(core::parseTypedWeek(QString::fromLatin1(c.text), week, year), c.ok) << c.text;
        EXPECT_EQ(week, c.week) << c.text;
        EXPECT_EQ(year, c.year) << c.text;
    }
}

TEST(Calendar, RuleEras) {
    struct Case {
        const char* name;
        bool swiss, euro, german, selection, wednesday, spirale;
        int16_t year, week, force;
        bool newer;
        int16_t classes;
        bool superzahl;
    };
    // Several rows come in pairs around a switch: 49/91 for Saturday, 49/95 for Wednesday, 6/96
    // for the Auswahlwette and 25/96 for Swiss TOTO-X. A force of -1 brings 48/91 under the newer
    // rules, yet leaves Schweiz Lotto and Polen on the older ones.
    const Case cases[] = {
        {"Samstag 48/91", false, false, true, false, false, false, 91, 48, 0, false, 8, false},
        {"Samstag 49/91", false, false, true, false, false, false, 91, 49, 0, true, 10, true},
        {"Samstag forced", false, false, true, false, false, false, 91, 48, -1, true, 10, true},
        {"Mittwoch 48/95", false, false, true, false, true, false, 95, 48, 0, false, 8, false},
        {"Mittwoch 49/95", false, false, true, false, true, false, 95, 49, 0, true, 10, true},
        {"Auswahlwette 5/96", false, false, true, true, false, false, 96, 5, 0, false, 8, false},
        {"Auswahlwette 6/96", false, false, true, true, false, false, 96, 6, 0, true, 9, false},
        {"Schweiz TOTO-X 24/96", true, false, false, true, false, false, 96, 24, 0, false, 8, false},
        {"Schweiz TOTO-X 25/96", true, false, false, true, false, false, 96, 25, 0, true, 7, false},
        {"Schweiz Lotto", true, false, false, false, false, false, 126, 1, -1, false, 8, false},
        {"Euro-Lotto", false, true, false, false, false, false, 80, 1, 0, true, 10, true},
        {"Polen", false, false, false, false, false, false, 126, 1, -1, false, 8, false},
        {"Glücksspirale", false, false, true, false, false, true, 126, 1, -1, true, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One platform per row, made before the flags are set, so that no row builds on the one
        // before.
        test::TestPlatform tp;
        core::State& s = state();
        s.SwitzerlandActive = c.swiss;
        s.EuroLottoActive = c.euro;
        s.GermanStateActive = c.german;
        s.AuswahlwetteGame = c.selection;
        s.WednesdayDraw = c.wednesday;
        s.GluecksspiraleGame = c.spirale;
        s.CurrentWeekYear = c.year;
        s.CurrentWeekNumber = c.week;
        core::SetRulesForDrawWeek(c.force);
        EXPECT_EQ(core::state().NewRulesEra, c.newer);
        EXPECT_EQ(s.WinClassCount, c.classes);
        EXPECT_EQ(core::state().SuperzahlActive, c.superzahl);
        EXPECT_EQ(s.SwissNewRulesEra, c.swiss && c.selection && c.newer);
        if (c.swiss) {
            EXPECT_EQ(s.DrawnNumberCount, c.newer ? 6 : 7);
        }
    }
}

// The flags report the change of rules, not the rules themselves: the first call in the newer era
// raises both, and later results depend on what went before. The order of the calls therefore
// matters in this test.
TEST(Calendar, RuleSwitchFlags) {
    test::TestPlatform tp;
    core::State& s = state();
    s.CurrentWeekYear = 91;
    s.CurrentWeekNumber = 49;
    core::SetRulesForDrawWeek(0);
    EXPECT_TRUE(core::state().RulesSwitched);
    EXPECT_TRUE(s.RulesSwitchPending);
    // A second call in the newer era leaves RulesSwitched and clears the pending switch.
    core::state().RulesSwitched = false;
    core::SetRulesForDrawWeek(0);
    EXPECT_FALSE(core::state().RulesSwitched);
    EXPECT_FALSE(s.RulesSwitchPending);
    s.CurrentWeekNumber = 48;
    core::state().RulesSwitched = true;
    core::SetRulesForDrawWeek(0);
    EXPECT_FALSE(core::state().RulesSwitched);
    EXPECT_FALSE(s.RulesSwitchPending);
    EXPECT_FALSE(core::state().NewRulesEra);

    s.CurrentWeekYear = 84;
    core::SetRulesForDrawWeek(0);
    EXPECT_FALSE(s.DrawWeekFrom1985);
    s.CurrentWeekYear = 85;
    s.CurrentWeekNumber = 1;
    core::SetRulesForDrawWeek(0);
    EXPECT_TRUE(s.DrawWeekFrom1985);
}

TEST(CalendarRecordYears, TwoCharacterFieldsHoldTheLastTwoDigits) {
    struct Case {
        int32_t year;
        QString text;
    };
    // Dropping the century can be undone for 1955 to 2054: 55 stays "55" and 154 becomes "54", the
    // two ends of the range that yearOfRecordText reads back.
    const Case written[] = {{97, "97"}, {55, "55"}, {100, "00"}, {105, "05"}, {126, "26"}, {154, "54"}};
    for (const Case& c : written) EXPECT_EQ(core::recordYearText(c.year), c.text) << c.year;
    struct Read {
        QString text;
        bool ok;
        int16_t year;
    };
    const Read read[] = {{"26", true, 126}, {"97", true, 97},  {"55", true, 55},  {"54", true, 154},
                         {"00", true, 100}, {" 5", true, 105}, {"ab", false, -1}, {"", false, -1},
                         {"  ", false, -1}, {"1x", false, -1}, {"126", false, -1}};
    for (const Read& r : read) {
        // Starts at -1, and refused rows expect -1: a failed read must leave the variable alone.
        int16_t year = -1;
        EXPECT_EQ(core::yearOfRecordText(r.text, year), r.ok) << r.text.toStdString();
        EXPECT_EQ(year, r.year) << r.text.toStdString();
    }
}

TEST(Calendar, RecordOfTheCurrentWeekFromTwoThousandOn) {
    test::TestPlatform tp;
    state().IndexBaseYear = 97;
    core::state().WeekInHistoryRange = true;
    // The record's year field has two characters, so "26" is the match for 2026 and "126" is not,
    // although the state's own year digits run to three characters.
    core::SetCurrentDrawWeek(core::GetAbsWeek(126, 97, 6));
    EXPECT_EQ(core::IsRecordOfCurrentWeek(12121, 12121, -1, QStringLiteral(" 6"), QStringLiteral("26")), -1);
    EXPECT_EQ(core::IsRecordOfCurrentWeek(12121, 12121, -1, QStringLiteral(" 6"), QStringLiteral("126")), 0);
}

TEST(CalendarShownWeeks, EveryFormOfAWeekShowsTheYearsLastTwoDigits) {
    test::TestPlatform tp;
    struct Numbers {
        int32_t week, year;
        const char* shown;
    };
    const Numbers numbers[] = {{35, 126, "35/26"}, {6, 97, "6/97"},   {1, 100, "1/00"},
                               {5, 105, "5/05"},   {42, 55, "42/55"}, {52, 199, "52/99"}};
    for (const Numbers& n : numbers) EXPECT_EQ(core::shownWeekText(n.week, n.year), n.shown) << n.shown;

    struct Texts {
        const char *week, *year, *shown;
    };
    // As the fields hold them: padded weeks, stored (three-digit) and record (two-digit) years.
    const Texts texts[] = {{" 5", "126", "5/26"},    {"35", "26", "35/26"}, {" 6", "97", "6/97"},
                           {"38", " 2026", "38/26"}, {"**", "**", "**/**"}, {"", "", "/"}};
    for (const Texts& t : texts)
        EXPECT_EQ(core::shownWeekText(QString::fromLatin1(t.week), QString::fromLatin1(t.year)), t.shown)
            << t.shown;

    // These rows hold a whole week text in the first member; the second is not used. Nothing is
    // validated: 53/127 is shown as 53/27 although 2027 has 52 weeks, and "Alle" stays as it is.
    const Texts whole[] = {{"35/126", "", "35/26"}, {" 6/97", "", "6/97"},  {"3526", "", "35/26"},
                           {"53/127", "", "53/27"}, {"**/**", "", "**/**"}, {"Alle", "", "Alle"}};
    for (const Texts& t : whole)
        EXPECT_EQ(core::shownWeekText(QString::fromLatin1(t.week)), t.shown) << t.shown;
    EXPECT_EQ(core::shownYearText(QStringLiteral("126")), QStringLiteral("26"));
    EXPECT_EQ(core::shownYearText(QStringLiteral(" 97")), QStringLiteral("97"));
}

TEST(CalendarShownWeeks, WeeksCompareAsNumbersInEveryForm) {
    test::TestPlatform tp;
    struct Case {
        const char *a, *b;
        bool same;
    };
    const Case cases[] = {
        {"33/26", "33/126", true}, {"36/86", "36/1986", true}, {"1/00", "1/100", true},
        {" 5/26", "5/126", true},  {"3526", "35/26", true},    {"33/26", "34/26", false},
        {"33/26", "33/27", false}, {"**/**", "**/**", true},   {"35/26", "**/**", false},
        {"52/-1", "52/-1", true},  {"", "35/26", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::sameWeekText(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.same)
            << c.a << " / " << c.b;
    // Years order first: the last week of 1999 lies before the first of 2000, 2026 after 1997.
    EXPECT_LT(core::weekOrder(99, 52), core::weekOrder(100, 1));
    // The year outweighs the week: even week 53 of 1997, one more than that year has, sorts before
    // 1/2026.
    EXPECT_LT(core::weekOrder(97, 53), core::weekOrder(126, 1));
    EXPECT_LT(core::weekOrder(126, 35), core::weekOrder(126, 36));
}
