/*
 * Checks Currency, a 64-bit count of ten-thousandths held in raw, through its conversions to and
 * from stored integer units, its arithmetic, its comparisons and its text form. Conversions and
 * division round halves to the even neighbour and saturate at the int64_t limits instead of
 * wrapping.
 */
#include "runtime/currency.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>

using numaris::rt::Currency;

namespace {
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
}  // namespace

// The raw value is stored * 10000 / perUnit. 6005 in units of 1/100000 is 600.5 and goes to the
// even 600, while 6015 is 601.5 and goes to 602. A unit count of zero or below gives 0.
TEST(CurrencyScaled, FromStoredUnitsRoundsHalfToEven) {
    const struct {
        int64_t stored, perUnit, raw;
    } cases[] = {
        {125, 100, 12500},
        {1234, 1000, 12340},
        {1251, 10, 1251000},
        {-35, 100, -3500},
        {6001, 100000, 600},
        {6005, 100000, 600},
        {6015, 100000, 602},
        {-6015, 100000, -602},
        {6016, 100000, 602},
        {-6005, 100000, -600},
        {1, 3, 3333},
        {2, 3, 6667},
        {32767, 10, 32767000},
        {-32768, 1, -327680000},
        {kMax, 10000, kMax},  // already ten-thousandths
        {kMax, 1, kMax},
        {kMin, 1, kMin},  // beyond the range: saturates
        {5, 0, 0},
        {5, -100, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Currency::fromScaled(c.stored, c.perUnit).raw, c.raw) << c.stored << " / " << c.perUnit;
}

// The reverse way computes raw * perUnit / 10000: 25 at 1000 per unit is 2.5 and becomes 2, 6350
// at 100 per unit is 63.5 and becomes 64.
TEST(CurrencyScaled, ToStoredUnitsRoundsHalfToEven) {
    const struct {
        int64_t raw, perUnit, stored;
    } cases[] = {
        {12340, 1000, 1234},
        {5, 1000, 0},
        {15, 1000, 2},
        {25, 1000, 2},
        {-15, 1000, -2},
        {-25, 1000, -2},
        {6250, 100, 62},
        {6350, 100, 64},
        {12500, 10, 12},
        {3500, 100, 35},
        {kMax, 100, 92233720368547758},  // the product leaves 64 bits, the result does not
        {kMax, 1000000, kMax},
        {kMin, 1000000, kMin},  // beyond the range: saturates
        {100, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Currency::fromRaw(c.raw).toScaled(c.perUnit), c.stored) << c.raw << " x " << c.perUnit;
}

TEST(CurrencyScaled, EveryStoredInt16ComesBackUnchanged) {
    // The record fields hold 16-bit values in these units; a load and a store keep them exactly.
    for (int64_t perUnit : {1, 10, 100, 1000, 10000}) {
        // These unit counts all divide 10000, so loading multiplies by a whole number and has
        // nothing to round.
        for (int v = -32768; v <= 32767; ++v) {
            const Currency c = Currency::fromScaled(v, perUnit);
            if (c.toScaled(perUnit) != v) {
                // Stops at the first mismatch; a broken conversion could otherwise report 65536
                // failures per unit.
                ADD_FAILURE() << v << " x " << perUnit;
                return;
            }
        }
    }
}

// Ties are judged on the raw quotient: 5 / 2 is 2.5 and gives 2, 7 / 2 is 3.5 and gives 4. kMin /
// -1 has no int64_t result and saturates, and a zero divisor gives 0.
TEST(CurrencyArithmetic, DivisionAndCounts) {
    const struct {
        int64_t raw, divisor, want;
    } cases[] = {
        {10000, 3, 3333}, {20000, 3, 6667}, {5, 2, 2},         {7, 2, 4}, {-7, 2, -4},
        {7, -2, -4},      {-5, -2, 2},      {12500, 1, 12500}, {0, 7, 0}, {kMax, -1, -kMax},
        {kMin, 1, kMin},  {kMin, -1, kMax}, {12345, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ((Currency::fromRaw(c.raw) / c.divisor).raw, c.want) << c.raw << " / " << c.divisor;

    // 625 thousandths are 0.625, raw 6250: between 62 and 63 cents, and exactly 7.50 when taken
    // twelve times.
    const Currency row = Currency::fromScaled(625, 1000);
    EXPECT_EQ(int64_t{12} * row, Currency::fromCents(750));
    EXPECT_EQ(row * int64_t{12}, int64_t{12} * row);
    EXPECT_LT(row, Currency::fromCents(63));
    EXPECT_GT(row, Currency::fromCents(62));
    EXPECT_EQ(Currency::fromCents(125), Currency::fromScaled(1250, 1000));
}

// For raw -625 the whole part is 0, so the minus sign has to come from the raw value. The
// magnitude of kMin does not fit in int64_t, so plain negation would overflow there.
TEST(CurrencyText, FourDecimalsWithTheSign) {
    const struct {
        int64_t raw;
        const char* text;
    } cases[] = {{12500, "1.2500"},
                 {-625, "-0.0625"},
                 {0, "0.0000"},
                 {-12500, "-1.2500"},
                 {kMin, "-922337203685477.5808"}};
    for (const auto& c : cases) {
        std::ostringstream os;
        os << Currency::fromRaw(c.raw);
        EXPECT_EQ(os.str(), c.text);
    }
}
