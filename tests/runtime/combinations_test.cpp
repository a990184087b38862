/*
 * Checks binomial coefficients as exact 64-bit integers, with 0 outside the triangle and the
 * largest int64_t where the true value does not fit.
 */
#include "runtime/combinations.h"

#include <gtest/gtest.h>

#include <limits>

using numaris::rt::exactCombinations;

TEST(ExactCombinations, ValuesOutsideTheTriangleAndAtItsEdges) {
    const struct {
        int n, k;
        int64_t want;
    } cases[] = {
        {49, 6, 13983816}, {45, 6, 8145060}, {0, 0, 1},  {7, 7, 1},   {7, 0, 1},
        {6, 7, 0},         {49, -1, 0},      {-3, 2, 0}, {-1, -1, 0}, {20, 19, 20},
    };
    for (const auto& c : cases)
        EXPECT_EQ(exactCombinations(c.n, c.k), c.want) << "C(" << c.n << ", " << c.k << ")";
}

TEST(ExactCombinations, ExactUpToTheTopOfTheRangeThenSaturated) {
    // C(66, 33) lies just below 2^63; its running product passes 2^63 on the way.
    EXPECT_EQ(exactCombinations(66, 33), int64_t(7219428434016265740));
    EXPECT_EQ(exactCombinations(66, 32), int64_t(7007092303604022630));
    constexpr int64_t most = std::numeric_limits<int64_t>::max();
    // C(67, 33) is C(66, 32) + C(66, 33), about 1.42e19, and so the sum of the two values above
    // already exceeds 2^63.
    EXPECT_EQ(exactCombinations(67, 33), most);
    EXPECT_EQ(exactCombinations(1000, 500), most);
    // A large n alone must not saturate: 1000 * 999 / 2 is 499500.
    EXPECT_EQ(exactCombinations(1000, 2), int64_t(499500));
}
