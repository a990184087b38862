#pragma once
// What one member of the open syndicate owes or is owed in a debit or credit run: the charge period
// and the fee, the new wins, offsetting, and the two purpose texts of the payment.
#include <cstdint>

namespace numaris::syndicate {

// Works on tickets::state().CurrentMemberRecord (member `memberIndex` of the open member file) and
// the run state. On return `amountCents` holds what is due (0 = nothing), PurposeLine1/2 the texts,
// and the member record in memory carries the booking; the caller writes it once the payment exists
// (memberRecordChanged()). An amount of -1 is one the bank file cannot carry: nothing is booked. A
// cleared ContinueFlag ends the run (share prices missing).
void CalcMemberCharge(int64_t& amountCents, int32_t memberIndex);
// True after CalcMemberCharge when the member's record was changed.
bool memberRecordChanged();

// The weekly price of one share of game type `gameType` (1..4) as the header stores it, in the
// precision the fee is computed from.
double sharePrice(int gameType);

}  // namespace numaris::syndicate
