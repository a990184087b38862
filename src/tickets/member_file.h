#pragma once
// The member file of a syndicate: LOSNAMEN.DAT in the syndicate ticket's folder (file 15, 600 bytes a
// record), the SyndicateHeader as record 1 and member m as record m + 1.
#include <QString>
#include <cstdint>

namespace numaris::tickets {

void OpenMemberFile();
// The member file of syndicate n, whichever ticket is current (TicketFolder stays as it is).
void OpenSyndicateMemberFile(int32_t n);
void CloseMemberFile();
// HighestTicketNumber = the member count; without members, command 12 and above tells so.
void CheckSyndicateMembers(int16_t command);
void ConvertToSyndicate();
// Counts the members, updates the header and rebuilds the file without the deleted members.
void CompactMemberFile();
// Books the current draw week into the header and into every member that takes part.
void OpenSyndicateMembers();
void BookSyndicateWeek();
void BookMemberWeekWins(float ratio);
void InitSharePriceSlot(int16_t gameForm);
void GetSyndicateGameCounts(int16_t& forms, int16_t& types);
void StoreSharePrices();
void CopySharePrices();
void StoreMemberGames();
void ResetMemberPeriod();
void GetMemberTitle(QString& text);

}  // namespace numaris::tickets
