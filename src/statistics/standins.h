#pragma once
// Stand-ins for the workers of this subsystem that the main window's commands call, until the
// subsystem is built: each records its call in shell::standInLog() and shows nothing. Where the real
// worker begins its own command frame, the stand-in does so too.
#include <QString>
#include <cstdint>

namespace numaris::statistics {

void RunStatistikMenu(int16_t index, int16_t askGame);
void TestGenerationFilters();

// A click on arrow button `index` of an output window or the statistics window.
void ArrowToKeyCode(int16_t index, bool ctrl);

}  // namespace numaris::statistics
