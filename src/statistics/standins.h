#pragma once
// Stand-ins for the workers of this subsystem that the main window's commands call, until the
// subsystem is built: each records its call in shell::standInLog() and shows nothing. Where the real
// worker begins its own command frame, the stand-in does so too.
#include <QString>
#include <cstdint>

#include "statistics/arrow_keys.h"
#include "statistics/class_tables.h"
#include "statistics/distribution.h"
#include "statistics/distribution_report.h"
#include "statistics/draw_counting.h"
#include "statistics/general_statistics.h"
#include "statistics/menu.h"
#include "statistics/pages.h"
#include "statistics/preferred_numbers.h"
#include "statistics/rebuild.h"
#include "statistics/statistics_record.h"
#include "statistics/statistics_window.h"
#include "statistics/store.h"

namespace numaris::statistics {

void TestGenerationFilters();

// Lists the filters in force below a printed filter-test overview. Stand-in until the filter reports
// are built: records its call and prints nothing.
void ListActiveFilters();

// Workers of the statistics menu that later parts of this subsystem build. Stand-ins: each records
// its call (RunNumberAnalysis with its trackTop argument) and shows nothing.
void RunNumberAnalysis(int16_t trackTop);
void RunCombinationAnalysis();

// Tests CurrentRow(1..rowWidth) against the active generation filters: rejected -1 when a filter
// rejects it, else 0. Stand-in: records nothing (it runs per row) and rejects no row.
void CheckTipFilters(int16_t rowWidth, int16_t& rejected);
// Prepares the filters before a filtered generation (flag -1) or for a distribution analysis (0): the
// rejection counters of the qualitative and the equal-numbers filter start at 0. Stand-in for the rest
// of the full preparation (filter values, class orders, previous draw, interval candidates): it
// records its call with flag -1 and prepares nothing.
void PrepareFilters(int16_t flag);

// Closes the statistics window's output level (CommandId kept). Stand-in until the window's level
// handling owns it: records its call and clears StatisticsWindowOpen.
void CloseStatisticsLevel();

}  // namespace numaris::statistics
