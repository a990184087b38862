#pragma once
// The arrow buttons of an output window or the statistics window as navigation keys.
#include <cstdint>

namespace numaris::statistics {

// A click on arrow button `index` (0..6). Outside a page wait only "Beenden" (5) acts, as a break
// request.
void ArrowToKeyCode(int16_t index, bool ctrl);

}  // namespace numaris::statistics
