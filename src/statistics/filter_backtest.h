#pragma once
// The filter back-test (command 2014): for every draw week of a period one ticket is generated with
// the current filters as if the week were about to be played, evaluated against the week's real
// draw, and the wins of all weeks are shown as summary, win overview and list of active filters.
#include <cstdint>

namespace numaris::statistics {

struct BackTestState {
    // DrawSize and WithZusatzzahl chosen for the weekly preferred numbers.
    int16_t SavedDrawSize = 6;
    bool SavedWithZusatzzahl = false;
    // Weeks evaluated by the last run (with a draw).
    int32_t TestedWeeks = 0;
};
BackTestState& backTestState();
void resetBackTestState();

void TestGenerationFilters();

}  // namespace numaris::statistics
