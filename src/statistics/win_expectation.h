#pragma once
// The win expectation of a draw: what one row would have won on average, related to the stake of a
// row, in six classes; the profile of every number over the classes and its tie to the low, middle
// and high group; the range pass over the draw and payout caches that the filter back-test runs once
// per tested week. State in analysisState() (statistics/analysis_state.h).
#include <cstdint>

#include "runtime/currency.h"

namespace numaris::statistics {

// Defaults of a run: thresholds 45/35, the class bounds, the row counts, the week bounds of both
// histories and the stake of the first payout record.
void InitWinExpectation();
// Clears the counters of a run of `classes` classes; withExpectation also the expectation results.
void ResetAnalysisCounters(int16_t classes, int16_t withExpectation);
// ClassCombinations for the rules of the current week, when they switched or ControlsUpdating is set.
void UpdateClassCombinations();
// ClassCombinations 4..lastClass; otherCount = HighestNumber - NumbersPerGame.
void CalcClassCombinations(int16_t lastClass, int16_t otherCount);
// The row stake of the rule era of the current week.
void GetEraRowStake(rt::Currency& stake);
// The row stake of the era of (year, week) under the given rules; GetEraRowStake for the current week.
rt::Currency eraRowStakeOf(int32_t year, int32_t week, bool superzahlEra);
// One draw in CurrentRow(1..DrawSize) with its payouts in LotteryPayouts: value, class, counts.
void EvaluateDrawExpectation(int16_t trackTop, int16_t drawNo);
// ClassWeight, NumberClassPercent, GroupShare and the ties after the last draw of a run.
void CalcNumberTies();
// The numbers tied to groups fromGroup..3 into TicketRows (group 3 column 1, 2 column 2, 1 column 3),
// ascending; count = the longest list.
void ListTiedNumbers(int16_t& count, int16_t fromGroup);
// The start of a range pass: counters, rules of the first week, class combinations.
void StartExpectationRange();
// The range pass RunFirstIndex..RunLastIndex over DrawHistoryString and PayoutHistory; sets
// NumberPool (-1 = a number of the high group).
void CalcWinExpectationRange(int16_t init);

}  // namespace numaris::statistics
