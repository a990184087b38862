/*
 * Copies one of the week's two draws into the shared CurrentRow, starting at index 1, and its
 * Superzahl digit into DrawnSuperzahl, or clears both and returns false. The work runs on global
 * state, so CurrentDrawWeek and DrawPresent must be set before the call.
 */
#include "draws/draw_numbers.h"

#include <algorithm>
#include <cmath>

#include "core/state.h"
#include "draws/state.h"
#include "shell/state.h"

namespace numaris::draws {

bool LoadDrawNumbers(int16_t drawNumber, int16_t count) {
    auto& c = core::state();
    auto& d = serviceState();
    const bool second = drawNumber == 2;
    const size_t slot = second ? 2 : 1;
    const int n = std::clamp<int>(count, 0, 7);
    const DrawWeekRecord& w = d.CurrentDrawWeek;
    if (core::state().DrawPresent) {
        if (core::state().SuperzahlActive) {
            // The last digit of the stored value; an unknown Superzahl (below 0) stays unknown.
            const float value = second ? w.SuperzahlB : w.SuperzahlA;
            d.DrawnSuperzahl[slot] = value < 0 || !std::isfinite(value)
                                         ? int16_t{-1}
                                         : static_cast<int16_t>(std::lround(value) % 10);
        }
        const int16_t* draw = second ? w.DrawB : w.DrawA;
        int copied = 0;
        // A 0 ends the copy except in the last place: with n = 7, six numbers and a 0 pass, while
        // a 0 at index 3 leaves copied at 3 and the draw is refused.
        while (copied < n && (draw[copied] != 0 || (copied == n - 1 && copied > 0))) {
            c.CurrentRow[static_cast<size_t>(copied) + 1] = draw[copied];
            ++copied;
        }
        if (n > 0 && copied == n) return true;
    }
    // Also wipes what a broken-off copy has left behind.
    std::fill_n(c.CurrentRow.begin(), n + 1, int16_t{0});
    d.DrawnSuperzahl[slot] = -1;
    return false;
}

bool LoadDrawNumbers(int16_t drawNumber) {
    return LoadDrawNumbers(drawNumber, core::state().DrawnNumberCount);
}

}  // namespace numaris::draws
