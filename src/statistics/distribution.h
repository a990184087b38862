#pragma once
// The distribution analysis: classifies draws (a range of the draw history, or the one row in
// CurrentRow) by the sum, the end-digit sum, the spread over the classes of 5, 8 and 10 numbers, equal
// end digits, runs of consecutive numbers, even, low and low-end-digit numbers, favourites, absentees
// and numbers of the previous draw; over a range it records the gaps of every number in the interval
// table (the INT file of the game); the filter values of FilterRecord are derived from its counts.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "statistics/analysis_state.h"  // kMaxNumber
#include "statistics/filter_settings.h"

namespace numaris::statistics {

inline constexpr int kMaxAnalysed = 7;  // numbers of a draw with the Zusatzzahl

// The gaps of the numbers between their occurrences: 16-bit cells, rows 1..N (numbers), columns
// 1..MaxFrequency + 5, kept column after column as in the file.
struct IntervalTable {
    static constexpr int RangeInfo = 1, GapCount = 2, AverageGap = 3, MinGap = 4, MaxGap = 5, Gaps = 6;
    int32_t Rows = 0, Columns = 0;
    std::vector<int16_t> Cells;

    void recreate(int32_t rows, int32_t columns);
    // Cell (row, column), 1-based; 0 outside the table.
    int16_t value(int32_t row, int32_t column) const;
    // Writable cell; outside the table a scratch cell that nothing reads.
    int16_t& at(int32_t row, int32_t column);
    int64_t byteCount() const { return static_cast<int64_t>(Cells.size()) * 2; }
};

struct DistributionState {
    // Counts of the last analysis, by class (index 0 unused where the classes start at 1).
    std::array<int16_t, 7> SumClassCounts{};          // 1..6
    std::array<int16_t, 8> EndDigitSumClassCounts{};  // 1..7
    std::array<int16_t, 11> DistinctFiveCounts{};     // 1..10
    std::array<int16_t, 7> DistinctEightCounts{};     // 1..6
    std::array<int16_t, 6> DistinctTenCounts{};       // 1..5
    std::array<int16_t, 11> FiveClassCounts{};        // 1..ceil(N / 5)
    std::array<int16_t, 7> EightClassCounts{};        // 1..GameFormNumbers
    std::array<int16_t, 6> TenClassCounts{};          // 1..ceil(N / 10)
    std::array<int16_t, 11> EqualEndDigitCounts{};    // 1..10
    std::array<int16_t, 9> MehrlingCounts{};          // 1..8
    // 0..n
    std::array<int16_t, kMaxAnalysed + 1> EvenCounts{}, LowCounts{}, LowEndDigitCounts{}, FavouriteCounts{},
        AbsenteeCounts{}, PreviousDrawHitCounts{};
    // f x (n + 1) + g: low count f by even count g, and by low-end-digit count.
    std::array<int16_t, (kMaxAnalysed + 1) * (kMaxAnalysed + 1)> LowEvenCounts{}, LowLowEndCounts{};
    int16_t LowEvenMiddleDraws = 0, LowLowEndMiddleDraws = 0;

    // Per number 1..N: draws counted and draws since its last occurrence.
    std::array<int16_t, kMaxNumber + 1> RunningFrequency{}, RunningGap{};
    // Draws of the last range analysed (weeks without a draw are not counted).
    int16_t DrawsAnalysed = 0;
    int16_t LowNumberLimit = 24, EightClassWidth = 8;
    IntervalTable Intervals;
    // A distribution analysis saved its values in this run of the program.
    bool DistributionAnalysisDone = false;
};
DistributionState& distributionState();
void resetDistributionState();

// first = 0: the row in CurrentRow once (row mode); first >= 1: draws first..last of the history
// (range mode). full adds the progress display, the favourites and absentees and the interval table
// (which then goes into the INT file). A break clears ContinueFlag.
void AnalyseHistoricDraws(int32_t first, int32_t last, bool full);
// CurrentRow(1..DrawnNumberCount) from DrawHistoryString at character `position` (1-based); zeros
// past its end.
void ReadHistoryDraw(int32_t position);
// GameFormNumbers over the numbers of the row being judged (NumbersPerGame while a selection-number
// file is edited, else RowWidth): 1 for a normal game.
double RowScaleFactor();
// The filter values from the counts of the last analysis (which the ranking reorders).
void DeriveFilterValues(FilterRecord& record);
// Reads (read -1) or writes the interval table from or to the INT file of the game. An empty file is
// deleted when read and the table stays as it was.
void OpenIntervalFile(int16_t read);
// Copies `byteCount` bytes between the file's content and the table's cells (read: from `bytes` into
// the table, the rest zero; write: from the table into `bytes`).
void TransferIntervalTable(QByteArray& bytes, IntervalTable& table, int64_t byteCount, bool read);
QString IntervalFileName();
// Has a missing or outdated analysis computed without a listing: with distribution the distribution
// analysis (writes the filter file), otherwise the statistics reconstruction.
void RecomputeFilterBasis(bool distribution = true);

}  // namespace numaris::statistics
