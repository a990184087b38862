#pragma once
// What the start-up and the commands use of the ticket store that is not built yet: a ticket is
// "current" by its number and folder. The ticket store replaces the bodies; callers stay as they
// are. ServiceState holds what the lock of the current ticket tells its callers.
#include <QString>
#include <cstdint>

namespace numaris::tickets {

struct ServiceState {
    int32_t CurrentTicketNumber = 0;
    bool RecordValid = false;
    bool TicketInUseByOther = false;
    QString LockOwnerText;
};
ServiceState& serviceState();
void resetServiceState();

// Makes the ticket current (creating its folder below the data folder when missing); addressText
// receives the address line when asked for and the record is valid.
void ChangeTicket(int32_t ticketNumber, int16_t showData, int16_t addressLine, QString& addressText,
                  int16_t create);

// Menu-command workers: each records its call in shell::standInLog() and shows nothing.
void SelectTicket(int16_t flag, const QString& ticketNumberText);
void ShowTicketList(const QString& ticketNumberText, int16_t a, int16_t listRequest, int16_t b, int16_t c);
// The country dialog: loads it (it shows itself modally and changes the country) and unloads it.
void ReloadCountryForm();
// The country change run by OK of the country dialog: makes the country current, stores the old
// country's blocks and loads the new one's (ApplyCountry), writes the country into WINPAR.DAT and
// selects the first game form. Until the ticket store is built it touches no ticket record: outside
// the 1..20 range, for the current country and while ticket data are edited it changes nothing.
void ChangeTicketCountry(int country);

}  // namespace numaris::tickets
