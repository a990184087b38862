#pragma once
// A syndicate written into a new installation's files for the payment and member journeys: ticket 1
// becomes "TG Köln" with the members given.
#include <QList>
#include <QString>

#include "journeys/ui/driver.h"
#include "tickets/records.h"

namespace numaris::journey {

// A member with address and bank data, one share, unlimited, taking part in the normal game of Lotto.
tickets::MemberRecord syndicateMember(const char* name, const char* bankCode = "30050110",
                                      const char* account = "987654");

// Ticket 1 of `install` (run once, so that its files exist) becomes the syndicate with `members`:
// 10 shares at 1,25, a charge period of 13 weeks and 2 weeks of lead. With `senderBank` the ticket
// carries the bank data that a debit run collects to.
void makeSyndicate(Install& install, const QList<tickets::MemberRecord>& members, bool senderBank = false);

// Queues the answer `number` for the next ticket-number dialog: typed into its field, then Ok; with
// `shotName` the dialog is saved as that picture before.
void answerTicketNumber(const QString& number, const char* shotName = nullptr);

// Member `m` (from 1) as the member file holds it now.
tickets::MemberRecord storedMember(const Install& install, int m);

}  // namespace numaris::journey
