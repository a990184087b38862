/*
 * Holds the one shared set of rejection counters and resets it to zero.
 */
#include "statistics/filter_rejections.h"

namespace numaris::statistics {

FilterRejections& filterRejections() {
    static FilterRejections s;
    return s;
}

void resetFilterRejections() {
    filterRejections() = FilterRejections{};
}

}  // namespace numaris::statistics
