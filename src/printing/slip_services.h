#pragma once
// Small services of slip printing that other parts call: the stake text of a slip, the masks of the
// slip counter, whether the address may be printed, and the test print of the printer set-up.
#include <QString>
#include <cstdint>

namespace numaris::printing {

// SlipCostText, the stake text of the ticket for its run length: empty unless flag is set and
// RunLengthWeeks is above 0; then SetExtraGameStakes and OutputTicketCost for RunLengthWeeks weeks,
// leading blanks removed.
void MakeSlipCostText(int16_t flag);
// ProgressTotalText ("#" per digit of TicketCount) and ProgressFormat ("@" per digit).
void SetProgressMask();
// flag in a German state; outside Nordrhein-Westfalen only on paper slips.
bool IsAddressPrintAllowed(bool flag);
// The slip test print: the extra lotteries (asked through Spiel77Print when wanted and one is
// switched on), then one slip.
void PrintSlipEntry(int16_t askExtraLotteries, const QString& title);

}  // namespace numaris::printing
