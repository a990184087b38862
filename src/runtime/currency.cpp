#include "runtime/currency.h"

#include <cmath>
#include <limits>

#include "runtime/vb.h"

namespace numaris::rt {

Currency Currency::fromDouble(double v) {
    const double r = RoundHalfEven(v * 10000.0);
    if (std::isnan(r)) return Currency{0};
    // 2^63 is exactly representable; anything at or beyond it saturates.
    constexpr double kLimit = 9223372036854775808.0;
    if (r >= kLimit) return Currency{std::numeric_limits<int64_t>::max()};
    if (r <= -kLimit) return Currency{std::numeric_limits<int64_t>::min()};
    return Currency{static_cast<int64_t>(r)};
}

int64_t Currency::toCents() const {
    int64_t q = raw / 100;
    const int64_t r = raw % 100;  // same sign as raw
    if (r > 50 || (r == 50 && (q % 2) != 0))
        ++q;
    else if (r < -50 || (r == -50 && (q % 2) != 0))
        --q;
    return q;
}

}  // namespace numaris::rt
