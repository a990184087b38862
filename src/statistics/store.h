#pragma once
// The statistics store: frequency and gap of every number, of the ten Superzahl digits and the sum
// extremes of one draw, counted without (record 1) and with the Zusatzzahl (record 2) at the front of
// the week file (file 1). The per-number tables are core::state().NumberFrequency / NumberGap and
// the rank orders core::state().FrequencyRankOrder / GapRankOrder, all 1-based by number.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "statistics/statistics_record.h"

namespace numaris::statistics {

inline constexpr int16_t kStatisticsOutdated = 12345;
inline constexpr int16_t kStatisticsValid = 12121;

struct ServiceState {
    StatisticsRecord ParStatistics{};  // the record read last
    bool WithZusatzzahl = false;
    int16_t StatisticsRecordNo = 1;
    int32_t MaxFrequency = 0, MaxGap = 0;  // 0 = no statistics
    // Record 1's values while both records are rebuilt together.
    std::vector<int32_t> PlainFrequency, PlainGap;
    std::array<int16_t, 10> SuperzahlFrequency{}, SuperzahlGap{};  // by digit 0..9
    bool SuperzahlStatisticsValid = false;
    // By record number 1..2.
    std::array<int16_t, 3> MaxSumByRecord{}, MinSumByRecord{};
    std::array<QString, 3> MaxSumWeekText, MinSumWeekText;
    bool StatisticsOutdated = false;
    QString StatisticsStartWeekText, StatisticsStartYearText, StatisticsEndWeekText, StatisticsEndYearText;
    int16_t StatisticsStartWeek = 0, RangeStartYear = 0, StatisticsEndWeek = 0, RangeEndYear = 0;
    std::vector<int32_t> FrequencySortKeys, GapSortKeys;  // 1-based, falling after the sort
    int16_t BestSuperzahl1 = 0, BestSuperzahl2 = 0;
    int32_t AnalysisDrawCount = 0;
    int32_t AverageFrequency = 0, AverageGap = 0;
    // The Zusatzzahl flag of the last SelectStatisticsRecord; none after GetAnalysisRange.
    std::optional<bool> SelectedZusatzzahl;
};
ServiceState& serviceState();
void resetServiceState();

// Reads record 1 (2 WithZusatzzahl) into ParStatistics and the tables; a record whose MaxFrequency
// or MaxGap lies outside 1..7999 loads as no statistics. Record 1 also gives the sum range
// (SumRangeValid; a stored extreme of 0 clears SumMarker on disk).
void LoadDrawStatistics();
// With setEnd the texts become the end of the range in ParStatistics (the caller writes it); then
// the range texts and numbers from ParStatistics (years read in their record form).
void GetStatisticsRange(const QString& weekText, const QString& yearText, int16_t setEnd);
// The draw week after StatisticsEndWeek / RangeEndYear.
void GetNextDrawWeek(int16_t& week, int16_t& year);
// DrawSize and StatisticsRecordNo for the flag; "Mit" or "Ohne". In Polen the flag comes back
// cleared and nothing else changes. A flag other than the last one sets RecalcNeeded.
void SelectStatisticsRecord(bool& withZusatzzahl, QString& word);
// The rank orders by falling frequency and gap (keys in FrequencySortKeys / GapSortKeys).
void SortNumbersByStatistics();
// After such a sort: every run of equal keys of order[first..last] in ascending number order.
void OrderTiesByNumber(std::span<const int32_t> keys, std::span<int16_t> order, int32_t first, int32_t last);
void OrderTiesByNumber(std::span<const int16_t> keys, std::span<int16_t> order, int32_t first, int32_t last);
// Totals over 1..HighestNumber, the two tables copied, averages to the nearest whole number. With the
// Zusatzzahl in a one-draw "49" game the frequency total gains min(36, weeks of the run range).
void ComputeStatisticsAverages(int32_t& totalFrequency, int32_t& totalGap, int32_t& averageFrequency,
                               int32_t& averageGap, std::vector<int32_t>& gapCopy,
                               std::vector<int32_t>& frequencyCopy);
// LoadDrawStatistics, then the averages into the sort keys; AverageGap and AverageFrequency.
void GetStatisticsAverages(int32_t& averageFrequency);
// BestSuperzahl1 / BestSuperzahl2 by falling gap + average - frequency.
void RankSuperzahlDigits();
// Counts the week's draws (draw 2, then 1) into the tables, the sum extremes of `record` and, for
// record 1, the Superzahl. fromHistory takes them from CurrentHisRecord, else from the week record.
void ApplyWeekToStatistics(int16_t record, bool showHeads, bool fromHistory, std::vector<int32_t>& frequency,
                           std::vector<int32_t>& gap);
// The update of both records with the week just entered (DrawChanged, WeekInHistoryRange and
// WeekInDataRange); `gapText` receives the packed gaps.
void AddDrawToStatistics(QString& gapText);
// The tables into ParStatistics; the caller writes the record.
void StoreStatisticsRecord(const QString& gapText);
void SaveStatisticsRecord(int16_t marker);
// The gaps 1..HighestNumber as one character each; a gap above 255 is stored as 255.
QString PackedGapText();
// The analysis range from the statistics range: WeekLowerBound / WeekUpperBound, PeriodFromText /
// PeriodToText and, without askUser, RunFirstIndex / RunLastIndex; askUser shows the period dialog.
void GetAnalysisRange(bool askUser, QString& fromText, QString& startWeekText, QString& startYearText,
                      int16_t& startWeek, int16_t& startYear);
// Draw weeks from one "ww/yy" text to another, both included; with the draw history open, only the
// weeks of the history that hold a draw (a real history has weeks without one).
void CountRangeWeeks(const QString& fromText, const QString& toText, int32_t& count);
// The weeks from index `fromIndex` to `toIndex` that hold a draw in the open draw history.
int32_t CountRangeDraws(int32_t fromIndex, int32_t toIndex);

}  // namespace numaris::statistics
