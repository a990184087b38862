#pragma once
// The collection run behind the payment commands: one syndicate or all, each one's member file handed
// to the command's worker (the bank file, the payment receipt or cancellation, the member lists).
#include <cstdint>

#include "runtime/currency.h"

namespace numaris::syndicate {

// Reads the mode from shell::commandMap(). Ends with the ticket current before the command current
// again, member mode off and TicketLevel set.
void RunCollection();
// Payment receipt or cancellation for the members of the open syndicate.
void ShowOpenPayments();
// " ***** Offener Gesamtbetrag für ...: total DM ***** ".
void ShowOpenTotal(rt::Currency total, bool allSyndicates);

}  // namespace numaris::syndicate
