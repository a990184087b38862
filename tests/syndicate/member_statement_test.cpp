// The member list with its statements, printed: the accounting block of the syndicate and of each
// member (parameters, participation with the weekly price, share prices, last wins and balance),
// the separator between entries, the member letter, and the wrapping of long lines.
#include "syndicate/member_statement.h"

#include <gtest/gtest.h>

#include <QFile>
#include <cstring>
#include <random>

#include "core/name_tables.h"
#include "core/state.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "shell/command_map.h"
#include "shell/print_job.h"
#include "shell/state.h"
#include "syndicate/collection_run.h"
#include "syndicate/state.h"
#include "syndicate_fixture.h"
#include "tickets/state.h"
#include "tickets/ticket_list_controller.h"
#include "tickets/ticket_number_form.h"
#include "tickets/ticket_records.h"

using namespace numaris;
using platform::Prompt;
using platform::Reply;
using tickets::matrixIndex;
using tickets::MemberRecord;

namespace {

// Prints into a captured printer port and checks the text that arrives there. Tests first write
// the files, then run a list command or a bare print job, and read the port once the job has
// ended.
class MemberStatement : public test::SyndicateFixture {
  protected:
    MemberStatement() { core::SetGameTypeListNames(); }
    ~MemberStatement() override {
        shell::commandMap().MemberListCommand = false;
        core::state().SyndicateCommand = false;
        core::state().PaymentCommand = false;
    }
    // The syndicate's number, the list to the printer, as letters when asked.
    void answerNumber(const QString& number, bool letters = false) {
        tp.interaction().expectDialog("ScheinNummer", [number, letters](const Prompt& p) {
            auto* form = std::any_cast<tickets::TicketNumberForm*>(p.context);
            form->setField(number);
            // The tests read the port, so the list has to be sent to the printer and not to the
            // screen. The letter option is set in both cases, so nothing depends on the form's
            // default.
            form->optionClick(QStringLiteral("ScreenOption"), false);
            form->optionClick(QStringLiteral("PrinterOption"), true);
            form->optionClick(QStringLiteral("BriefOption"), letters);
            form->ok();
            if (!form->hidden) form->ok();  // the sort options shown, the second OK closes
            return Reply{0, {}, true};
        });
    }
    void writeTickets(const tickets::SyndicateHeader& header, const std::vector<MemberRecord>& members) {
        writeSyndicate(5, test::senderTicket(), header, members);
        // The member file is closed again because the list command is to open the syndicate by
        // itself, starting from the ticket file written below.
        closeSyndicate();
        tickets::TicketNameRecord records[6];
        std::memset(records, 0, sizeof records);
        records[5] = test::senderTicket();
        QFile f(dataFile(QStringLiteral("LOSNAMEN.DAT")));
        // A fatal assertion compiles only in a function that returns void, so this helper cannot
        // return a value.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const tickets::TicketNameRecord& r : records) f.write(rt::recordToBytes(r));
        f.close();
        core::State& c = core::state();
        c.HighestTicketNumber = 5;
        c.TicketFolder = QStringLiteral("00005\\");
        tickets::state().MemberMode = false;
        c.TicketLevel = true;
        // Loaded as a ticket, with member mode off, so that the command starts from syndicate 5
        // itself.
        tickets::LoadTicket(5, 0);
    }
    // The member list of syndicate 5, printed.
    QString memberList(bool letters = false) {
        // Drops what earlier print jobs left in the port, so that the counts of lines and texts
        // concern this list alone.
        tp.ports().clear();
        core::state().SyndicateCommand = true;
        shell::commandMap().MemberListCommand = true;
        // As the menu starts the member list.
        core::state().CommandId = 6004;
        core::state().ListRequest = true;
        answerNumber(QStringLiteral("5"), letters);
        syndicate::RunCollection();
        shell::commandMap().MemberListCommand = false;
        core::state().ListRequest = false;
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        // The printer receives code page 850. Converting it back lets umlauts and box characters
        // be compared as Unicode.
        return rt::fromCp850(port());
    }
};

// Anna: 3 shares of Normalspiel and Vollsystem of Lotto am Samstag, period 10/97 to 22/97, debit
// authorised, an open charge of 12,50, wins offset down to a credit of 52,00 and a last win.
MemberRecord anna() {
    MemberRecord m = test::syndicateMember(QStringLiteral("Anna Albers"), 3, QStringLiteral("30050110"),
                                           QStringLiteral("98-7654"));
    // This marker and the debit marker below make her payment line read "Bank-Abbuchung". Clara
    // has a bank code but neither marker and gets "Bank-Einzug"; Bernd, without a bank code, gets
    // "Kein DTA".
    m.BankMarker = tickets::kValidMarker;
    m.UnlimitedMarker = 0;
    m.PeriodMarker = tickets::kValidMarker;
    m.BeginWeek = 10;
    m.BeginYear = 97;
    m.EndWeek = 22;
    m.EndYear = 97;
    // The helper already entered (1, 1), the Normalspiel. The first index picks the kind of game
    // and the second the lottery, so this adds the Vollsystem of the same lottery.
    m.Takes[matrixIndex(2, 1)] = 1;
    m.DebitMarker = tickets::kValidMarker;
    m.ChargeMarker = tickets::kValidMarker;
    m.ChargeCents = 1250;
    // A negative amount is money the member has in credit: -5200 prints as a balance of 52,00.
    m.WinCredit = -5200;
    m.LastWinWeek[matrixIndex(1, 1)] = 12;
    m.LastWinYear[matrixIndex(1, 1)] = 126;
    // The two amounts give one last win, 1000 - (-250) = 1250 cents, printed as 12,50. The open
    // charge is also 12,50 but comes from its own field.
    m.WinsA[matrixIndex(1, 1)] = 1000;
    m.WinsB[matrixIndex(1, 1)] = -250;
    return m;
}

// Bernd: no bank code, unlimited. Clara: bank collection, period 10/26 to 22/26.
MemberRecord bernd() {
    MemberRecord m = test::syndicateMember(QStringLiteral("Bernd Bauer"), 1);
    // Both the period marker and the unlimited marker are set here, and the unlimited one wins:
    // the list shows "Unbegrenzt!" and no weeks.
    m.PeriodMarker = tickets::kValidMarker;
    return m;
}
MemberRecord clara() {
    MemberRecord m = test::syndicateMember(QStringLiteral("Clara Conrad"), 2, QStringLiteral("37050198"),
                                           QStringLiteral("1111111"));
    m.UnlimitedMarker = 0;
    m.PeriodMarker = tickets::kValidMarker;
    m.BeginWeek = 10;
    m.BeginYear = 126;
    m.EndWeek = 22;
    m.EndYear = 126;
    return m;
}

tickets::SyndicateHeader header() {
    tickets::SyndicateHeader h = test::syndicateHeader(3);
    // Replaces the helper's 60 cents, so that a share of Normalspiel and one of Vollsystem cost
    // 1,25 + 2,00 = 3,25 a week.
    h.SharePriceCents[1] = 200;
    // The 100 shares less the 3 + 1 + 2 held by Anna, Bernd and Clara. The value is stored and not
    // worked out, so it stays 94 in tests that write fewer members.
    h.FreeShares = 94;
    return h;
}

// The printed lines without the left margin and trailing blanks.
QStringList linesOf(const QString& text) {
    QStringList lines;
    for (QString line : text.split(QStringLiteral("\r\n"))) {
        // Takes off two blanks at most once. The indent of the text itself remains, so the
        // expected lines below can show it.
        if (line.startsWith(QStringLiteral("  "))) line = line.mid(2);
        while (line.endsWith(u' ')) line.chop(1);
        lines << line;
    }
    return lines;
}

TEST_F(MemberStatement, EachMembersEntryCarriesItsAccountingBlock) {
    writeTickets(header(), {anna(), bernd(), clara()});
    const QStringList lines = linesOf(memberList());
    const QString all = lines.join(u'\n');
    // Anna's block, line by line.
    const qsizetype at = lines.indexOf(QStringLiteral("     Basisparameter:"));
    ASSERT_GE(at, 0) << all.toStdString();
    // Takes exactly nine lines, so an additional or missing line within the block fails the
    // comparison. From here on the name hides the function anna().
    const QStringList anna = lines.mid(at, 9);
    // The weekly price is her 3 shares times 1,25 + 2,00, which is 9,75. Years lose their century:
    // 97 prints as 97 and 126 as 26.
    EXPECT_EQ(anna, (QStringList{
                        "     Basisparameter:",
                        "       Anteile: 3. Mitspielzeitraum: 10/97 bis 22/97. Bank-Abbuchung.",
                        "       Offene Zahlung: 12,50 DM",
                        "     Teilnahme an:  (Preisangaben gelten für 1 Woche!)",
                        "        LOTTO AM SAMSTAG | Normalspiel, Vollsystem (9,75 DM)",
                        "       LOTTO AM MITTWOCH | *** Keine Teilnahme ***",
                        "            AUSWAHLWETTE | *** Keine Teilnahme ***",
                        "     Letzte Gewinne: (Verrechnet mit Teilnahmegebühren, aktueller Kontostand:52,00)",
                        "        LOTTO AM SAMSTAG | Normalspiel: 12/26, DM 12,50",
                    }))
        << all.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("       Bank: Volksbank, BLZ: 30050110, Konto-Nr.: 98-7654")))
        << all.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("       Anteile: 1. Mitspielzeitraum: Unbegrenzt! Kein DTA.")))
        << all.toStdString();
    EXPECT_TRUE(
        lines.contains(QStringLiteral("       Anteile: 2. Mitspielzeitraum: 10/26 bis 22/26. Bank-Einzug.")))
        << all.toStdString();
    // A member without an open charge shows none; the first entry of the page no separator.
    EXPECT_EQ(all.count(QStringLiteral("Offene Zahlung")), 1);
    // The separator is a full printer line of double bars (U+2550). It stands between entries, so
    // three members give 3 - 1 = 2 of them.
    EXPECT_EQ(lines.count(QString(core::state().PrinterLineChars, QChar(0x2550))), 2) << all.toStdString();
    EXPECT_EQ(all.count(QStringLiteral("Lieber Mitspieler")), 0);
}

TEST_F(MemberStatement, WithLetterOutputEachEntryBeginsWithTheMemberLetter) {
    writeTickets(header(), {anna(), bernd()});
    const QStringList lines = linesOf(memberList(true));
    const QString all = lines.join(u'\n');
    // One salutation for each of the two members written, although the header's member count says
    // 3.
    EXPECT_EQ(all.count(QStringLiteral("Lieber Mitspieler, liebe Mitspielerin,")), 2) << all.toStdString();
    // The letter comes before the member's entry line.
    const qsizetype letter = all.indexOf(QStringLiteral("Lieber Mitspieler"));
    // The search text includes the entry number, so the name standing alone elsewhere in the
    // letter would not match.
    const qsizetype entry = all.indexOf(QStringLiteral("1 Anna Albers"));
    ASSERT_GE(letter, 0);
    EXPECT_LT(letter, entry) << all.toStdString();
}

TEST_F(MemberStatement, TheSyndicatesBlockShowsItsParametersAndSharePrices) {
    writeTickets(header(), {anna()});
    openSyndicate(5, test::senderTicket());
    // openSyndicate() leaves the member level active. Without switching back, the block would be
    // asked for a member and not for the syndicate.
    tickets::state().MemberMode = false;
    core::state().TicketLevel = true;
    shell::BeginPrintJob();
    // Narrow enough to force wrapping. The first line is 49 characters long up to "Anzahl", and "
    // Mitspieler:" would bring it to 61, so it moves to the next line.
    shell::state().OutputColumns = 60;
    syndicate::ShowAccountingParameters();
    shell::EndPrintJob(0);
    const QStringList lines = linesOf(rt::fromCp850(port()));
    const QString all = lines.join(u'\n');
    // The parameters break at blanks, but the prices break after a point: two prices end at column
    // 49 and the third would reach 70. The member count 3 comes from the header, though only Anna
    // is on file. The third price is 0,00 because the header helper sets just two.
    for (const char* line :
         {"     Basisparameter:", "       Gesamt-Anteile: 100, Verfügbar: 94, Anzahl",
          "       Mitspieler: 3, Ab 3 Richtigen auszahlen, Gewinne", "       nicht verrechnen",
          "       Belastungszeitraum: 13 Wochen, Belastungsvorlauf: 2", "       Wochen",
          "     Anteilpreise:", "       Normalspiel: DM 1,25. Vollsystem: DM 2,00.",
          "       System VEW: DM 0,00.", "     Letzte Gewinne:", "        LOTTO AM SAMSTAG |  Noch keine!"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << "\n" << all.toStdString();
    // The search is case-sensitive, so "nicht verrechnen" among the parameters does not match.
    // What must be missing is the note about offset wins that a member's block carries.
    EXPECT_FALSE(all.contains(QStringLiteral("Verrechnet")));
}

TEST_F(MemberStatement, TheListOfSyndicatesShowsEachSyndicatesOwnHeader) {
    // Syndicate 5 of 100 shares, syndicate 6 of 40.
    tickets::SyndicateHeader other = header();
    other.TotalShares = 40;
    // Syndicate 6 is written first because writeTickets() closes it, goes on to syndicate 5 and
    // writes a ticket file that ends at record 5.
    writeSyndicate(6, test::senderTicket(), other, {bernd()});
    writeTickets(header(), {anna()});
    {
        // Writes the ticket file anew with seven records, so that number 6 exists too. The block's
        // end destroys the file object, which flushes and closes the file before the list reads
        // it.
        tickets::TicketNameRecord records[7];
        std::memset(records, 0, sizeof records);
        // Both tickets are identical. Only the member files' headers tell the syndicates apart, so
        // a header kept from the first would print 100 twice and 40 not at all.
        records[5] = records[6] = test::senderTicket();
        QFile f(dataFile(QStringLiteral("LOSNAMEN.DAT")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const tickets::TicketNameRecord& r : records) f.write(rt::recordToBytes(r));
    }
    core::State& c = core::state();
    c.HighestTicketNumber = 6;
    tp.ports().clear();
    core::state().SyndicateCommand = true;
    core::state().CommandId = 6004;
    c.ListRequest = true;
    answerNumber(QStringLiteral("Alle"));
    QString number = QStringLiteral("Alle");
    tickets::ShowTicketList(number, 0, -1, 0, 0);
    c.ListRequest = false;
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    const QString all = linesOf(rt::fromCp850(port())).join(u'\n');
    const qsizetype five = all.indexOf(QStringLiteral("Gesamt-Anteile: 100"));
    const qsizetype six = all.indexOf(QStringLiteral("Gesamt-Anteile: 40"));
    EXPECT_GE(five, 0) << all.toStdString();
    EXPECT_GT(six, five) << all.toStdString();
    EXPECT_EQ(all.count(QStringLiteral("     Aktive Tipps:")), 2);
}

TEST_F(MemberStatement, LongTextsWrapAtTheBreakCharacter) {
    const struct {
        const char* name;
        int columns;
        QChar breakChar;
        const char* text;
        // The width includes the indent of 7. At 20 columns "eins zwei" ends at 16 and " drei"
        // would reach 21, so it wraps. At 24 the second point falls exactly on column 24 and still
        // fits. At 12 there is room for 12 - 7 = 5 letters, and at 5 there is none, so the text is
        // not cut.
        QStringList lines;
    } cases[] = {
        {"at blanks",
         20,
         u' ',
         "       eins zwei drei vier fuenf",
         {"       eins zwei", "       drei vier", "       fuenf"}},
        {"at points",
         24,
         u'.',
         "       A: 1,25. B: 2,00. C: 3,00.",
         {"       A: 1,25. B: 2,00.", "       C: 3,00."}},
        {"no break character cuts at the width",
         12,
         u' ',
         "       abcdefghij",
         {"       abcde", "       fghij"}},
        {"a width within the indent prints the text whole",
         5,
         u' ',
         "       eins zwei",
         {"       eins zwei"}},
        {"a short text stays whole", 40, u' ', "       eins zwei", {"       eins zwei"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        tp.ports().clear();
        shell::BeginPrintJob();
        shell::state().OutputColumns = static_cast<int16_t>(k.columns);
        syndicate::ServiceState& s = syndicate::serviceState();
        // Continuation lines get this indent. It equals the blanks at the start of the sample
        // texts, so all expected lines begin alike.
        s.InfoIndent = QString(7, u' ');
        s.SyndicateInfoText = QString::fromUtf8(k.text);
        syndicate::WrapInfoText(k.breakChar);
        shell::EndPrintJob(0);
        QStringList lines = linesOf(rt::fromCp850(port()));
        const qsizetype first = lines.indexOf(k.lines.first());
        ASSERT_GE(first, 0) << lines.join(u'\n').toStdString();
        EXPECT_EQ(lines.mid(first, k.lines.size()), k.lines);
        // If another line follows, it must not carry the indent, or the wrapping would have
        // printed more pieces than expected.
        if (first + k.lines.size() < lines.size()) {
            EXPECT_FALSE(lines[first + k.lines.size()].startsWith(QString(7, u' ')));
        }
    }
}

TEST_F(MemberStatement, MemberFilesOfGarbagePrintWithoutHarmAndStayAsTheyWere) {
    // A fixed seed makes the generator give the same bytes in every run, so a failing round can be
    // repeated.
    std::mt19937 random(65);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        std::vector<MemberRecord> members;
        for (int m = 0; m < 3; ++m) {
            MemberRecord r;
            auto* bytes = reinterpret_cast<unsigned char*>(&r);
            for (size_t i = 0; i < sizeof r; ++i) bytes[i] = static_cast<unsigned char>(random());
            // Most entries exist, so that their garbage is printed. Texts of the old character set
            // and a country code that is none are mended and written back by the member file itself.
            if (m < 2) r.Marker = tickets::kValidMarker;
            r.ConvertedMarker = tickets::kValidMarker;
            rt::putFixed(r.Land, QStringLiteral("D-"));
            members.push_back(r);
        }
        tickets::SyndicateHeader h = header();
        // Odd rounds fill the header with random bytes too. The first two bytes are left as they
        // are, and the member count is put back to 3 to match the three records written.
        if (round % 2) {
            auto* bytes = reinterpret_cast<unsigned char*>(&h);
            for (size_t i = 2; i < sizeof h; ++i) bytes[i] = static_cast<unsigned char>(random());
            h.MemberCount = 3;
        }
        writeTickets(h, members);
        // Read after writeTickets() has opened, checked and closed the member file, so the
        // comparison covers the printing alone.
        const QByteArray before = memberFileBytes(5);
        memberList();
        EXPECT_EQ(memberFileBytes(5), before);
    }
}

}  // namespace
