#pragma once
// The generation filters: the class orders of the last 52 weeks and the interval candidates prepared
// once per ticket, and the tests every generated number and row passes. Rejections are counted per
// filter in filterRejections().
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "statistics/analysis_state.h"  // kMaxNumber

namespace numaris::statistics {

// The classes of a row in the distributions whose values lie in the FilterRecord slot of the same
// index; element 1 (element 2: the second draw of a two-draw week). Slots 2, 4 and 6 stay 0.
struct TipPropertyRecord {
    std::array<std::array<int16_t, 3>, 15> Slots{};
};

struct TipFilterState {
    // Class numbers by rising excess over the average class count; the last is the hottest. Index 0
    // unused; FiveClassTotal etc. entries are used.
    std::array<int16_t, 11> HotFiveOrder{};
    std::array<int16_t, 7> HotEightOrder{};
    std::array<int16_t, 6> HotTenOrder{};
    int16_t FiveClassTotal = 0, EightClassTotal = 0, TenClassTotal = 0;
    TipPropertyRecord PreviousDrawProperties, CurrentRowProperties;
    // Ascending; IntervalCandidateCount entries.
    std::vector<int16_t> IntervalCandidates;
    int16_t IntervalCandidateCount = 0;
    bool IntervalFilterActive = false;
    uint64_t CandidateMask = 0;
    // Prepared for the row tests: favourites and absentees of the loaded statistics, and the
    // classes of every number; RowTablesNumber is the HighestNumber they were made for (0: none).
    uint64_t FavouriteMask = 0, AbsenteeMask = 0;
    std::array<uint8_t, kMaxNumber + 1> FiveClassOf{}, EightClassOf{}, TenClassOf{};
    int16_t RowTablesNumber = 0;
};
TipFilterState& tipFilterState();
void resetTipFilterState();

// Class counts of the game: ceil(N / 5) 5-er classes, GameFormNumbers 8-er classes, ceil(N / 10)
// 10-er classes.
int16_t FiveClassTotal();
int16_t EightClassTotal();
int16_t TenClassTotal();

// The class orders from the last 52 weeks (a break leaves them unchanged).
void PrepareClassFilters();
// Subtracts the average of counts(1..C) and sorts them ascending, moving the class numbers of order
// along. A last class of other width than `width` is scaled to it first; classes beyond
// HighestNumber count 0.
void RankClassDeviations(std::span<int16_t> counts, std::span<int16_t> order, int C, int width);
// The distribution analysis over the `weeks` weeks up to the generation week (in the back-test up to
// the week before it), the counters run over the older draws first.
void AnalyseRecentDraws(int32_t weeks);
// Runs RunningFrequency and RunningGap over draws 1..firstDraw - 1 of the history.
void PreCountDraws(int32_t firstDraw);
// While on (the back-test), PreCountDraws carries its counts forward to a later first draw instead of
// counting from the first draw again; each call forgets what was carried.
void CarryPreCounts(bool on);
void BuildIntervalCandidates();
// allowed -1 when the interval filter lets `number` pass, else 0 (and counter 1 grows).
void IsIntervalCandidate(int16_t number, int16_t& allowed);

// The filter preparation before a filtered generation (-1) or for a distribution analysis (0: the
// counters only).
void PrepareFilters(int16_t flag);
// PreviousDrawNumbers and PreviousDrawProperties of the week before the generation week.
void PreparePreviousDraw();
// The classes of CurrentRow (previous: of the draw(s) in PreviousDrawNumbers) into `record`.
void ComputeTipProperties(TipPropertyRecord& record, bool previous);
// Element i of the used slots of `record` from the count arrays of the last row analysis.
void TakeTipProperties(TipPropertyRecord& record, int i);
// Tests CurrentRow(1..rowLength) against the active filters: rejected -1 when one rejects it.
void CheckTipFilters(int16_t rowLength, int16_t& rejected);
// value among the first CorrectionLevel classes of field(1..4)?
bool MatchTopClasses(int16_t value, const std::array<int16_t, 5>& field);
// How many of the classes hit by the row (bit c of classMask) are among the hottest C \ 2 + 1 of
// order(1..C).
int CountTopHalfMembers(uint32_t classMask, std::span<const int16_t> order, int C);

}  // namespace numaris::statistics
