#pragma once
// Payout tables: the fixed class amounts of the extra lotteries with the week's class-1 payout
// (LotteryPayouts), and the Lotto class payouts of one draw (ClassPayouts).
#include <cstdint>
#include <span>

#include "runtime/currency.h"

namespace numaris::draws {

// LotteryPayouts for LotteryKind before a lottery number is evaluated or entered.
void LoadLotteryPayouts(int16_t digits);
// The first extra lottery's table with the week's class-1 payout; digitsInOut ends as 1.
void SetExtraQuotas(int16_t& digitsInOut, bool& valid, int16_t digits);
void SetSpiel77DefaultPayouts(int16_t digits);
void SetSuper6DefaultPayouts();
// Classes digits - 1 down to 1 get start, 10 x start, 100 x start, ...
void FillDecadePayouts(int64_t start, int16_t digits);
// target(i) = source(i) / 10 for i = 1..count (tenths into currency units).
void CopyPayoutsFromTenths(std::span<const int32_t> source, std::span<rt::Currency> target, int count);
// ClassPayouts of draw 1 (A) or 2 (B) of CurrentDrawWeek; without the draw's marker they and the
// record's payouts of that draw are cleared.
void LoadClassPayouts(int16_t draw, bool& present);

}  // namespace numaris::draws
