#pragma once
// Stand-ins for the workers of this subsystem that the main window's commands call, until the
// subsystem is built: each records its call in shell::standInLog() and shows nothing. Where the real
// worker begins its own command frame, the stand-in does so too.
#include <QString>
#include <cstdint>
#include <span>

#include "statistics/arrow_keys.h"
#include "statistics/class_tables.h"
#include "statistics/combination_analysis.h"
#include "statistics/distribution.h"
#include "statistics/distribution_report.h"
#include "statistics/draw_counting.h"
#include "statistics/filter_backtest.h"
#include "statistics/filter_reports.h"
#include "statistics/general_statistics.h"
#include "statistics/menu.h"
#include "statistics/number_analysis.h"
#include "statistics/pages.h"
#include "statistics/preferred_numbers.h"
#include "statistics/rebuild.h"
#include "statistics/statistics_record.h"
#include "statistics/statistics_window.h"
#include "statistics/store.h"
#include "statistics/tip_filters.h"

namespace numaris::statistics {

// result = the sum over row(1..count) (1-based) of each number's place in
// PreferredOrder(1..HighestNumber), 1 = most preferred; a number not found there adds -1. Stand-in
// until the game lists bring it: that sum.
void SumPreferredRanks(std::span<const int16_t> row, int16_t& result, int16_t count);

}  // namespace numaris::statistics
