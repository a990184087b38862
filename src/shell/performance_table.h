#pragma once
// The performance table of the full systems (command 5015): for each system size a page with the
// stake, how many of all combinations of that size win, how much better that is than one tip row,
// and the table of tips per hit class. All counts are closed-form, so every page costs the same.
#include <QString>
#include <cstdint>

#include "runtime/currency.h"

namespace numaris::shell {

// n! as Currency (1 below 2); from 18! on the value does not fit a Currency and saturates.
rt::Currency Factorial(int16_t n);

// TipsPerClass, FullSystemRowCount, NoWinCombinations and RowCountWidth for the current RowWidth;
// winCombinations = the combinations with at least 3 hits.
void GetTipsPerClass(rt::Currency& winCombinations);

// text in "k aus r"; out the stake line centred in a text line of GetCharsPerLine characters.
void BuildSystemStakeLine(QString& text);

// The worker of 5015, inside the command frame.
void ListFullSystemPerformance();

}  // namespace numaris::shell
