#pragma once
// Adopting the play form stored with a ticket week before its rows are read.
#include <cstdint>

namespace numaris::systems {

// skipWeek = -1: the caller leaves this week out. forceCheck = -1 checks the week even when its
// system number equals the saved one; it is cleared.
void ChangeTicketSystem(int16_t& skipWeek, int16_t& forceCheck);
// Draw evaluation: a week written for another country keeps the run flags as they are.
void CheckTicketCountry();

}  // namespace numaris::systems
