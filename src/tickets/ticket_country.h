#pragma once
// The active country and the country of a ticket: the change of the active country that the
// country dialog and a ticket switch cause, or, while a ticket's data are edited, the ticket's own
// country; and the reset of the game selection.
#include <cstdint>

namespace numaris::tickets {

// -1 when a change from `oldCountry` to the current CountryNumber changes the lottery, not only the
// German state (the flags of the new country are set, the game parameters still the old ones).
bool LotteryChanged(int oldCountry, bool alpine);
void ChangeTicketCountry(int newCountry);
void ResetGameSelection();
// The country stored in the current ticket record, 0 when it carries none.
int EditedTicketCountry();

}  // namespace numaris::tickets
