/*
 * Checks how a week/year text is cut into the digit fields of the core state, how a week outside
 * its year moves into the neighbouring one, and how numbers become digit texts. Years count from
 * 1900, so 126 is 2026. Splitting and formatting leave their result in the shared state, where the
 * next case overwrites it; normalizing changes its two arguments in place.
 */
#include "generation/week_texts.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "support/test_platform.h"

using namespace numaris;
using core::state;

TEST(WeekTexts, SplitAtTheFirstSlash) {
    test::TestPlatform tp;
    state().StartDrawYearText = QStringLiteral("126");
    struct Case {
        QString text;
        int16_t position;
        QString week, year;
    };
    // The result is the one-based position of the first slash, or 0 without one. Without a slash
    // the year comes from StartDrawYearText, but after a slash an empty year stays empty, as in
    // "12/".
    const Case cases[] = {
        {"12/97", 3, "12", "97"}, {"12/126", 3, "12", "126"}, {"12", 0, "12", "126"}, {"/97", 1, "", "97"},
        {"12/", 3, "12", ""},     {" 5/1/2", 3, " 5", "1/2"}, {"ab", 0, "ab", "126"}, {"", 0, "", "126"},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(generation::SplitWeekYear(k.text), k.position) << k.text.toStdString();
        EXPECT_EQ(state().CurrentWeekDigits, k.week) << k.text.toStdString();
        EXPECT_EQ(state().CurrentYearDigits, k.year) << k.text.toStdString();
    }
}

TEST(WeekTexts, NormalizeMovesByOneYearAtMost) {
    struct Case {
        int32_t week, year, toWeek, toYear;
    };
    // 1997 has 52 weeks, 1998 and 2026 have 53. 120/97 becomes 68/98 after one step of 52,
    // although 68 is still too large for 1998.
    const Case cases[] = {
        {1, 98, 1, 98},   {52, 98, 52, 98},  {0, 98, 52, 97},  {53, 97, 1, 98},    {53, 98, 53, 98},
        {-1, 98, 51, 97}, {120, 97, 68, 98}, {0, 100, 52, 99}, {53, 126, 53, 126}, {54, 126, 1, 127},
    };
    for (const Case& k : cases) {
        int32_t week = k.week, year = k.year;
        generation::NormalizeWeekYear(week, year);
        EXPECT_EQ(week, k.toWeek) << k.week << "/" << k.year;
        EXPECT_EQ(year, k.toYear) << k.week << "/" << k.year;
    }
}

TEST(WeekTexts, DigitsRightAlignedInTwo) {
    test::TestPlatform tp;
    for (auto [week, year, weekText, yearText] :
         {std::tuple{5, 100, " 5", "100"}, {5, 126, " 5", "126"}, {12, 97, "12", "97"}, {1, 5, " 1", " 5"}}) {
        state().CurrentWeekNumber = int16_t(week);
        state().CurrentWeekYear = int16_t(year);
        generation::FormatWeekDigits();
        EXPECT_EQ(state().CurrentWeekDigits, QString::fromLatin1(weekText));
        EXPECT_EQ(state().CurrentYearDigits, QString::fromLatin1(yearText));
    }
}

// Garbage texts and extreme numbers leave every operation defined.
TEST(WeekTexts, OddInputStaysClean) {
    test::TestPlatform tp;
    uint32_t seed = 12345;
    for (int i = 0; i < 2000; ++i) {
        seed = seed * 1103515245u + 12345u;
        QString text;
        for (int n = 0; n < int(seed % 9); ++n) text += QChar(char16_t(0x20 + (seed >> (n + 3)) % 96));
        const int16_t p = generation::SplitWeekYear(text);
        EXPECT_EQ(p, text.indexOf(u'/') + 1);
        // Weeks run from -1000 to 999 and years from 0 to 299; the shift keeps the seed positive
        // as a signed number.
        int32_t week = int32_t(seed % 2000) - 1000, year = int32_t(seed >> 8) % 300;
        generation::NormalizeWeekYear(week, year);
    }
}
