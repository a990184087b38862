// The payment commands' run over the syndicates: the bank files of a debit run over two syndicates,
// the protocol question, the ticket current again at the end, the payment receipt without open
// charges and the open totals.
#include "syndicate/collection_run.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cstring>

#include "core/state.h"
#include "dtaus_reader.h"
#include "platform/platform.h"
#include "platform/setting_keys.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "shell/command_map.h"
#include "shell/print_job.h"
#include "shell/state.h"
#include "syndicate/dtaus_file.h"
#include "syndicate/member_charge.h"
#include "syndicate/member_period.h"
#include "syndicate/member_statement.h"
#include "syndicate/state.h"
#include "syndicate_fixture.h"
#include "tickets/member_file.h"
#include "tickets/state.h"
#include "tickets/ticket_number_form.h"
#include "tickets/ticket_records.h"

using namespace numaris;
using platform::Prompt;
using platform::PromptKind;
using platform::Reply;
using tickets::MemberRecord;

namespace {

// A file that cannot be opened reads as empty, so a caller has to notice a missing file by its
// contents.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Everything but the two markers and the name is zero, which makes this the ordinary ticket beside
// the syndicates in the tests below.
tickets::TicketNameRecord plainTicket(const QString& name) {
    tickets::TicketNameRecord r;
    std::memset(&r, 0, sizeof r);
    r.Marker = tickets::kValidMarker;
    rt::putFixed(r.Name, name);
    r.ConvertedMarker = tickets::kValidMarker;
    return r;
}

// Fixture for the payment commands: two folders serve as data media, and the helpers queue answers
// to the prompts. A test queues them before RunCollection, in the order in which the run is
// expected to ask, and checks with allConsumed afterwards that each one was used.
class CollectionRun : public test::SyndicateFixture {
  protected:
    CollectionRun() {
        mediumA_ = dataFile(QStringLiteral("MEDIUM_A"));
        mediumB_ = dataFile(QStringLiteral("MEDIUM_B"));
        QDir().mkpath(mediumA_);
        QDir().mkpath(mediumB_);
        // Medium A alone is stored as a setting; medium B comes into play through the folder
        // answered in expectCopy.
        tp.settings().setValue(platform::keys::MediaA, mediumA_);
    }

    // Syndicates 5 (two members with bank data) and 6 (one), ticket 7 an ordinary ticket, current.
    void writeTickets() {
        // Syndicate 6 has the same sender data as 5 under another name, so the two bank files can
        // be told apart by their sender.
        tickets::TicketNameRecord bonn = test::senderTicket();
        rt::putFixed(bonn.Name, QStringLiteral("TG Bonn"));
        const MemberRecord a = test::syndicateMember(QStringLiteral("Anna Albers"), 1,
                                                     QStringLiteral("30050110"), QStringLiteral("98-7654"));
        const MemberRecord b = test::syndicateMember(QStringLiteral("Bernd Bauer"), 2,
                                                     QStringLiteral("37040044"), QStringLiteral("532013000"));
        writeSyndicate(5, test::senderTicket(), test::syndicateHeader(2), {a, b});
        // Bernd Bauer is the second member of syndicate 5 and the single one of syndicate 6, where
        // he is read back as member 1.
        writeSyndicate(6, bonn, test::syndicateHeader(1), {b});
        closeSyndicate();
        tickets::TicketNameRecord records[8];
        // Slots 0 to 4 stay zero: tickets 1 to 4 have a record in the file, but no marker and no
        // name.
        std::memset(records, 0, sizeof records);
        records[5] = test::senderTicket();
        records[6] = bonn;
        records[7] = plainTicket(QStringLiteral("Otto Einzel"));
        QFile f(dataFile(QStringLiteral("LOSNAMEN.DAT")));
        // A failed ASSERT leaves just this helper; the test body goes on without the state set
        // below.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const tickets::TicketNameRecord& r : records)
            f.write(rt::recordToBytes(r));  // ticket n: record n + 1
        f.close();
        core::State& c = core::state();
        c.HighestTicketNumber = 7;
        // Five digits and a closing backslash: the form in which the tests compare the folder
        // after a run.
        c.TicketFolder = QStringLiteral("00007\\");
        c.TicketNumberText = QStringLiteral("7");
        // Member mode off and ticket level on, then ticket 7 is loaded: this is the starting point
        // to which a run has to return.
        tickets::state().MemberMode = false;
        c.TicketLevel = true;
        tickets::LoadTicket(7, 0);
    }
    // Queues the answer to the number form. The handler takes the form out of the prompt's
    // context, fills its field and presses OK as a person would. It runs later, inside the run, so
    // it holds its own copy of the number, which may also be "Alle".
    void answerNumber(const QString& number) {
        tp.interaction().expectDialog("ScheinNummer", [number](const Prompt& p) {
            auto* form = std::any_cast<tickets::TicketNumberForm*>(p.context);
            form->setField(number);
            form->ok();
            return Reply{0, {}, true};
        });
    }
    // Queues the two prompts that belong to one finished bank file: first the notice, answered
    // with button 0, then the choice of a folder, answered with the one given. A run over two
    // syndicates needs two calls.
    void expectCopy(const QString& folder) {
        tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                       QStringLiteral("Datenträgeraustauschdatei erzeugt."), 0);
        tp.interaction().expect(PromptKind::Folder, [folder](const Prompt&) {
            return Reply{0, QVariant(folder), true};
        });
    }
    // The port receives code page 850; without the conversion, lines with umlauts would not match.
    QString portText() { return rt::fromCp850(port()); }

    QString mediumA_, mediumB_;
};

}  // namespace

TEST_F(CollectionRun, ADebitRunForAllWritesEachSyndicatesFileAndEndsOnTheTicketItBeganOn) {
    struct Case {
        const char* name;
        int protocolButton;  // 0 Ja, 1 Nein
    };
    // Each pass rebuilds the tickets, because the run before it has marked the members as charged.
    for (const Case& k : {Case{"Nein", 1}, Case{"Ja", 0}}) {
        SCOPED_TRACE(k.name);
        // Output and files of the earlier pass are removed, or the second pass could succeed on
        // what the first one left.
        tp.ports().clear();
        QFile::remove(QDir(mediumA_).filePath(QStringLiteral("DTAUS1")));
        QFile::remove(QDir(mediumB_).filePath(QStringLiteral("DTAUS1")));
        writeTickets();
        // The flag tells RunCollection which payment command is wanted. It is shared state, so it
        // is switched off again right after the run.
        shell::commandMap().CollectContributionsCommand = true;
        answerNumber(QStringLiteral("Alle"));
        tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                       QStringLiteral("Protokoll Sammellastschrift vom 27.12.26 drucken?"),
                                       k.protocolButton);
        // Syndicate 5 goes to medium A and 6 to medium B; in one folder the second DTAUS1 would
        // replace the first.
        expectCopy(mediumA_);
        expectCopy(mediumB_);
        syndicate::RunCollection();
        shell::commandMap().CollectContributionsCommand = false;
        // An answer still pending means that the run never asked for it; the failure text then
        // lists what is left.
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        const test::DtausRead first =
            test::readDtaus(readAll(QDir(mediumA_).filePath(QStringLiteral("DTAUS1"))));
        const test::DtausRead second =
            test::readDtaus(readAll(QDir(mediumB_).filePath(QStringLiteral("DTAUS1"))));
        // The checks below need two files that could be read, so a read error ends the test here
        // and prints its reasons.
        ASSERT_TRUE(first.ok()) << first.errors.join(u'\n').toStdString();
        ASSERT_TRUE(second.ok()) << second.errors.join(u'\n').toStdString();
        EXPECT_EQ(first.senderName, QStringLiteral("TG KOELN"));
        // The ticket is named "TG Bonn"; the bank file carries the name in capitals.
        EXPECT_EQ(second.senderName, QStringLiteral("TG BONN"));
        // One payment for each member with a charge: two in syndicate 5, one in 6.
        EXPECT_EQ(first.payments.size(), 2u);
        EXPECT_EQ(second.payments.size(), 1u);
        // The last member of each syndicate is looked at, which shows that the run came to the end
        // of both lists and stored the charges.
        EXPECT_EQ(storedMember(5, 2).ChargeMarker, tickets::kValidMarker);
        EXPECT_EQ(storedMember(6, 1).ChargeMarker, tickets::kValidMarker);
        const QString text = portText();
        // Four slips for the two syndicates, with the protocol or without it; the protocol's
        // column heading appears only after "Ja".
        EXPECT_EQ(text.count(QStringLiteral("Datenträger-Begleitzettel")), 4);
        EXPECT_EQ(text.contains(QStringLiteral("Name, Bank, Konto, Verwendung")), k.protocolButton == 0);
        // Each syndicate's protocol counts its pages from 1.
        if (k.protocolButton == 0) {
            EXPECT_EQ(text.count(QStringLiteral("Seite 1")), 2) << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("Seite 2")));
        }
        // The run changes ticket, mode and count while it works. Folder, loaded record, both mode
        // flags and the ticket count must all be back at ticket 7.
        EXPECT_EQ(core::state().TicketFolder, QStringLiteral("00007\\"));
        EXPECT_EQ(rt::getFixed(tickets::state().CurrentTicketRecord.Name).trimmed(),
                  QStringLiteral("Otto Einzel"));
        EXPECT_FALSE(tickets::state().MemberMode);
        EXPECT_TRUE(core::state().TicketLevel);
        EXPECT_EQ(core::state().HighestTicketNumber, 7);
        EXPECT_FALSE(syndicate::serviceState().DtausOpen);
    }
}

TEST_F(CollectionRun, AlleReachesEveryTicketWhileTheMemberCountIsLoaded) {
    // The payment menu comes from member work on syndicate 5: HighestTicketNumber holds its two
    // members, the store counts seven tickets.
    writeTickets();
    // The two counts differ on purpose. A loop that ended at the member count of 2 would never
    // come to ticket 6, so the charge marker of syndicate 6 below proves that the run used the 7.
    core::state().WinParRecord.HighestTicketNumber = 7;
    core::state().HighestTicketNumber = 2;
    shell::commandMap().CollectContributionsCommand = true;
    answerNumber(QStringLiteral("Alle"));
    // The text given is just the end of the question; button 1 is "Nein".
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("drucken?"), 1);
    expectCopy(mediumA_);
    expectCopy(mediumB_);
    syndicate::RunCollection();
    shell::commandMap().CollectContributionsCommand = false;
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(storedMember(6, 1).ChargeMarker, tickets::kValidMarker) << "syndicate 6 was billed too";
    // The run needs the ticket count of 7 for its loop, but has to leave the member count as it
    // found it.
    EXPECT_EQ(core::state().HighestTicketNumber, 2);
}

TEST_F(CollectionRun, AMemberListThatFindsNoSyndicateSaysSo) {
    writeTickets();
    shell::commandMap().MemberListCommand = true;
    answerNumber(QStringLiteral("7"));  // the ordinary ticket
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                   QStringLiteral("Keine Tipp-Gemeinschaft mit Mitspielern gefunden!"), 0);
    syndicate::RunCollection();
    shell::commandMap().MemberListCommand = false;
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // A run that found nothing to do leaves -1 here; the tests for runs without charges check the
    // same value.
    EXPECT_EQ(core::state().ContinueFlag, -1);
}

TEST_F(CollectionRun, AbbrechenAtTheProtocolQuestionWritesNothing) {
    writeTickets();
    // Kept to compare the whole member file afterwards: a charge stored before the question was
    // answered would show up as a difference.
    const QByteArray before = memberFileBytes(5);
    shell::commandMap().CollectContributionsCommand = true;
    answerNumber(QStringLiteral("5"));
    // Button 2 is "Abbrechen". No folder prompt is queued after it, because the run has to stop at
    // this point.
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("drucken?"), 2);
    syndicate::RunCollection();
    shell::commandMap().CollectContributionsCommand = false;
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(memberFileBytes(5), before);
    EXPECT_FALSE(QFile::exists(QDir(mediumA_).filePath(QStringLiteral("DTAUS1"))));
    EXPECT_EQ(core::state().TicketFolder, QStringLiteral("00007\\"));
}

TEST_F(CollectionRun, ARunThatBillsNobodySaysSo) {
    struct Case {
        const char* name;
        bool credit;
        const char* number;
        int protocolButton;  // 0 Ja, 1 Nein
        const char* notice;
    };
    // In all three cases the protocol question comes before it is known that nobody is billed, so
    // it needs an answer even here.
    const Case cases[] = {
        {"debit run, one syndicate", false, "5", 0, "Keine fälligen Beiträge gefunden!"},
        {"debit run for all", false, "Alle", 1, "Keine fälligen Beiträge gefunden!"},
        {"credit run without wins", true, "5", 0, "Keine auszuzahlenden Gewinne gefunden!"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        writeTickets();
        // Every member is locked after the period: the debit run charges nobody.
        for (const int n : {5, 6}) {
            openSyndicate(n, test::senderTicket());
            // While a syndicate is open, HighestTicketNumber holds its member count: the loop runs
            // to 2 for syndicate 5 and to 1 for 6.
            for (int m = 1; m <= core::state().HighestTicketNumber; ++m) {
                loadMember(m);
                // The change has to stand between loading and storing, as both work on
                // CurrentMemberRecord. Each member of both syndicates gets the marker; one left
                // out would be charged, and the notice would not come.
                tickets::state().CurrentMemberRecord.StopMarker = tickets::kValidMarker;
                tickets::PutTicketRecord(m);
            }
            closeSyndicate();
        }
        // Opening the syndicates made them current, so ticket 7 is set up again as the place where
        // the run begins.
        tickets::state().MemberMode = false;
        core::state().TicketLevel = true;
        core::state().TicketFolder = QStringLiteral("00007\\");
        tickets::LoadTicket(7, 0);
        // Taken after the markers are stored, so that a difference later can come from the run
        // alone.
        const QByteArray before = memberFileBytes(5);
        (k.credit ? shell::commandMap().PayOutWinsCommand : shell::commandMap().CollectContributionsCommand) =
            true;
        answerNumber(QString::fromLatin1(k.number));
        tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("drucken?"),
                                       k.protocolButton);
        QStringList lines;
        // Accepts whatever message comes and keeps its lines for the checks below, where a wrong
        // wording is reported with its case. The lines are captured by reference and must outlive
        // the run.
        tp.interaction().expect(PromptKind::Message, [&lines](const Prompt& p) {
            lines = p.lines;
            return Reply{0, {}, true};
        });
        syndicate::RunCollection();
        // Clears both flags, whichever of them this case had set.
        shell::commandMap().PayOutWinsCommand = shell::commandMap().CollectContributionsCommand = false;
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        // Stops the test before lines[0] is read from an empty list.
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines[0], QString::fromUtf8(k.notice));
        // A run on a single syndicate adds its title as a second line; for "Alle" the test asks
        // for the notice alone.
        if (QString::fromLatin1(k.number) == QStringLiteral("5")) {
            ASSERT_EQ(lines.size(), 2);
            EXPECT_TRUE(lines[1].contains(QStringLiteral("Tipp-Gemeinschaft"))) << lines[1].toStdString();
        }
        EXPECT_EQ(memberFileBytes(5), before);
        // Neither the file the run itself writes nor a copy on the medium may be there.
        EXPECT_FALSE(QFile::exists(syndicate::dtausPath()));
        EXPECT_FALSE(QFile::exists(QDir(mediumA_).filePath(QStringLiteral("DTAUS1"))));
        EXPECT_EQ(core::state().ContinueFlag, -1);
        EXPECT_EQ(core::state().TicketFolder, QStringLiteral("00007\\"));
        // Nothing may be printed, even in the cases that answered "Ja" to the protocol.
        EXPECT_TRUE(port().isEmpty()) << portText().toStdString();
        tp.ports().clear();
    }
}

TEST_F(CollectionRun, APaymentReceiptWithoutOpenChargesSaysSoWithTheSyndicatesTitle) {
    writeTickets();
    const QByteArray before = memberFileBytes(5);
    shell::commandMap().BookPaymentsCommand = true;
    // This command brings up the number form twice: the first answer picks syndicate 5, the second
    // is "Alle". Both have to be queued, in this order.
    answerNumber(QStringLiteral("5"));
    answerNumber(QStringLiteral("Alle"));
    QStringList lines;
    tp.interaction().expect(PromptKind::Message, [&lines](const Prompt& p) {
        lines = p.lines;
        return Reply{0, {}, true};
    });
    syndicate::RunCollection();
    shell::commandMap().BookPaymentsCommand = false;
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // At least two lines, as the notice and the title are read by index; further lines are
    // allowed.
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("Keine offenen Zahlungen gefunden!"));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("Tipp-Gemeinschaft"))) << lines[1].toStdString();
    EXPECT_EQ(memberFileBytes(5), before);
    EXPECT_EQ(core::state().TicketFolder, QStringLiteral("00007\\"));
    EXPECT_EQ(core::state().ContinueFlag, -1);
}

TEST_F(CollectionRun, TheOpenTotalNamesOneOrAllSyndicates) {
    // Sends the output to the printer instead of the screen, because the test reads the total back
    // from the port.
    core::state().ScreenOutput = false;
    core::state().ScreenDeviceActive = false;
    core::state().PrinterRequested = true;
    const struct {
        // Amounts are in cents: 1250 prints as 12,50 and 425000 as 4.250,00, with a point for the
        // thousands.
        int64_t cents;
        bool all;
        const char* line;
    } cases[] = {
        {3000, false, " ***** Offener Gesamtbetrag für Tipp-Gemeinschaft: 30,00 DM ***** "},
        {1250, false, " ***** Offener Gesamtbetrag für Tipp-Gemeinschaft: 12,50 DM ***** "},
        {425000, true, " ***** Offener Gesamtbetrag für alle Tipp-Gemeinschaften: 4.250,00 DM ***** "},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.line);
        // The port is emptied for each case, or a line from the case before could satisfy the
        // check.
        tp.ports().clear();
        shell::BeginPrintJob();
        syndicate::ShowOpenTotal(rt::Currency::fromCents(k.cents), k.all);
        // The job is ended before the port is read, so that the complete output is there.
        shell::EndPrintJob(0);
        EXPECT_TRUE(portText().contains(QString::fromUtf8(k.line))) << portText().toStdString();
    }
}

// A charge for weeks 27 to 39, 13 weeks, is cancelled. An unlimited member goes back by the same
// length, to weeks 14 to 26. A member whose time begins in week 27 has no earlier period and goes
// back to zeros, as if never charged. From either state, the next debit run has to arrive at 27 to
// 39 again.
TEST_F(CollectionRun, ACancelledChargeIsBilledAgainByTheNextDebitRun) {
    const struct {
        const char* name;
        uint8_t beginWeek, beginYear;
        uint8_t fromWeek, toWeek;
        uint8_t backFromWeek, backToWeek;  // 0: never charged
    } cases[] = {
        {"a later period goes back by one", 0, 0, 27, 39, 14, 26},
        {"the first period of a limited member", 27, 126, 27, 39, 0, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        MemberRecord m = test::syndicateMember(QStringLiteral("Anna Albers"), 1, QStringLiteral("30050110"),
                                               QStringLiteral("98-7654"));
        if (k.beginWeek != 0) {
            // Turns the member into a limited one whose whole time, weeks 27 to 39, is the charged
            // period.
            m.UnlimitedMarker = 0;
            m.PeriodMarker = tickets::kValidMarker;
            m.BeginWeek = k.beginWeek;
            m.BeginYear = k.beginYear;
            m.EndWeek = k.toWeek;
            m.EndYear = 126;
        }
        // Marker, amount and period together form the stored charge that is about to be cancelled,
        // here 16,25.
        m.ChargeMarker = tickets::kValidMarker;
        m.ChargeCents = 1625;
        m.ChargeFromWeek = k.fromWeek;
        m.ChargeFromYear = 126;
        m.ChargeToWeek = k.toWeek;
        m.ChargeToYear = 126;
        writeSyndicate(5, test::senderTicket(), test::syndicateHeader(1), {m});
        loadMember(1);
        // ResetMemberPeriod takes no member number and works on the current record, so member 1 is
        // loaded first. The flag is on for this one call.
        syndicate::serviceState().CancelChargeCommand = true;
        tickets::ResetMemberPeriod();
        syndicate::serviceState().CancelChargeCommand = false;
        // A reference to the current record, not a copy: it shows the cancelled state here and the
        // new charge after CalcMemberCharge below.
        MemberRecord& r = tickets::state().CurrentMemberRecord;
        EXPECT_EQ(r.ChargeMarker, 0);
        EXPECT_EQ(r.ChargeCents, 0);
        EXPECT_EQ(r.ChargeFromWeek, k.backFromWeek);
        EXPECT_EQ(r.ChargeToWeek, k.backToWeek);
        // The year goes back to 0 together with the week, so a member never charged keeps no
        // half-filled date.
        EXPECT_EQ(r.ChargeFromYear, k.backFromWeek ? 126 : 0);
        // The next debit run charges the cancelled weeks again.
        setWeek(126, 26);
        // The calendar stands at week 26, the last one before the cancelled period, so the new
        // charge must begin with week 27 in both cases.
        debitRun();
        int64_t cents = 0;
        syndicate::CalcMemberCharge(cents, 1);
        EXPECT_EQ(r.ChargeFromWeek, 27);
        EXPECT_EQ(r.ChargeToWeek, 39);
        EXPECT_EQ(r.ChargeFromYear, 126);
        // Just a charge above zero is asked for; the exact amount is not fixed by this test.
        EXPECT_GT(cents, 0);
        shell::commandMap().CollectContributionsCommand = false;
    }
}

TEST_F(CollectionRun, TheListOfOpenPaymentsTotalsEachSyndicateAndTheRun) {
    // Two syndicates of 30,00 (18,00 and 12,00) and 12,50 (a negative charge counts by its amount),
    // printed entry by entry as the member list does.
    const struct {
        int32_t syndicate;
        std::vector<int32_t> charges;
    } syndicates[] = {{5, {1800, 1200}}, {6, {-1250}}};
    syndicate::ServiceState& s = syndicate::serviceState();
    shell::State& sh = shell::state();
    shell::commandMap().OpenPaymentsCommand = true;
    // The run's total is reset once, before both syndicates; a reset inside the loop would leave
    // 12,50 at the end instead of 42,50.
    s.RunOpenTotal = rt::Currency{};
    shell::BeginPrintJob();
    for (const auto& k : syndicates) {
        // The syndicate's total starts again for each one, or the second would print 42,50 in
        // place of 12,50.
        s.SyndicateOpenTotal = rt::Currency{};
        tickets::state().MemberMode = true;
        // Tells the printing how many members there are. When LoopIndex, counted from 1, reaches
        // this number, the syndicate's total follows the entry; the test itself calls
        // ShowOpenTotal for the whole run alone.
        sh.RunLastIndex = static_cast<int32_t>(k.charges.size());
        for (size_t m = 0; m < k.charges.size(); ++m) {
            sh.LoopIndex = static_cast<int32_t>(m + 1);
            // The charge is put straight into the current record, so no member file is needed.
            tickets::state().CurrentMemberRecord.ChargeCents = k.charges[m];
            syndicate::PrintMemberStatement(0, 0, 0, 0, 0, QStringLiteral("Mitspieler %1").arg(m + 1));
        }
    }
    syndicate::ShowOpenTotal(s.RunOpenTotal, true);
    shell::EndPrintJob(0);
    shell::commandMap().OpenPaymentsCommand = false;
    const QString text = portText();
    for (const char* line :
         {"        ***** Offener Betrag: 18,00 DM", "        ***** Offener Betrag: 12,00 DM",
          "        ***** Offener Betrag: 12,50 DM",
          " ***** Offener Gesamtbetrag für Tipp-Gemeinschaft: 30,00 DM ***** ",
          " ***** Offener Gesamtbetrag für Tipp-Gemeinschaft: 12,50 DM ***** ",
          " ***** Offener Gesamtbetrag für alle Tipp-Gemeinschaften: 42,50 DM ***** "})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
    // 18,00 + 12,00 + 12,50 = 42,50. Added with its sign, the charge of -1250 would give 17,50.
    EXPECT_EQ(s.RunOpenTotal, rt::Currency::fromCents(4250));
}

// The period marker is looked at first: without it the text is "Unbekannt!", even for an unlimited
// member. With it, the unlimited marker decides between "Unbegrenzt!" and the weeks. Years 97, 126
// and 127 come out as 97, 26 and 27.
TEST_F(CollectionRun, TheMemberPeriodShowsTheYearsLastTwoDigits) {
    const struct {
        int16_t periodMarker, unlimitedMarker;
        uint8_t beginWeek, beginYear, endWeek, endYear;
        const char* text;
    } cases[] = {
        {tickets::kValidMarker, 0, 10, 97, 22, 97, "Mitspielzeitraum: 10/97 bis 22/97."},
        {tickets::kValidMarker, 0, 10, 126, 22, 126, "Mitspielzeitraum: 10/26 bis 22/26."},
        {tickets::kValidMarker, 0, 1, 126, 5, 127, "Mitspielzeitraum: 1/26 bis 5/27."},
        {tickets::kValidMarker, tickets::kValidMarker, 10, 126, 22, 126, "Mitspielzeitraum: Unbegrenzt!"},
        {0, tickets::kValidMarker, 10, 126, 22, 126, "Mitspielzeitraum: Unbekannt!"},
    };
    for (const auto& k : cases) {
        MemberRecord& m = tickets::state().CurrentMemberRecord;
        // All six fields are set in each case, so nothing carries over from the case before in the
        // shared record.
        m.PeriodMarker = k.periodMarker;
        m.UnlimitedMarker = k.unlimitedMarker;
        m.BeginWeek = k.beginWeek;
        m.BeginYear = k.beginYear;
        m.EndWeek = k.endWeek;
        m.EndYear = k.endYear;
        QString text;
        syndicate::FormatMemberPeriod(text);
        EXPECT_EQ(text, QString::fromUtf8(k.text));
    }
}
