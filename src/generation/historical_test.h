#pragma once
// The test of rows against every past draw of the history (reject a row drawn before, or compute the
// wins the ticket's games would have made), the ticket run's evaluations through the result
// analysis, and the range and win-class operations that the draw evaluations share.
#include <cstdint>

#include "runtime/currency.h"

namespace numaris::generation {

// perGame: the row CurrentRow(1..NumbersPerTip) of CurrentGame is rejected (RowFoundInHistory) when
// it reached CompareThreshold hits in a draw of the range; otherwise all games of TicketRows.
// wantWins: the classes and amounts are booked and the overview shown. noClasses: no class counting.
// estimated: -1 when a payout used was an estimate. Runs on the draw masks of the loaded cache.
void TestRowsHistorically(bool perGame, bool wantWins, bool noClasses, int16_t& estimated);

// mode -1: the hypothetical wins of the ticket's games in the historical draws (command 4022);
// mode 0: the listing of the ticket's generated games (command 4011). Both through the result
// analysis; what they change of the run's state comes back afterwards.
void RunHistoricalWinCheck(int16_t mode);

// The draw numbers of RunFirstIndex and RunLastIndex (two-draw games 2d - 1 and 2d), the rules of the
// first draw's week in force (current week, SetRulesForDrawWeek, SetWinClassCount,
// GetWinClassRange, ApplyMinimumStake on GamePrice).
void SetAnalysisRange(int32_t& firstDraw, int32_t& lastDraw, int16_t& classLast, int16_t& payoutBase,
                      int16_t& classTop, int16_t& oldRules, int16_t& ruleFlag);
// The week of history draw `drawIndex` (1 = the history's first draw; two a week for two-draw games)
// becomes the current week: CurrentWeekNumber, CurrentWeekYear, CurrentWeekText and their digits.
void SetWeekFromIndex(int32_t drawIndex);
// The win-class values of the current rules: classLast = WinClassCount - 1, payoutBase =
// PayoutClassCount + 1, classTop = PayoutClassCount + MinWinningHits, oldRules = -1 outside the
// Superzahl era; SuperzahlActive follows the era. Outside the filter back-test the ticket's rows and
// the class rules are prepared again.
void GetWinClassRange(int16_t& classLast, int16_t& payoutBase, int16_t& classTop, int16_t& oldRules,
                      int16_t& ruleFlag);
// PayoutClassCount of the current game and rule era: 9 for the Glücksspirale; NumbersPerGame - 2
// for Polen, Euro-Lotto and the Swiss selection game of the newer era; otherwise in the newer era 6
// for the selection game and 7 for Lotto, 5 before it.
void SetWinClassCount();
// The stake eras of the history: the draw number of the win-class change (week 49 of 1991; two-draw
// games 2 x the draw of week 49 of 1995 - 1), of the stake change (week 27 of 1981; two-draw games
// derived from the class change) and the row stake after it (1.00; 0.625); all 0 outside the German
// states and for the Auswahlwette.
void GetStakeEras(int32_t& eraStart, int32_t& priceChange, rt::Currency& priceAfter);
// The slip fee of one week, halved for two-draw games.
void GetWeeklySlipFee(rt::Currency& fee);

}  // namespace numaris::generation
