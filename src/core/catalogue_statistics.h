#pragma once
// Message texts of the draw statistics, written as the entries of core/catalogue.h.
#include <cstdint>

namespace numaris::core {

// Lines 1 and 2: no draw numbers for CurrentWeekText; the statistics are no longer right.
void SetNoDrawMessage();
// Lines 1 and 2: the statistics are recomputed and stored (save -1) or not stored.
void SetStatisticsRecalcMessage(int16_t save);
// Line 1: the rebuild question.
void AskRebuildStatistics();
// Lines 1 and 2: the function needs the historical draw numbers, payouts or both.
void SetMissingHistoryMessage(bool drawsMissing, bool payoutsMissing);

}  // namespace numaris::core
