/*
 * Turns a click on an arrow button into a navigation key in PendingKeyCode and, during a page
 * wait, passes it on to OnOutputKey. Outside a wait, button 5 sets its key and BreakFlag but
 * leaves ContinueFlag alone and calls no handler.
 */
#include "statistics/arrow_keys.h"

#include "core/state.h"
#include "shell/navigation.h"
#include "shell/state.h"
#include "shell/status_line.h"

namespace numaris::statistics {

void ArrowToKeyCode(int16_t index, bool ctrl) {
    shell::State& s = shell::state();
    core::State& c = core::state();
    using namespace shell::nav_key;
    if (!c.WaitActive || c.ControlsUpdating) {
        if (index == 5) {
            core::state().PendingKeyCode = Escape;
            c.BreakFlag = -1;
        }
        return;
    }
    s.FocusedArrow = index;
    core::state().StatusId = shell::status_id::Any;
    // Ctrl makes buttons 0 and 4 step by years instead of pages, but only in the history list or
    // an analysis.
    const bool years = ctrl && (core::state().HistoryListMode || core::state().AnalysisMode);
    switch (index) {
        case 0:
            core::state().PendingKeyCode = years ? YearBack : PageUp;
            break;
        case 1:
            core::state().PendingKeyCode = Up;
            break;
        case 2:
        case 6:
            core::state().PendingKeyCode = Return;
            s.ArrowKeyFlag = true;
            break;
        case 3:
            core::state().PendingKeyCode = Down;
            break;
        case 4:
            core::state().PendingKeyCode = years ? YearForward : PageDown;
            break;
        case 5:
            core::state().PendingKeyCode = Escape;
            c.BreakFlag = -1;
            c.ContinueFlag = 0;
            break;
        default:
            // An unknown index sends no key, though FocusedArrow and StatusId are already changed.
            return;
    }
    shell::OnOutputKey(core::state().PendingKeyCode, s.ArrowKeyFlag);
}

}  // namespace numaris::statistics
