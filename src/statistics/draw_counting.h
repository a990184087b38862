#pragma once
// The per-draw counting behind the general tables and the win-expectation statistics: numbers per
// class, ten-groups, grid rows, edges, end digits, odd and even, and the runs of consecutive
// numbers with their week intervals. Counters in analysisState().
#include <QString>
#include <cstdint>

#include "statistics/analysis_state.h"

namespace numaris::statistics {

// The hooks of the Mehrling analysis (statistics/analysis_state.h).
MehrlingHooks& mehrlingHooks();

// The grid width the class tables group by: 7; 6 in the 45-number countries; 9 in Polen.
int16_t tableGridColumns();

// Counts the draw in CurrentRow(start..DrawSize) for class k. countFlag: the class counts of the
// numbers; generalFlag (or the win-expectation analysis): the general tables. A missing number (0)
// is never counted.
void RecordDrawStatistics(int16_t k, int16_t countFlag, int16_t start, int16_t drawNo, QString& listText,
                          int16_t generalFlag);
// The rebuild's step: draw `drawNo` of CurrentHisRecord counted for the general tables (one class,
// counting and listing off).
void RecordDrawStatistics(int16_t drawNo);
// One run of links + 1 numbers (0: a draw without a run) at LoopIndex for class k.
void RecordMehrling(int16_t k, int32_t& interval, int16_t links);
// The rebuild's reset: the general tables for one class, without the expectation counts.
void ResetAnalysisCounters();

}  // namespace numaris::statistics
