#pragma once
// What the start-up and the program end use of the ticket store. Stand-ins until the ticket store is
// built: locks are held in memory, a ticket is "current" by its number and folder. The ticket store
// replaces the bodies; callers stay as they are.
#include <QString>
#include <cstdint>
#include <set>

namespace numaris::tickets {

struct ServiceState {
    int32_t CurrentTicketNumber = 0;
    bool RecordValid = false;
    bool TicketInUseByOther = false;
    QString LockOwnerText;
    std::set<int32_t> LockedTickets;  // tickets locked by this user (stand-in for the record marks)
};
ServiceState& serviceState();
void resetServiceState();

// Only with MultiUserLocking: marks the ticket as locked by WindowsOrganization "/" WindowsOwner.
void LockTicket(int32_t ticketNumber);
// Only with MultiUserLocking: frees the ticket's lock unless mode is -1; wasLocked tells whether it was.
void UnlockTicket(int32_t ticketNumber, int16_t& wasLocked, int16_t mode);
// Frees every lock but that of the current ticket; askFlag 0 asks first. StartCount and UserCount = 1.
void FreeLockedTickets(int16_t askFlag);
// Makes the ticket current (creating its folder below the data folder when missing); addressText
// receives the address line when asked for and the record is valid.
void ChangeTicket(int32_t ticketNumber, int16_t showData, int16_t addressLine, QString& addressText,
                  int16_t create);

// Loads the standard games of the current ticket; found = how many, empty = -1 when the file holds
// none. The stand-in finds none.
void CheckStandardGames(int16_t unused, int16_t& found, int16_t& empty);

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

// Loads the number grid VorzugsStandardZahlen and shows it modally (in draw-evaluation mode for the
// week's draw). Stand-in until the standard-game list is built: one showing of the grid.
void ShowStandardGameList();

}  // namespace numaris::tickets
