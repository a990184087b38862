#pragma once
// The member file of a syndicate: LOSNAMEN.DAT in the syndicate ticket's folder (file 15, 600 bytes a
// record), the SyndicateHeader as record 1 and member m as record m + 1.
#include <QString>
#include <cstdint>

#include "tickets/records.h"

namespace numaris::tickets {

void OpenMemberFile();
// The member file of syndicate n, whichever ticket is current (TicketFolder stays as it is).
void OpenSyndicateMemberFile(int32_t n);
void CloseMemberFile();
// HighestTicketNumber = the member count; without members, command 12 and above tells so.
void CheckSyndicateMembers(int16_t command);
void ConvertToSyndicate();
// The ticket chosen in SelectedNumberText becomes a syndicate with its member file, without asking.
void MakeSyndicate();
// Counts the members, updates the header and rebuilds the file without the deleted members.
void CompactMemberFile();
// Books the current draw week into the header and into every member that takes part.
void OpenSyndicateMembers();
void BookSyndicateWeek();
// Books the current week's wins of the current (GameType, GameForm) into the member: the same week
// again replaces its own amount, a later week carries what is unsettled of the one before.
void BookMemberWeekWins(float ratio);

// The win ledger of a member, pair i = matrixIndex(type, form). A record without it is taken as the
// charged week says: a last win after it is owed, one up to it settled.
void ensureWinLedger(MemberRecord& r);
// The member's last booked win of pair i (Lotto, Spiel 77 and Super 6), cents.
int64_t lastWinCents(const MemberRecord& r, int i);
// What pair i owes the member and no run has settled yet, cents; below 0 when more was paid.
int64_t owedWinCents(const MemberRecord& r, int i);
// Pair i's wins are settled up to its last booked week.
void settleWins(MemberRecord& r, int i);
void InitSharePriceSlot(int16_t gameForm);
void GetSyndicateGameCounts(int16_t& forms, int16_t& types);
void StoreSharePrices();
void CopySharePrices();
void StoreMemberGames();
void ResetMemberPeriod();
void GetMemberTitle(QString& text);

}  // namespace numaris::tickets
