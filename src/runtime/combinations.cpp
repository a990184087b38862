#include "runtime/combinations.h"

#include <algorithm>
#include <limits>

namespace numaris::rt {

int64_t exactCombinations(int n, int k) {
    if (k < 0 || n < 0 || k > n) return 0;
    k = std::min(k, n - k);
    // Step i gives C(n - k + i, i), an integer, so each division is exact; the steps never decrease,
    // so one past the limit means the result is too. The product of a value up to the limit and a
    // factor below 2^31 fits in 128 bits.
    __extension__ typedef unsigned __int128 Wide;
    constexpr Wide kLimit = std::numeric_limits<int64_t>::max();
    Wide r = 1;
    for (int i = 1; i <= k; ++i) {
        r = r * static_cast<unsigned>(n - k + i) / static_cast<unsigned>(i);
        if (r > kLimit) return std::numeric_limits<int64_t>::max();
    }
    return static_cast<int64_t>(r);
}

}  // namespace numaris::rt
