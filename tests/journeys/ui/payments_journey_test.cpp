// A person collects the contributions of a syndicate of three members with bank data: the payment
// menu asks for the syndicate and the protocol, writes the direct-debit file and books the charges.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <cstring>

#include "journeys/ui/driver.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "shell/ui/main_window.h"
#include "tickets/records.h"

using namespace numaris;
using journey::click;
using journey::onModal;

namespace {

tickets::MemberRecord member(const char* name, const char* bankCode, const char* account) {
    tickets::MemberRecord m;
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

// Ticket 1 of the new installation becomes a syndicate with three members.
void makeSyndicate(journey::Install& install) {
    QFile names(install.path(QStringLiteral("LOSNAMEN.DAT")));
    ASSERT_TRUE(names.open(QIODevice::ReadWrite));
    QByteArray all = names.readAll();
    ASSERT_GE(all.size(), 2 * tickets::kTicketNameRecordLength);
    auto ticket = rt::recordFromBytes<tickets::TicketNameRecord>(
        all.mid(tickets::kTicketNameRecordLength, tickets::kTicketNameRecordLength));
    ticket.Marker = tickets::kValidMarker;
    rt::putFixed(ticket.Name, QStringLiteral("TG Köln"));
    rt::putFixed(ticket.Bank, QStringLiteral("Sparkasse KölnBonn"));
    rt::putFixed(ticket.Account, QStringLiteral("1234567"));
    rt::putFixed(ticket.BankCode, QStringLiteral("37050198"));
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
    h.MemberCount = 3;
    h.ChargePeriodWeeks = 13;
    h.ChargeLeadWeeks = 2;
    h.PayoutFromHits = 3;
    QDir().mkpath(install.path(QStringLiteral("00001")));
    QFile f(install.path(QStringLiteral("00001/LOSNAMEN.DAT")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(rt::recordToBytes(h));
    f.write(rt::recordToBytes(member("Anna Albers", "30050110", "987654")));
    f.write(rt::recordToBytes(member("Bernd Bauer", "37040044", "532013000")));
    f.write(rt::recordToBytes(member("Clara Conrad", "37050198", "1111111")));
}

}  // namespace

TEST(Journey, ACollectionRunWritesTheSyndicatesDirectDebitFile) {
    journey::Install install;
    install.run([](shell::ui::MainWindow&) {});
    makeSyndicate(install);
    QString numberDialog, question, kept;
    install.run(
        [&](shell::ui::MainWindow& main) {
            onModal(QString(), [&](QWidget& w) {
                numberDialog = w.windowTitle();
                auto* field = w.findChild<QLineEdit*>(QStringLiteral("ScheinFeld"));
                ASSERT_NE(field, nullptr);
                field->selectAll();
                journey::typeText(field, QStringLiteral("1"));
                journey::shot(w.grab().toImage(), "payments_number_dialog.png");
                click(w, QStringLiteral("Ok"));
            });
            onModal(QStringLiteral("HINWEIS"), [&](QWidget& w) {
                question = journey::shownText(w);
                journey::shot(w.grab().toImage(), "payments_protocol_question.png");
                click(w, QStringLiteral("Nein"));
            });
            // No medium today: the file stays in the data folder under the syndicate's number.
            onModal(QStringLiteral("HINWEIS"), [](QWidget& w) { click(w, QStringLiteral("Abbrechen")); });
            onModal(QStringLiteral("HINWEIS"), [&](QWidget& w) {
                kept = journey::shownText(w);
                click(w, QStringLiteral("Ok"));
            });
            // The command's output window stays beside the main window.
            journey::onAnyWindow([](QWidget& w) {
                return w.windowTitle() == QStringLiteral("Beiträge einziehen (Lastschrift)");
            });
            journey::chooseMenu(main, {QStringLiteral("Tipp-Gemeinschaften"),
                                       QStringLiteral("Zahlungsverkehr für Tipp-Gemeinschaften"),
                                       QStringLiteral("Beiträge einziehen (Lastschrift)")});
            EXPECT_TRUE(journey::waitActs(15000));
        },
        40);
    EXPECT_TRUE(question.contains(QStringLiteral("Protokoll Sammellastschrift vom ")))
        << question.toStdString();
    EXPECT_TRUE(kept.contains(QStringLiteral("DTAUS1.00001"))) << kept.toStdString();
    // The collective debit order of the three members: header, three payments, trailer.
    const QByteArray file = install.read(QStringLiteral("DTAUS1.00001"));
    ASSERT_EQ(file.size(), 128 + 3 * 256 + 128);
    EXPECT_EQ(file.left(7), QByteArray("0128ALK"));
    EXPECT_EQ(file.mid(15 + 8, 8), QByteArray("TG KOELN"));
    EXPECT_EQ(file.right(128).left(5), QByteArray("0128E"));
    EXPECT_EQ(file.right(128).mid(10, 7), QByteArray("0000003"));
    // Each member carries the charge the file collects.
    const QByteArray members = install.read(QStringLiteral("00001/LOSNAMEN.DAT"));
    for (int m = 1; m <= 3; ++m) {
        const auto r = rt::recordFromBytes<tickets::MemberRecord>(
            members.mid(tickets::kMemberRecordLength * m, tickets::kMemberRecordLength));
        EXPECT_EQ(r.ChargeMarker, tickets::kValidMarker) << m;
        EXPECT_EQ(r.ChargeCents, 1600) << m;  // 13 weeks of one share at 1,25
    }
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}
