#pragma once
// The statistics graph's explanation: the number under the pointer in three lines, as a pop-up
// beside the control and in the status line.
#include <QString>
#include <cstdint>

namespace numaris::statistics {

// Returns the pop-up text (empty while draw statistics are edited).
QString ExplainStatisticsGraph(const QString& control, int16_t index, bool showPopup = true);

}  // namespace numaris::statistics
