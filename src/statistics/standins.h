#pragma once
// Stand-ins for the workers of this subsystem that the main window's commands call, until the
// subsystem is built: each records its call in shell::standInLog() and shows nothing. Where the real
// worker begins its own command frame, the stand-in does so too.
#include <QString>
#include <cstdint>

#include "statistics/arrow_keys.h"
#include "statistics/distribution.h"
#include "statistics/distribution_report.h"
#include "statistics/menu.h"
#include "statistics/rebuild.h"
#include "statistics/statistics_record.h"
#include "statistics/store.h"

namespace numaris::statistics {

// Reads (read -1) or writes the preferred-number order; fileNumber gets the number used.
// Stand-in: records its call and reads nothing.
void LoadPreferredSequence(int16_t& fileNumber, int16_t read);

void TestGenerationFilters();

// Lists the filters in force below a printed filter-test overview. Stand-in until the filter reports
// are built: records its call and prints nothing.
void ListActiveFilters();

// Workers of the statistics menu that later parts of this subsystem build. Stand-ins: each records
// its call (RunNumberAnalysis with its trackTop argument) and shows nothing.
void ShowDrawStatistics();
void RunNumberAnalysis(int16_t trackTop);
void RunCombinationAnalysis();
// The per-draw counting of the general tables and the reset of their counters; reached only with the
// general-tables flag. Stand-ins: record their call as a step.
void RecordDrawStatistics(int16_t draw);
void ResetAnalysisCounters();

// Tests CurrentRow(1..rowWidth) against the active generation filters: rejected -1 when a filter
// rejects it, else 0. Stand-in: records nothing (it runs per row) and rejects no row.
void CheckTipFilters(int16_t rowWidth, int16_t& rejected);
// Prepares the filters before a filtered generation (flag -1) or for a distribution analysis (0): the
// rejection counters of the qualitative and the equal-numbers filter start at 0. Stand-in for the rest
// of the full preparation (filter values, class orders, previous draw, interval candidates): it
// records its call with flag -1 and prepares nothing.
void PrepareFilters(int16_t flag);

}  // namespace numaris::statistics
