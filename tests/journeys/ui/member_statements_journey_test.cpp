// A person books the payment of one member of a syndicate and cancels the charge of another through
// the payment dialog's change button, and the member list shows each member's statement.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

#include "journeys/ui/driver.h"
#include "journeys/ui/syndicate_fixture.h"
#include "shell/ui/main_window.h"
#include "tickets/records.h"

using namespace numaris;
using journey::click;
using journey::onModal;

namespace {

// A limited member (period 1/97 to 9/97, 3 shares) with an open charge of 48,00 for 10/97 to 22/97.
tickets::MemberRecord chargedMember(const char* name) {
    // The charged period follows the paid one without a gap, 9/97 and then 10/97, and is 13 weeks
    // long. The expected results of both payment commands are worked out from these numbers.
    tickets::MemberRecord m = journey::syndicateMember(name);
    m.BankMarker = tickets::kValidMarker;
    m.Shares = 3;
    // Zero makes the membership a limited one, so the begin and end weeks below count.
    m.UnlimitedMarker = 0;
    m.PeriodMarker = tickets::kValidMarker;
    m.BeginWeek = 1;
    m.BeginYear = 97;
    m.EndWeek = 9;
    m.EndYear = 97;
    m.ChargeMarker = tickets::kValidMarker;
    // Amounts are whole cents: 4800 appears as 48,00 DM in the member list.
    m.ChargeCents = 4800;
    m.ChargeFromWeek = 10;
    m.ChargeFromYear = 97;
    m.ChargeToWeek = 22;
    m.ChargeToYear = 97;
    return m;
}

// Ticket 1 of the new installation becomes a syndicate with two charged members.
void makeSyndicate(journey::Install& install) {
    // Apart from their names both members get the same values, so the two payment commands start
    // from equal records and differ only in what they do to them.
    journey::makeSyndicate(install, {chargedMember("Anna Albers"), chargedMember("Bernd Bauer")});
}

// A click on the box of the check box `caption` (its middle may lie beyond its text).
void tick(QWidget& w, const QString& caption) {
    // The ASSERT ends only this function; the calling handler goes on and can still close its
    // dialog.
    QAbstractButton* box = journey::button(w, caption);
    ASSERT_NE(box, nullptr) << caption.toStdString();
    // Eight pixels in from the left edge at half height, so the click does not depend on how wide
    // the box's widget is stretched.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
}

}  // namespace

// Each command works on its own member in its own run of the program. The records are read back
// from the installation afterwards, so the test sees what was stored and not what a dialog showed.
TEST(Journey, APaymentIsBookedAndAChargeCancelledThroughThePaymentDialog) {
    journey::Install install;
    // A run with nothing to do comes first, so that the program has set up its installation before
    // ticket 1 is turned into a syndicate.
    install.run([](shell::ui::MainWindow&) {});
    makeSyndicate(install);
    // The menu item, the member it is used on, the button that carries it out in the dialog, and
    // the name of the picture.
    const struct {
        const char* item;
        int member;
        const char* button;
        const char* shotName;
    } commands[] = {
        {"Zahlungseingänge verbuchen", 1, "Zahlungseing.", "payment_receipt_dialog.png"},
        {"Belastung stornieren", 2, "Stornieren", "charge_cancellation_dialog.png"},
    };
    for (const auto& k : commands) {
        // Both passes share the expectations below; the trace names the command a failure belongs
        // to.
        SCOPED_TRACE(k.item);
        QString dialog;
        bool rowsLocked = false;
        install.run(
            [&](shell::ui::MainWindow& main) {
                // Two numbers are asked for one after the other, first the ticket and then the
                // member. The same helper answers both, so the order of these lines matters.
                journey::answerTicketNumber(QStringLiteral("1"));
                journey::answerTicketNumber(QString::number(k.member));
                onModal(QStringLiteral("für Mitspieler"), [&](QWidget& w) {
                    dialog = w.windowTitle();
                    auto* from = w.findChild<QLineEdit*>(QStringLiteral("WeekFeld(0)"));
                    // Stays false if the field is missing, so a renamed field fails the test just
                    // as an unlocked one does.
                    rowsLocked = from && !from->isEnabled();
                    // Taken before the click, which carries out the command and may close the
                    // dialog.
                    journey::shot(w.grab().toImage(), k.shotName);
                    click(w, QString::fromUtf8(k.button));
                });
                // Windows that are not modal are accepted as they are; false leaves the modal ones
                // to the answers queued above.
                journey::onAnyWindow([](QWidget& w) { return !w.isModal(); });
                journey::chooseMenu(main, {QStringLiteral("Tipp-Gemeinschaften"),
                                           QStringLiteral("Zahlungsverkehr für Tipp-Gemeinschaften"),
                                           QString::fromUtf8(k.item)});
                EXPECT_TRUE(journey::waitActs(15000));
                journey::onAnyWindow(nullptr);
            },
            40);
        EXPECT_TRUE(dialog.contains(QStringLiteral("Mitspieler %1/").arg(k.member))) << dialog.toStdString();
        EXPECT_TRUE(rowsLocked);
    }
    // The receipt made the paid period the member's; the cancellation put the charged period back
    // by one charge period, so that the next debit run bills 10/97 to 22/97 again.
    const tickets::MemberRecord paid = journey::storedMember(install, 1);
    EXPECT_EQ(paid.ChargeMarker, 0);
    EXPECT_EQ(paid.ChargeCents, 0);
    EXPECT_EQ(paid.BeginWeek, 10);
    EXPECT_EQ(paid.BeginYear, 97);
    EXPECT_EQ(paid.EndWeek, 22);
    EXPECT_EQ(paid.EndYear, 97);
    const tickets::MemberRecord cancelled = journey::storedMember(install, 2);
    EXPECT_EQ(cancelled.ChargeMarker, 0);
    EXPECT_EQ(cancelled.ChargeCents, 0);
    // The paid period stays as it was, since nothing was paid.
    EXPECT_EQ(cancelled.BeginWeek, 1);
    EXPECT_EQ(cancelled.EndWeek, 9);
    // Both ends of the charge go back 13 weeks: 22/97 becomes 9/97, and 10/97 passes the turn of
    // the year to 49/96, as 1996 has 52 weeks.
    EXPECT_EQ(cancelled.ChargeFromWeek, 49);
    EXPECT_EQ(cancelled.ChargeFromYear, 96);
    EXPECT_EQ(cancelled.ChargeToWeek, 9);
    EXPECT_EQ(cancelled.ChargeToYear, 97);
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}

TEST(Journey, TheMemberListPrintsEachMembersStatementIntoAPdf) {
    journey::Install install;
    install.run([](shell::ui::MainWindow&) {});
    makeSyndicate(install);
    QString numberDialog;
    install.run([&](shell::ui::MainWindow& main) {
        onModal(QString(), [&](QWidget& w) {
            numberDialog = w.windowTitle();
            auto* field = w.findChild<QLineEdit*>(QStringLiteral("ScheinFeld"));
            ASSERT_NE(field, nullptr);
            // Selected first, so that the typed number replaces a preset one and is not added to
            // it.
            field->selectAll();
            journey::typeText(field, QStringLiteral("1"));
            // The printer only: the list printer of a fresh install is the PDF printer.
            tick(w, QStringLiteral("Ausgabe auf Drucker"));
            tick(w, QStringLiteral("Ausgabe auf Bildschirm"));
            journey::shot(w.grab().toImage(), "member_list_number_dialog.png");
            click(w, QStringLiteral("Ok"));
            // The sort options shown, the second Ok lists.
            if (w.isVisible() && journey::button(w, QStringLiteral("Ok"))) click(w, QStringLiteral("Ok"));
        });
        // Progress or output windows that are not modal need no answer; the number dialog is
        // declined here and goes to the handler above.
        journey::onAnyWindow([](QWidget& w) { return !w.isModal(); });
        journey::chooseMenu(main, {QStringLiteral("Tipp-Gemeinschaften"),
                                   QStringLiteral("Mitspieler Tipp-Gemeinschaft listen")});
        EXPECT_TRUE(journey::waitActs(15000));
        // A pause of 300 ms, as the condition never comes true, before the run ends and the folder
        // is searched.
        journey::waitUntil([] { return false; }, 300);
        journey::onAnyWindow(nullptr);
    });
    const QStringList pdfs = QDir(install.dataFolder()).entryList({QStringLiteral("*.PDF")}, QDir::Files);
    // Exactly one PDF is expected; the assertion also protects the access to pdfs[0] below.
    ASSERT_EQ(pdfs.size(), 1) << QDir(install.dataFolder()).entryList().join(" ").toStdString();
    QProcess text;
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), install.path(pdfs[0]), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(20000)) << "pdftotext (poppler-utils) is needed";
    const QString shown = QString::fromUtf8(text.readAllStandardOutput());
    // The statement repeats the values of chargedMember(): 3 shares, 1/97 to 9/97, 48,00 DM open.
    // Both sides are simplified, because the layout output pads columns with blanks and a long
    // statement may run over several lines; each run of white space then counts as one blank.
    for (const char* line :
         {"Mitspieler-Daten", "Anna Albers", "Bernd Bauer",
          "Bank: Volksbank, BLZ: 30050110, Konto-Nr.: 987654", "Basisparameter:",
          "Anteile: 3. Mitspielzeitraum: 1/97 bis 9/97. Bank-Einzug. Offene Zahlung: 48,00 DM",
          "Teilnahme an: (Preisangaben gelten für 1 Woche!)", "| Normalspiel (3,75 DM)", "Letzte Gewinne:"})
        EXPECT_TRUE(shown.simplified().contains(QString::fromUtf8(line).simplified())) << line << "\n"
                                                                                       << shown.toStdString();
    // Keeps the list for a look by eye, only when the variable names a folder.
    if (const QByteArray to = qgetenv("NUMARIS_SHOTS"); !to.isEmpty())
        QFile::copy(install.path(pdfs[0]), QString::fromLocal8Bit(to) + QStringLiteral("/member_list.pdf"));
    EXPECT_TRUE(journey::unexpectedWindows().isEmpty())
        << journey::unexpectedWindows().join("\n").toStdString();
}
