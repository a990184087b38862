#include "runtime/currency.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <ostream>

#include "runtime/vb.h"

namespace numaris::rt {

namespace {

__extension__ typedef __int128 Wide;  // products of a raw value and a scale never overflow it

constexpr int64_t kRawPerUnit = 10000;

// num / den rounded half to even; den > 0. Saturates at the range of int64_t.
int64_t divideHalfEven(Wide num, Wide den) {
    Wide q = num / den;
    const Wide r = num % den;  // same sign as num
    const Wide twice = 2 * (r < 0 ? -r : r);
    if (twice > den || (twice == den && q % 2 != 0)) q += r < 0 ? -1 : 1;
    if (q > std::numeric_limits<int64_t>::max()) return std::numeric_limits<int64_t>::max();
    if (q < std::numeric_limits<int64_t>::min()) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(q);
}

}  // namespace

Currency Currency::fromDouble(double v) {
    const double r = RoundHalfEven(v * 10000.0);
    if (std::isnan(r)) return Currency{0};
    // 2^63 is exactly representable; anything at or beyond it saturates.
    constexpr double kLimit = 9223372036854775808.0;
    if (r >= kLimit) return Currency{std::numeric_limits<int64_t>::max()};
    if (r <= -kLimit) return Currency{std::numeric_limits<int64_t>::min()};
    return Currency{static_cast<int64_t>(r)};
}

Currency Currency::fromScaled(int64_t stored, int64_t perUnit) {
    if (perUnit <= 0) return Currency{};
    return Currency{divideHalfEven(Wide(stored) * kRawPerUnit, perUnit)};
}

int64_t Currency::toScaled(int64_t perUnit) const {
    if (perUnit <= 0) return 0;
    return divideHalfEven(Wide(raw) * perUnit, kRawPerUnit);
}

Currency operator/(Currency a, int64_t d) {
    if (d == 0) return Currency{};
    const Wide num = d < 0 ? -Wide(a.raw) : Wide(a.raw);
    const Wide den = d < 0 ? -Wide(d) : Wide(d);
    return Currency{divideHalfEven(num, den)};
}

std::ostream& operator<<(std::ostream& os, Currency c) {
    const long long whole = c.raw / kRawPerUnit;
    const long long frac = std::llabs(c.raw % kRawPerUnit);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%lld.%04lld", c.raw < 0 && whole == 0 ? "-" : "", whole, frac);
    return os << buf;
}

}  // namespace numaris::rt
