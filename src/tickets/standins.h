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

// Menu-command workers: each records its call in shell::standInLog() and shows nothing.
void ShowTicketList(const QString& ticketNumberText, int16_t a, int16_t listRequest, int16_t b, int16_t c);
// The ticket and member data dialog PersonalData: its load shows it modally. Stand-in: asks through
// the interaction seam as the dialog "PersonalData" (value: the ticket number); its "Abbrechen"
// (button 1) clears ContinueFlag, any other close keeps the record as it is.
void LoadPersonalData(int32_t ticketNumber);
// The country dialog: loads it (it shows itself modally and changes the country) and unloads it.
void ReloadCountryForm();

// Loads the number grid VorzugsStandardZahlen and shows it modally (in draw-evaluation mode for the
// week's draw). Stand-in until the standard-game list is built: one showing of the grid.
void ShowStandardGameList();

}  // namespace numaris::tickets
