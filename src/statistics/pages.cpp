#include "statistics/pages.h"

namespace numaris::statistics {

ValueAxis ComputeValueAxis(int32_t lowest, int32_t highest) {
    const int32_t limit = (lowest < 0) != (highest < 0) ? 11 : 10;
    ValueAxis a;
    do {
        a.Step += 5;
        const int32_t low = lowest < 0 ? lowest - a.Step : lowest;
        a.Minimum = (low / a.Step) * a.Step;
        a.Maximum = ((highest + a.Step) / a.Step) * a.Step;
        a.Ticks = (a.Maximum - a.Minimum + 1) / a.Step;
    } while (a.Ticks > limit);
    if (a.Maximum <= 10 && a.Maximum > 0) a.Ticks = a.Maximum;
    return a;
}

}  // namespace numaris::statistics
