#pragma once
// Stand-ins for the workers of this subsystem that the main window's commands call, until the
// subsystem is built: each records its call in shell::standInLog() and shows nothing. Where the real
// worker begins its own command frame, the stand-in does so too.
#include <QString>
#include <cstdint>

#include "statistics/arrow_keys.h"
#include "statistics/class_tables.h"
#include "statistics/draw_counting.h"
#include "statistics/general_statistics.h"
#include "statistics/menu.h"
#include "statistics/preferred_numbers.h"
#include "statistics/rebuild.h"
#include "statistics/statistics_record.h"
#include "statistics/store.h"

namespace numaris::statistics {

// Reads (read -1) or writes the interval table. Stand-in: records its call.
void OpenIntervalFile(int16_t read);

// Computes the distribution analysis, which writes the filter-value file. Stand-in: records its call.
void RecomputeFilterBasis();

void TestGenerationFilters();

// Workers of the statistics menu that later parts of this subsystem build. Stand-ins: each records
// its call (RunNumberAnalysis with its trackTop argument) and shows nothing.
void RunNumberAnalysis(int16_t trackTop);
void RunDistributionAnalysis();
void RunCombinationAnalysis();

// Tests CurrentRow(1..rowWidth) against the active generation filters: rejected -1 when a filter
// rejects it, else 0. Stand-in: records nothing (it runs per row) and rejects no row.
void CheckTipFilters(int16_t rowWidth, int16_t& rejected);
// Prepares the filter values and tables before a filtered generation; a cancel clears ContinueFlag.
// Stand-in: records its call and prepares nothing.
void PrepareFilters(int16_t flag);

// The statistics window as an output level, which the statistics-window work finishes: opening it
// (its output level and title box), building it for the pages, closing its level (CommandId kept).
// Stand-ins: record their call; CloseStatisticsLevel clears StatisticsWindowOpen.
void OpenStatisticsWindow();
void BuildStatisticsWindow();
void CloseStatisticsLevel();
// The number statistics pages 1..StatisticsPageCount in the statistics window or on the printer.
// Stand-in: records its call and shows nothing.
void ShowNumberStatisticsPages();

}  // namespace numaris::statistics
