#pragma once
// The ticket comparison's shared checks, also used by the draw comparison and the result analysis.

namespace numaris::draws {

// True when the running comparison must not go on as it is: ContinueFlag cleared, or a skipped
// event, a redraw, a break or an abort request pending.
bool CheckAbort();

}  // namespace numaris::draws
