// A person collects the contributions of a syndicate of three members with bank data: the payment
// menu asks for the syndicate and the protocol, writes the direct-debit file and books the charges.
#include <gtest/gtest.h>

#include "journeys/ui/driver.h"
#include "journeys/ui/syndicate_fixture.h"
#include "shell/ui/main_window.h"
#include "tickets/records.h"

using namespace numaris;
using journey::click;
using journey::onModal;

TEST(Journey, ACollectionRunWritesTheSyndicatesDirectDebitFile) {
    journey::Install install;
    install.run([](shell::ui::MainWindow&) {});
    journey::makeSyndicate(install,
                           {journey::syndicateMember("Anna Albers", "30050110", "987654"),
                            journey::syndicateMember("Bernd Bauer", "37040044", "532013000"),
                            journey::syndicateMember("Clara Conrad", "37050198", "1111111")},
                           true);
    QString question, kept;
    install.run(
        [&](shell::ui::MainWindow& main) {
            journey::answerTicketNumber(QStringLiteral("1"), "payments_number_dialog.png");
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
    for (int m = 1; m <= 3; ++m) {
        const tickets::MemberRecord r = journey::storedMember(install, m);
        EXPECT_EQ(r.ChargeMarker, tickets::kValidMarker) << m;
        EXPECT_EQ(r.ChargeCents, 1600) << m;  // 13 weeks of one share at 1,25
    }
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}
