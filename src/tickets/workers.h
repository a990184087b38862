#pragma once
// Stand-ins for the workers of this subsystem that the main window's commands call, until the
// subsystem is built: each records its call in shell::standInLog() and shows nothing. Where the real
// worker begins its own command frame, the stand-in does so too.
#include <QString>
#include <cstdint>

namespace numaris::tickets {

void SelectTicket(int16_t flag, const QString& ticketNumberText);
void ShowTicketList(const QString& ticketNumberText, int16_t a, int16_t listRequest, int16_t b, int16_t c);
void ReloadCountryForm();
void CompactMemberFile();

}  // namespace numaris::tickets
