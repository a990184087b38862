/*
 * Turns decimal text into a currency value with integer arithmetic alone, so no floating-point
 * rounding enters an expected amount.
 */
#include "support/money.h"

#include <gtest/gtest.h>

namespace numaris::test {

rt::Currency money(const char* text) {
    const char* p = text;
    const bool negative = *p == '-';
    if (negative) ++p;
    int64_t raw = 0;
    int decimals = -1;  // digits after the point; -1 before it
    bool digits = false;
    for (; *p; ++p) {
        if (*p == '.' && decimals < 0) {
            decimals = 0;
        } else if (*p >= '0' && *p <= '9' && decimals < 4) {
            raw = raw * 10 + (*p - '0');
            digits = true;
            if (decimals >= 0) ++decimals;
        } else {
            ADD_FAILURE() << "not an amount: " << text;
            return {};
        }
    }
    if (!digits) ADD_FAILURE() << "not an amount: " << text;
    // Pads to four decimals, the scale of the raw value: "1.25" leaves 125 with two decimals and
    // becomes 12500, "35" becomes 350000.
    for (int d = decimals < 0 ? 0 : decimals; d < 4; ++d) raw *= 10;
    return rt::Currency::fromRaw(negative ? -raw : raw);
}

}  // namespace numaris::test
