#pragma once
// Storing what the ticket and member data dialog holds: the rows into the ticket or member record
// with the share checks of a syndicate, the syndicate header after a member, the end of the dialog,
// the limits of the current ticket after another one was edited, and the ticket's own extra-lottery
// choice. The dialog's rows live in tickets::state() (DataFieldTexts 1..10, ChargeOptionTexts, ...).
#include <QString>
#include <cstdint>

namespace numaris::tickets {

// "&Ok" of the data dialog with the texts of the rows shown and of the remarks box: false while the
// dialog stays open (a missing or refused share count, a missing participation period), with
// focusRow the row that takes the focus (-1 none).
bool AcceptPersonalData(const QStringList& rowTexts, const QString& remarks, bool sortByNameChosen,
                        int& focusRow);
// The rows into the current record; a refused share count shows its notice and clears ContinueFlag.
void StoreTicketData();
void StoreSyndicateShares();
// The end of the dialog without the hiding: the member file closes (member m proposes m + 1 after
// "&Ok"), or the current ticket gets its limits back.
void ClosePersonalData();
void RestoreTicketLimits();
// Ticket n becomes the current record for taking over its data (a ticket without its game slots).
void TakeOverTicketRecord(int32_t n);
bool MemberPeriodKnown();
void StoreTicketExtraGames(int16_t spiel77, int16_t super6);
void ApplyTicketPrintFlags();
// The shares typed (at least 1, at most 2^31 - 1).
int32_t shareCountOf(const QString& text);

}  // namespace numaris::tickets
