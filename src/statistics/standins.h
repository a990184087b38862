#pragma once
// Stand-ins for the workers of this subsystem that the main window's commands call, until the
// subsystem is built: each records its call in shell::standInLog() and shows nothing. Where the real
// worker begins its own command frame, the stand-in does so too.
#include <QString>
#include <cstdint>

#include "statistics/arrow_keys.h"
#include "statistics/statistics_record.h"

namespace numaris::statistics {

// What the ticket store's week file reads and sets of the statistics store.
struct ServiceState {
    StatisticsRecord ParStatistics{};  // the record read last
    bool WithZusatzzahl = false;
    int16_t StatisticsRecordNo = 1;
    int32_t MaxFrequency = 0, MaxGap = 0;  // 0 = no statistics
    bool StatisticsOutdated = false;
    QString StatisticsStartWeekText, StatisticsStartYearText, StatisticsEndWeekText, StatisticsEndYearText;
    int16_t StatisticsStartWeek = 0, RangeStartYear = 0, StatisticsEndWeek = 0, RangeEndYear = 0;
};
ServiceState& serviceState();
void resetServiceState();

// Reads statistics record 1 (2 WithZusatzzahl) of the week file (file 1) into ParStatistics and
// sets MaxFrequency and MaxGap (both 0 unless both lie in 1..7999), the range and
// StatisticsOutdated. Stand-in: the per-number tables are not loaded.
void LoadDrawStatistics();
// The draw week after StatisticsEndWeek / RangeEndYear.
void GetNextDrawWeek(int16_t& week, int16_t& year);
// With setEnd the texts become the end of the range in ParStatistics (the caller writes it); then
// the range texts and numbers from ParStatistics (years read in their record form).
void GetStatisticsRange(const QString& weekText, const QString& yearText, int16_t setEnd);
// Recomputes the statistics after the draws changed. Stand-in: records its call.
void RefreshStatistics();
// Rebuilds both statistics records over the stored range. Stand-in: records its call.
void RebuildStatistics();
// Reads (read -1) or writes the interval table. Stand-in: records its call.
void OpenIntervalFile(int16_t read);
// Reads (read -1) or writes the preferred-number order; fileNumber gets the number used.
// Stand-in: records its call and reads nothing.
void LoadPreferredSequence(int16_t& fileNumber, int16_t read);

// Computes the distribution analysis, which writes the filter-value file. Stand-in: records its call.
void RecomputeFilterBasis();

void RunStatistikMenu(int16_t index, int16_t askGame);
void TestGenerationFilters();

}  // namespace numaris::statistics
