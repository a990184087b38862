#include "draws/ticket_comparison.h"

#include "core/state.h"

namespace numaris::draws {

bool CheckAbort() {
    const core::State& c = core::state();
    return c.ContinueFlag == 0 || c.SkipNextEvent || c.RedrawMode || c.BreakFlag != 0 ||
           c.AbortRequested != 0;
}

}  // namespace numaris::draws
