/*
 * Fixes the results of the BASIC-style functions for numbers, texts and money, mostly with tables
 * of inputs and expected values that print the failing input. Two rules recur: halves go to the
 * even neighbour, and values that are too large, infinite or NaN give a defined result instead of
 * an error. Text functions treat odd positions and lengths just as mildly. Currency follows the
 * same rounding on a 64-bit count of ten-thousandths. The tests share no state and may run in any
 * order.
 */
#include "runtime/vb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/currency.h"

using namespace numaris::rt;

// The blank takes the place of the minus sign, so joining a text and a positive number needs no
// separator of its own.
TEST(Str, LeadingBlankForNonNegativeNumbers) {
    const struct {
        long long v;
        const char* want;
    } ints[] = {
        {7, " 7"},   {-7, "-7"},         {0, " 0"},
        {49, " 49"}, {-32768, "-32768"}, {std::numeric_limits<long long>::min(), "-9223372036854775808"},
    };
    for (const auto& c : ints) EXPECT_EQ(Str(c.v), QString::fromLatin1(c.want)) << c.v;
    EXPECT_EQ(Str(int16_t{-3}), QStringLiteral("-3"));
    EXPECT_EQ(Str(40000u), QStringLiteral(" 40000"));
    // Forced through a signed 64-bit type, this value would print as -1.
    EXPECT_EQ(Str(std::numeric_limits<unsigned long long>::max()), QStringLiteral(" 18446744073709551615"));
    EXPECT_EQ(QStringLiteral("Zahl") + Str(7), QStringLiteral("Zahl 7"));
}

// The zero before the point is dropped, and 1e15 is the first power of ten here that switches to
// an exponent. 0.1 + 0.2 is really 0.30000000000000004, so " .3" shows that fewer than 17 digits
// are printed. Minus zero takes the blank like zero.
TEST(Str, DoublesAsTheBasicConversionPrintsThem) {
    const struct {
        double v;
        const char* want;
    } cases[] = {
        {1.5, " 1.5"},
        {0.25, " .25"},
        {-0.25, "-.25"},
        {3.0, " 3"},
        {-0.0, " 0"},
        {0.1, " .1"},
        {1234567.0, " 1234567"},
        {0.1 + 0.2, " .3"},
        {1e14, " 100000000000000"},
        {1e15, " 1E+15"},
        {1e-20, " 1E-20"},
        {0.001, " .001"},
        {-123.456, "-123.456"},
    };
    for (const auto& c : cases) EXPECT_EQ(Str(c.v), QString::fromLatin1(c.want)) << c.v;
}

// The longest leading part that forms a number counts: "1.2.3" gives 1.2, and the comma in "1,5"
// ends the number at 1. An exponent without digits is dropped, so "2e+x" is 2. Hexadecimal values
// that fit 16 bits are read as signed, hence &HFFFF is -1 while &H10000 is 65536.
TEST(Val, ReadsAsFarAsTheTextFormsANumber) {
    const struct {
        const char* text;
        double want;
    } cases[] = {
        {"", 0},       {"   12", 12},  {"12ab", 12},       {"ab12", 0},  {"-3.5", -3.5}, {"+4", 4},
        {".5", 0.5},   {"1.2.3", 1.2}, {"1e3", 1000},      {"1E", 1},    {"2e+x", 2},    {"&H1F", 31},
        {"&hff", 255}, {"&HFFFF", -1}, {"&H10000", 65536}, {"&O17", 15}, {"&", 0},       {"-", 0},
        {"1,5", 1},    {" 7", 7},      {"\t 42 ", 42},     {"0012", 12},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(QString::fromLatin1(c.text)), c.want) << c.text;
}

TEST(Val, NeverYieldsInfinity) {
    // Overflow stops at the largest finite double, so later arithmetic does not start from
    // infinity.
    EXPECT_EQ(Val(QStringLiteral("1e999")), std::numeric_limits<double>::max());
    EXPECT_EQ(Val(QStringLiteral("-1e999")), -std::numeric_limits<double>::max());
    EXPECT_EQ(Val(QStringLiteral("1e-999")), 0.0);
}

// Adding a half and cutting off would turn 2.5 into 3; here it becomes 2, while 3.5 becomes 4.
TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    const struct {
        double v;
        int16_t cint;
    } cases[] = {
        {2.5, 2}, {3.5, 4},    {-2.5, -2},  {-3.5, -4}, {0.5, 0},
        {1.5, 2}, {2.4999, 2}, {2.5001, 3}, {-0.4, 0},  {32767.4, 32767},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CInt(c.v), c.cint) << c.v;
        // Within the 16-bit range both conversions have to agree.
        EXPECT_EQ(CLng(c.v), c.cint) << c.v;
    }
    EXPECT_EQ(RoundHalfEven(4.5), 4.0);
    EXPECT_EQ(RoundHalfEven(-5.5), -6.0);
}

// Rounding comes before the range check. 32767.5 rounds to 32768, which fits CLng but is cut to
// 32767 by CInt, whereas -32768.5 rounds to -32768 and is still in range. NaN becomes 0.
TEST(Rounding, ConversionsSaturateOutsideTheRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double v;
        int16_t cint;
        int32_t clng;
    } cases[] = {
        {40000, 32767, 40000},      {-40000, -32768, -40000},        {32767.5, 32767, 32768},
        {-32768.5, -32768, -32768}, {3e9, 32767, 2147483647},        {-3e9, -32768, -2147483647 - 1},
        {inf, 32767, 2147483647},   {-inf, -32768, -2147483647 - 1}, {nan, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CInt(c.v), c.cint) << c.v;
        EXPECT_EQ(CLng(c.v), c.clng) << c.v;
    }
}

// The two differ only for negative fractions: -1.5 goes down to -2 with Int and towards zero to -1
// with Fix.
TEST(Rounding, IntFloorsAndFixTruncates) {
    const struct {
        double v, intV, fixV;
    } cases[] = {
        {-1.5, -2, -1}, {1.5, 1, 1}, {-0.1, -1, 0}, {2.0, 2, 2}, {-2.0, -2, -2}, {0.99, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Int(c.v), c.intV) << c.v;
        EXPECT_EQ(Fix(c.v), c.fixV) << c.v;
    }
}

// 6.5 and 2.5 become 6 and 2 before dividing, so the quotient is 3 and the remainder 0. The
// quotient is cut towards zero: -7 by 2 gives -3, leaving -1. In the last row the dividend is
// below the 64-bit minimum, and that minimum divided by -1 would itself overflow.
TEST(IntegerDivision, OperandsRoundedFirstAndSignOfTheDividend) {
    const struct {
        double a, b;
        int32_t div, mod;
    } cases[] = {
        {7, 2, 3, 1},
        {-7, 2, -3, -1},
        {7, -2, -3, 1},
        {-7, -2, 3, -1},
        {7.5, 2, 4, 0},
        {6.5, 2.5, 3, 0},
        {10, 3, 3, 1},
        {53, 52, 1, 1},
        {0, 5, 0, 0},
        {3e10, 1, 2147483647, 0},
        {-9.3e18, -1, 2147483647, 0},  // the extreme quotient saturates
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IntDiv(c.a, c.b), c.div) << c.a << " \\ " << c.b;
        EXPECT_EQ(Mod(c.a, c.b), c.mod) << c.a << " Mod " << c.b;
    }
}

// -0.5 goes to its even neighbour 0 and NaN converts to 0, so both count as zero divisors and no
// division takes place.
TEST(IntegerDivision, ByZeroGivesZero) {
    // Divisors that round to zero count as zero as well.
    for (double b : {0.0, 0.4, -0.5, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(IntDiv(17, b), 0) << b;
        EXPECT_EQ(Mod(17, b), 0) << b;
    }
}

// Positions count from 1. A start below 1 is moved to 1 without shortening the length, so Mid(s,
// 0, 2) still gives two characters. QString() compares equal to an empty string, so null and empty
// are not told apart.
TEST(Texts, ForgivingBounds) {
    const QString s = QStringLiteral("Lotto");
    EXPECT_EQ(Left(s, 2), QStringLiteral("Lo"));
    EXPECT_EQ(Left(s, 0), QString());
    EXPECT_EQ(Left(s, -3), QString());
    EXPECT_EQ(Left(s, 99), s);
    EXPECT_EQ(Right(s, 3), QStringLiteral("tto"));
    EXPECT_EQ(Right(s, -1), QString());
    EXPECT_EQ(Right(s, 99), s);
    EXPECT_EQ(Mid(s, 2), QStringLiteral("otto"));
    EXPECT_EQ(Mid(s, 2, 2), QStringLiteral("ot"));
    EXPECT_EQ(Mid(s, 5, 10), QStringLiteral("o"));
    EXPECT_EQ(Mid(s, 6), QString());
    EXPECT_EQ(Mid(s, 0, 2), QStringLiteral("Lo"));
    EXPECT_EQ(Mid(s, -5), s);
    EXPECT_EQ(Mid(s, 2, 0), QString());
}

// The result counts from the start of the whole text even when the search begins later: from 2,
// the slash is found at 5. A start of 0 acts as 1. An empty search text is found at the start
// position, unless the searched text is empty too; then the answer is 0.
TEST(Texts, InStr) {
    const QString s = QStringLiteral("/UL /EX");
    EXPECT_EQ(InStr(s, QStringLiteral("/EX")), 5);
    EXPECT_EQ(InStr(s, QStringLiteral("/")), 1);
    EXPECT_EQ(InStr(s, QStringLiteral("/"), 2), 5);
    EXPECT_EQ(InStr(s, QStringLiteral("/X")), 0);
    EXPECT_EQ(InStr(s, QStringLiteral("/"), 0), 1);
    EXPECT_EQ(InStr(s, QStringLiteral("/"), 99), 0);
    EXPECT_EQ(InStr(s, QString(), 3), 3);
    EXPECT_EQ(InStr(QString(), QStringLiteral("a")), 0);
    EXPECT_EQ(InStr(QString(), QString()), 0);
}

TEST(Texts, FillAndAlign) {
    EXPECT_EQ(Space(3), QStringLiteral("   "));
    EXPECT_EQ(Space(-1), QString());
    EXPECT_EQ(StringOf(4, u'*'), QStringLiteral("****"));
    EXPECT_EQ(StringOf(0, u'*'), QString());
    EXPECT_EQ(LSet(QStringLiteral("ab"), 4), QStringLiteral("ab  "));
    EXPECT_EQ(LSet(QStringLiteral("abcdef"), 4), QStringLiteral("abcd"));
    EXPECT_EQ(RSet(QStringLiteral("ab"), 4), QStringLiteral("  ab"));
    // Right alignment still keeps the front of a text that is too long, not "cdef".
    EXPECT_EQ(RSet(QStringLiteral("abcdef"), 4), QStringLiteral("abcd"));
    EXPECT_EQ(LSet(QStringLiteral("ab"), -2), QString());
}

TEST(Texts, ChrAndAscUseTheWindowsCharacterSet) {
    EXPECT_EQ(Chr(65), QChar(u'A'));
    EXPECT_EQ(Chr(246), QChar(u'ö'));
    EXPECT_EQ(Chr(128), QChar(u'€'));
    EXPECT_EQ(Chr(148), QChar(u'\u201D'));
    EXPECT_EQ(Chr(250), QChar(u'ú'));
    // Codes out of range give the null character, the same as Chr(0).
    EXPECT_TRUE(Chr(-1).isNull());
    EXPECT_TRUE(Chr(256).isNull());
    // All 256 codes must survive the round trip, including those to which the character set
    // assigns no character.
    for (int c = 0; c < 256; ++c) EXPECT_EQ(Asc(QString(Chr(c))), c) << c;
    EXPECT_EQ(Asc(QStringLiteral("Öl")), 214);
    EXPECT_EQ(Asc(QString()), 0);
    EXPECT_EQ(Asc(QStringLiteral("\u4E00")), '?');
}

// -1 has all bits set, so bitwise inversion turns it into 0; inverting 1 would give -2, which
// still counts as true.
TEST(Flags, TrueIsMinusOne) {
    EXPECT_EQ(flag(true), -1);
    EXPECT_EQ(flag(false), 0);
}

// Halves are judged on the value times 10000: 0.00025 is 2.5 and gives 2, 0.00035 is 3.5 and gives
// 4. Amounts too large for 64 bits stop at the limits.
TEST(Currency, FromDoubleRoundsHalfToEvenToFourDecimals) {
    const struct {
        double v;
        int64_t raw;
    } cases[] = {
        {1.5, 15000},
        {0.00005, 0},
        {0.00025, 2},
        {0.00035, 4},
        {-0.00045, -4},
        {2.00015, 20002},
        {1234.5678, 12345678},
        {0.1, 1000},
        {-2.25, -22500},
        {1e30, std::numeric_limits<int64_t>::max()},
        {-1e30, std::numeric_limits<int64_t>::min()},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Currency::fromDouble(c.v).raw, c.raw) << c.v;
}

// One cent is 100 raw units: 12250 is 122.5 cents and goes to 122, while one unit more tips it to
// 123.
TEST(Currency, ToCentsRoundsHalfToEven) {
    const struct {
        int64_t raw, cents;
    } cases[] = {
        {12345, 123},   {12350, 124}, {12250, 122}, {12251, 123}, {-12350, -124}, {-12250, -122},
        {-12351, -124}, {0, 0},       {49, 0},      {50, 0},      {150, 2},       {-150, -2},
    };
    for (const auto& c : cases) EXPECT_EQ(Currency::fromRaw(c.raw).toCents(), c.cents) << c.raw;
}

TEST(Currency, Arithmetic) {
    const Currency a = Currency::fromCents(150);  // 1,50
    const Currency b = Currency::fromInt(2);
    EXPECT_EQ((a + b).raw, 35000);
    EXPECT_EQ((a - b).raw, -5000);
    EXPECT_EQ((-a).raw, -15000);
    // The typed factor selects the whole-number product; the next line multiplies by a double and
    // has to round.
    EXPECT_EQ((a * int64_t{3}).raw, 45000);
    EXPECT_EQ((a * 0.5).raw, 7500);
    EXPECT_EQ((Currency::fromRaw(1) * 0.5).raw, 0);  // 0.5 ten-thousandths: to the even neighbour
    Currency c = a;
    c += b;
    c -= Currency::fromCents(1);
    // 1.50 + 2.00 - 0.01 = 3.49.
    EXPECT_EQ(c.toCents(), 349);
    EXPECT_LT(a, b);
    EXPECT_EQ(Currency::fromDouble(1.5), a);
    EXPECT_DOUBLE_EQ(a.toDouble(), 1.5);
}
