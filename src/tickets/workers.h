#pragma once
// Stand-ins for the workers of this subsystem that the main window's commands call, until the
// subsystem is built: each records its call in shell::standInLog() and shows nothing. Where the real
// worker begins its own command frame, the stand-in does so too.
#include <QString>
#include <cstdint>

namespace numaris::tickets {

void SelectTicket(int16_t flag, const QString& ticketNumberText);
void ShowTicketList(const QString& ticketNumberText, int16_t a, int16_t listRequest, int16_t b, int16_t c);
// The country dialog: loads it (it shows itself modally and changes the country) and unloads it.
void ReloadCountryForm();
void CompactMemberFile();
// The country change run by OK of the country dialog: makes the country current, stores the old
// country's blocks and loads the new one's (ApplyCountry), writes the country into WINPAR.DAT and
// selects the first game form. Until the ticket store is built it touches no ticket record: outside
// the 1..20 range, for the current country and while ticket data are edited it changes nothing.
void ChangeTicketCountry(int country);

}  // namespace numaris::tickets
