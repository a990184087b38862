/*
 * Builds a syndicate directly as records in an installation's files, and helps journeys enter a
 * ticket number and read a member back. Member records are made in memory first, then written
 * behind a header into the ticket's own folder, while the ticket's entry in the shared name file
 * is patched in place. The install has to be run once beforehand, since the name file must already
 * hold at least two records. Reading back relies on the same layout as writing: record 0 is the
 * header, and members follow in list order.
 */
#include "journeys/ui/syndicate_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QWidget>
#include <cstring>

#include "runtime/code_page.h"
#include "runtime/record_file.h"

namespace numaris::journey {

tickets::MemberRecord syndicateMember(const char* name, const char* bankCode, const char* account) {
    tickets::MemberRecord m;
    // Zeroing the whole record first gives every field not set below a known value in the file.
    std::memset(&m, 0, sizeof m);
    m.Marker = tickets::kValidMarker;
    rt::putFixed(m.Name, QString::fromUtf8(name));
    rt::putFixed(m.Street, QStringLiteral("Weg 1"));
    rt::putFixed(m.PostCode, QStringLiteral("50667"));
    rt::putFixed(m.Town, QStringLiteral("Köln"));
    rt::putFixed(m.Bank, QStringLiteral("Volksbank"));
    rt::putFixed(m.Account, QString::fromUtf8(account));
    rt::putFixed(m.Land, QStringLiteral("D-"));
    rt::putFixed(m.BankCode, QString::fromUtf8(bankCode));
    m.ConvertedMarker = tickets::kValidMarker;
    m.SharesMarker = tickets::kValidMarker;
    m.Shares = 1;
    m.UnlimitedMarker = tickets::kValidMarker;
    m.Lotteries[0] = 1;
    m.Takes[tickets::matrixIndex(1, 1)] = 1;
    return m;
}

void makeSyndicate(Install& install, const QList<tickets::MemberRecord>& members, bool senderBank) {
    QFile names(install.path(QStringLiteral("LOSNAMEN.DAT")));
    ASSERT_TRUE(names.open(QIODevice::ReadWrite));
    QByteArray all = names.readAll();
    ASSERT_GE(all.size(), 2 * tickets::kTicketNameRecordLength);
    // Record 0 is skipped: ticket 1 starts one record length into the file. Its old content is the
    // base, so fields not set here survive.
    auto ticket = rt::recordFromBytes<tickets::TicketNameRecord>(
        all.mid(tickets::kTicketNameRecordLength, tickets::kTicketNameRecordLength));
    ticket.Marker = tickets::kValidMarker;
    rt::putFixed(ticket.Name, QStringLiteral("TG Köln"));
    if (senderBank) {
        rt::putFixed(ticket.Bank, QStringLiteral("Sparkasse KölnBonn"));
        rt::putFixed(ticket.Account, QStringLiteral("1234567"));
        rt::putFixed(ticket.BankCode, QStringLiteral("37050198"));
    }
    rt::putFixed(ticket.Town, QStringLiteral("Köln"));
    ticket.SyndicateMarker = tickets::kValidMarker;
    names.seek(tickets::kTicketNameRecordLength);
    names.write(rt::recordToBytes(ticket));
    names.close();

    tickets::SyndicateHeader h;
    std::memset(&h, 0, sizeof h);
    h.Marker = tickets::kValidMarker;
    h.SharesMarker = tickets::kValidMarker;
    h.TotalShares = 10;
    h.SharePriceMarker = tickets::kValidMarker;
    h.SharePriceCents[0] = 125;
    // The count has to match the records written below. The total of 10 shares does not follow
    // from it: two members with one share each hold 2 of 10.
    h.MemberCount = static_cast<int32_t>(members.size());
    h.ChargePeriodWeeks = 13;
    h.ChargeLeadWeeks = 2;
    h.PayoutFromHits = 3;
    QDir().mkpath(install.path(QStringLiteral("00001")));
    QFile f(install.path(QStringLiteral("00001/LOSNAMEN.DAT")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(rt::recordToBytes(h));
    for (const tickets::MemberRecord& m : members) f.write(rt::recordToBytes(m));
}

void answerTicketNumber(const QString& number, const char* shotName) {
    // The handler runs after this function has returned, so number and pointer are captured by
    // value; the picture name must still exist by then, as a string literal does.
    onModal(QString(), [number, shotName](QWidget& w) {
        auto* field = w.findChild<QLineEdit*>(QStringLiteral("ScheinFeld"));
        ASSERT_NE(field, nullptr);
        field->selectAll();
        typeText(field, number);
        if (shotName) shot(w.grab().toImage(), shotName);
        click(w, QStringLiteral("Ok"));
    });
}

tickets::MemberRecord storedMember(const Install& install, int m) {
    const QByteArray members = install.read(QStringLiteral("00001/LOSNAMEN.DAT"));
    return rt::recordFromBytes<tickets::MemberRecord>(
        members.mid(tickets::kMemberRecordLength * m, tickets::kMemberRecordLength));
}

}  // namespace numaris::journey
