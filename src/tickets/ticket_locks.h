#pragma once
// Multi-user ticket locks ("/UL"): a copy writes its identity (owner "/" organisation "@" machine
// ":" process) into the lock fields of the ticket record it works on. The lock only informs; each
// read-modify-write of a record's lock is serialised between the copies by a lock file beside
// LOSNAMEN.DAT. A lock of another copy is another user's, also under the same account name; one
// that the same user's copy on this machine left behind when it ended is taken over.
#include <QString>
#include <cstdint>

namespace numaris::tickets {

// WindowsOwner "/" WindowsOrganization, cut so that "@" machine ":" process fits the 43 characters.
QString lockIdentity();
void LockTicket(int32_t n);
// wasLocked = the lock state found; unless checkOnly is -1 the lock is cleared, whoever holds it.
void UnlockTicket(int32_t n, int16_t& wasLocked, int16_t checkOnly);
// LockState of the current record when its LockMarker is 12345, else 0.
int16_t GetTicketLockState();
// checkOnly 0 asks and frees the locks of every other ticket; -1 only counts and checks them.
void FreeLockedTickets(int16_t checkOnly);
void CheckLockCount(int16_t count);

}  // namespace numaris::tickets
