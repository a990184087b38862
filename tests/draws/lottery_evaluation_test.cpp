/*
 * Checks the arithmetic behind the extra lotteries: padding a number to its digits, counting equal
 * end digits, deriving the win class and its text, and the step that settles the Superzahl of a
 * ticket. The first three tests pass everything as arguments and need no platform. The last one
 * works through the shared ticket week and draws state, so each of its blocks sets up a platform
 * and the fields it relies on.
 */
#include "draws/lottery_evaluation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "core/state.h"
#include "draws/lottery_draw.h"
#include "draws/state.h"
#include "generation/state.h"
#include "shell/state.h"
#include "support/test_platform.h"

namespace numaris::draws {
namespace {

// The text has exactly the given number of digits. 567 with seven digits is filled to 0000567, and
// 1234567 with six loses its leading 1. NaN gives zeros, a number far too large gives nines, and a
// minus sign is dropped.
TEST(LotteryNumbers, FormatKeepsTheLastDigitsPadded) {
    struct Case {
        double number;
        int16_t digits;
        const char* text;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Case& k : {Case{1234567, 7, "1234567"}, Case{567, 7, "0000567"}, Case{1234567, 6, "234567"},
                          Case{8, 1, "8"}, Case{1234567, 1, "7"}, Case{0, 6, "000000"},
                          Case{nan, 7, "0000000"}, Case{1e30, 6, "999999"}, Case{-42, 7, "0000042"}}) {
        EXPECT_EQ(FormatLotteryNumber(k.number, k.digits), k.text) << k.number << " " << k.digits;
    }
}

TEST(LotteryNumbers, EndDigitsGiveTheWinClass) {
    // Digits are compared from the right and counting stops at the first difference, so 1234567
    // against 1234568 has no match although six leading digits agree. Class 1 means all digits,
    // which gives class = digits - matches + 1: three of seven is 7 - 3 + 1 = 5. Under the
    // 45-number rule a single digit wins nothing.
    struct Case {
        const char* what;
        double ticket, drawn;
        int16_t digits;
        bool lotto45;
        int32_t offset;
        int16_t matches, winClass;
        // These two can differ: with an offset of 3, three matching digits are still a win but do
        // not reach the threshold.
        bool won, reached;
        const char* text;
    };
    const Case cases[] = {
        {"three end digits", 1234567, 9870567, 7, false, 0, 3, 5, true, true, "3 Richtige: 567"},
        {"six leading digits", 1234567, 1234568, 7, false, 0, 0, 0, false, false, "Kein Gewinn"},
        {"all seven", 1234567, 1234567, 7, false, 0, 7, 1, true, true, "7 Richtige: 1234567"},
        {"super 6 all", 234567, 234567, 6, false, 0, 6, 1, true, true, "6 Richtige: 234567"},
        {"one digit 49", 1000001, 2222221, 7, false, 0, 1, 7, true, true, "1 Richtige: 1"},
        {"one digit 45", 1000001, 2222221, 7, true, 0, 1, 0, false, false, "Kein Gewinn"},
        {"two digits 45", 1000021, 2222221, 7, true, 0, 2, 6, true, true, "2 Richtige: 21"},
        {"threshold 6", 1234567, 9870567, 7, false, 3, 3, 5, true, false, "3 Richtige: 567"},
        {"leading zeros", 567, 1000567, 7, false, 0, 6, 2, true, true, "6 Richtige: 000567"},
    };
    for (const Case& k : cases) {
        const LotteryMatch m = MatchLotteryNumbers(k.ticket, k.drawn, k.digits, k.lotto45, k.offset);
        EXPECT_EQ(m.Matches, k.matches) << k.what;
        EXPECT_EQ(m.WinClass, k.winClass) << k.what;
        EXPECT_EQ(m.Won, k.won) << k.what;
        EXPECT_EQ(m.ThresholdReached, k.reached) << k.what;
        EXPECT_EQ(LotteryResultText(m, k.ticket, k.digits), k.text) << k.what;
    }
}

TEST(LotteryNumbers, BadNumbersNeverCrashAndCheckToZero) {
    // The seed is fixed, so a failing round can be repeated.
    std::mt19937 rng(29);
    std::uniform_real_distribution<double> wide(-1e12, 1e12);
    const double specials[] = {std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               1e300,
                               -1e300,
                               0.5,
                               9999999.5,
                               1};
    for (int i = 0; i < 20000; ++i) {
        // The first eight rounds use each special value once as ticket number, and every third
        // round takes one as the drawn number.
        const double a = i < 8 ? specials[i] : wide(rng);
        const double b = i % 3 == 0 ? specials[i % 8] : wide(rng);
        // Gives -2 to 9 digits, including counts that make no sense. The cast to int comes before
        // the subtraction because rng() is unsigned and would wrap around below zero.
        const auto digits = static_cast<int16_t>(int(rng() % 12) - 2);
        const LotteryMatch m = MatchLotteryNumbers(a, b, digits, i % 2 == 0, int32_t(rng() % 9) - 3);
        ASSERT_GE(m.Matches, 0);
        ASSERT_LE(m.Matches, 9);
        (void)LotteryResultText(m, a, digits);
        double checked = a;
        CheckLosNumber(checked, digits);
        // NaN fails every one of these comparisons, so a NaN that slipped through is caught too.
        // The upper limit is the largest number of nine digits, the highest count used here.
        ASSERT_TRUE(checked == 0 || (checked >= 1 && checked <= 999999999));
    }
    // 1e20 does not fit a 64-bit integer, so the range has to be checked before any conversion.
    double huge = 1e20;
    CheckLosNumber(huge, 7);
    EXPECT_EQ(huge, 0);
    float nan = std::numeric_limits<float>::quiet_NaN();
    CheckLosNumber(nan, 7);
    EXPECT_EQ(nan, 0.0F);
}

TEST(LotteryNumbers, NextLotteryResultSettlesTheSuperzahl) {
    auto& week = generation::serviceState().CurrentTicketWeek;
    {
        // A Spiel 77 number under the Superzahl rule is the Superzahl's source; nothing more to ask.
        test::TestPlatform tp;
        core::state().SuperzahlActive = true;
        serviceState().LotteryKind = 2;
        // done starts in each block with the opposite of the expected answer, which proves that
        // the call wrote it.
        int16_t done = 0;
        GetNextLotteryResult(1234567, 0, done);
        EXPECT_EQ(done, -1);
        EXPECT_EQ(week.Factor3, 1234567.0F);
        EXPECT_EQ(week.ThirdMarker, 12345);
        EXPECT_EQ(serviceState().LotteryKind, 3);
    }
    {
        // No number and no SUPER 6: the Superzahl must be asked.
        test::TestPlatform tp;
        core::state().SuperzahlActive = true;
        serviceState().LotteryKind = 2;
        week.Factor1 = week.Factor2 = 0;
        int16_t done = -1;
        GetNextLotteryResult(0, 0, done);
        EXPECT_EQ(done, 0);
        EXPECT_NE(week.ThirdMarker, 12345);
        // -1 marks a digit not yet known, since 0 is a valid Superzahl.
        EXPECT_EQ(serviceState().DrawnSuperzahl[1], -1);
    }
    {
        // Without the Superzahl rule the source is cleared.
        test::TestPlatform tp;
        week.Factor3 = 55;
        int16_t done = 0;
        GetNextLotteryResult(1234567, 0, done);
        EXPECT_EQ(done, -1);
        EXPECT_EQ(week.Factor3, 0.0F);
    }
}

}  // namespace
}  // namespace numaris::draws
