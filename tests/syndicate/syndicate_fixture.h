#pragma once
// A syndicate in the data folder for the accounting's tests: ticket 5 in Nordrhein-Westfalen, its
// member file with the header and the members given, the run state of a debit or credit run, and the
// port list printer of the print tests, so that the protocol and the slips are bytes on LPT1.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "printing/print_fixture.h"
#include "tickets/records.h"

namespace numaris::test {

tickets::SyndicateHeader syndicateHeader(int32_t memberCount);
// A member of `shares` shares taking Normalspiel of Lotto am Samstag, unlimited, never charged.
tickets::MemberRecord syndicateMember(const QString& name, int32_t shares,
                                      const QString& bankCode = QString(), const QString& account = QString(),
                                      const QString& land = QStringLiteral("D-"));

class SyndicateFixture : public PrintFixture {
  protected:
    SyndicateFixture();

    // Writes the member file of syndicate n (its folder "0000n") and makes n the open syndicate,
    // `ticket` its ticket record.
    void writeSyndicate(int32_t n, const tickets::TicketNameRecord& ticket,
                        const tickets::SyndicateHeader& header,
                        const std::vector<tickets::MemberRecord>& members);
    void openSyndicate(int32_t n, const tickets::TicketNameRecord& ticket);
    void closeSyndicate();
    // Member m of the open syndicate into CurrentMemberRecord.
    void loadMember(int32_t m);
    QByteArray memberFileBytes(int32_t n) const;
    tickets::MemberRecord storedMember(int32_t n, int32_t m) const;
    void debitRun(int16_t periodWeeks = 13, int16_t leadWeeks = 2, bool offset = false);
    void creditRun();
    void setWeek(int16_t year, int16_t week);

    QString dataFile(const QString& name) const;
};

// The sender of the fixture's files: "TG Köln", Sparkasse, bank code 37050198, account "123 456-7".
tickets::TicketNameRecord senderTicket();

}  // namespace numaris::test
