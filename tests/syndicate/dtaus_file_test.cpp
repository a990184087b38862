// The bank file of a syndicate as a debit or credit run writes it: its bytes, the member bookings it
// carries, the protocols and slips on the printer, and the copy to the medium folder.
#include "syndicate/dtaus_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <random>

#include "core/output_form.h"
#include "core/state.h"
#include "dtaus_reader.h"
#include "platform/platform.h"
#include "platform/recording_surface.h"
#include "platform/setting_keys.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "shell/command_map.h"
#include "syndicate/state.h"
#include "syndicate_fixture.h"
#include "tickets/state.h"

using namespace numaris;
using platform::Prompt;
using platform::PromptKind;
using platform::Reply;
using tickets::MemberRecord;

namespace {

// Counts bytes, and a text already longer than width comes back uncut, because QByteArray makes an
// empty array from a negative size. Each padded value must therefore fit its field, or every later
// offset in the expected record shifts.
QByteArray pad(const QByteArray& text, int width) {
    return text + QByteArray(width - text.size(), ' ');
}

// A file that is missing or cannot be opened reads as empty, just like an empty one. Comparing two
// such reads would pass without proving anything, so the tests compare with known bytes or run the
// result through the reader.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The fixture syndicate 5: a member with a written authorisation, a card payer, a member abroad and
// one with a plain direct debit. Unlimited, never charged: 13 weeks at 1,25 a share.
std::vector<MemberRecord> fixtureMembers() {
    // The third argument is the bank code and the fourth the account. The account has a dash on
    // purpose: the bank file must carry it as 0000987654, digits only and filled with zeros to ten
    // places.
    MemberRecord juergen = test::syndicateMember(QStringLiteral("Jürgen Weiß"), 1, QStringLiteral("30050110"),
                                                 QStringLiteral("98-7654"));
    // This marker is what gives the payment key 04 in the bank file. Otto below has none and gets
    // 05.
    juergen.DebitMarker = tickets::kValidMarker;
    MemberRecord card =
        test::syndicateMember(QStringLiteral("Karla Karte"), 2, QString(), QStringLiteral("4111 1111"));
    // A card payer has no bank code; the card's name stands in the bank field and its number in
    // the account field. The run charges this member but leaves it out of the bank file.
    rt::putFixed(card.Bank, QStringLiteral("Eurocard"));
    MemberRecord abroad = test::syndicateMember(QStringLiteral("Beat Brunner"), 1, QStringLiteral("230"),
                                                QStringLiteral("12345"), QStringLiteral("CH-"));
    MemberRecord otto = test::syndicateMember(QStringLiteral("Otto Normal"), 3, QStringLiteral("37040044"),
                                              QStringLiteral("532013000"));
    // The order is part of the fixture: members are numbered from 1 by position, so 1 and 4 go
    // into the bank file and 2 and 3 into the protocol without the exchange. Tests address them by
    // these numbers.
    return {juergen, card, abroad, otto};
}

// Gives each test a medium folder and a script for the prompts of a copy. The usual order is to
// store a syndicate, set up the run, queue the expected prompts in the order they will appear and
// then call WriteDtaus.
class DtausFile : public test::SyndicateFixture {
  protected:
    // The folder is made and entered as the setting for medium A, so the folder prompt has an
    // existing preset. A test for a missing setting has to undo both.
    DtausFile() {
        medium_ = dataFile(QStringLiteral("MEDIUM_A"));
        QDir().mkpath(medium_);
        tp.settings().setValue(platform::keys::MediaA, medium_);
    }

    void writeFixture(int32_t n = 5) {
        writeSyndicate(n, test::senderTicket(), test::syndicateHeader(4), fixtureMembers());
    }
    // The insert notice answered with OK and the folder choice with `folder` (the preset when empty).
    void expectCopy(const QString& folder = QString()) {
        // Button 0 is OK. Cancelling here ends the copy before any folder is asked for, so a test
        // of that case queues its own message instead of calling this method.
        tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                       QStringLiteral("Datenträgeraustauschdatei erzeugt."), 0);
        // The lambda runs later, inside WriteDtaus, so it holds its own copy of folder. It records
        // the offered preset before answering, which lets a test check the offer even when it
        // picks another folder.
        tp.interaction().expect(PromptKind::Folder, [this, folder](const Prompt& p) {
            preset_ = p.value.toString();
            return Reply{0, folder.isEmpty() ? p.value : QVariant(folder), true};
        });
    }
    // The printer port receives code page 850 bytes. They must be decoded before searching, or
    // texts with umlauts such as Datenträger would not be found.
    QString portText() { return rt::fromCp850(port()); }
    static int count(const QString& text, const QString& what) { return static_cast<int>(text.count(what)); }

    // Full path of the folder that stands for medium A; a successful copy lies in it as DTAUS1.
    QString medium_;
    // The folder offered by the latest folder prompt; it stays empty until such a prompt has been
    // answered.
    QString preset_;
};

// The debit file of the fixture syndicate, as the layout spells it out.
QByteArray goldenDebitFile() {
    const QByteArray sender = pad("TG KOELN", 27);
    // The fields add up to 15 + 8 + 27 + 6 + 4 + 10 + 10 + 48 = 128 bytes. The date is day, month,
    // year: 271226 is 27.12.26.
    const QByteArray a = QByteArray("0128ALK37050198") + "00000000" + sender + "271226" + "    " +
                         "0001234567" + "0000000000" + QByteArray(48, ' ');
    const auto c = [&](const char* code, const char* account, const char* key, const char* cents,
                       const char* name) {
        // The stated length 0216 is 187 bytes of fixed part plus one extension of 29 (two for its
        // type, 27 for its text). 40 blanks fill the record to 256, two sections of 128. The count
        // 01 before the type says that one extension follows.
        return QByteArray("0216C37050198") + code + account + "0000000000000" + key + "000" + " " + cents +
               "37050198" + "0001234567" + "00000000000" + "   " + pad(name, 27) + QByteArray(8, ' ') +
               sender + pad("GEB. TG 5, 52/26-11/27", 27) + "   " + "01" + "02" + pad("49SASTD", 27) +
               QByteArray(40, ' ');
    };
    // The control sums cover the two payments: 1600 + 4900 = 6500 for the amounts, 987654 +
    // 532013000 = 533000654 for the accounts and 30050110 + 37040044 = 67090154 for the bank
    // codes. Changing a fixture member means changing these too.
    const QByteArray e = QByteArray("0128E") + "     " + "0000002" + "0000000006500" + "00000000533000654" +
                         "00000000067090154" + "0000000000000" + QByteArray(51, ' ');
    return a + c("30050110", "0000987654", "04", "00000001600", "JUERGEN WEISS") +
           c("37040044", "0532013000", "05", "00000004900", "OTTO NORMAL") + e;
}

}  // namespace

TEST_F(DtausFile, TheDebitFileIsByteExactInEveryLocaleAndCarriesTheBookings) {
    // A default-constructed QLocale is a copy of the current default, so this keeps the setting to
    // restore after the loop. The default is global to the process and would otherwise reach later
    // tests.
    const QLocale saved;
    for (const QLocale& locale :
         {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English, QLocale::UnitedStates),
          QLocale(QLocale::French, QLocale::Switzerland)}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        // Stored anew in each pass, because the run before has booked its charges into the
        // members, and a charged member would no longer be due for the same period.
        writeFixture();
        debitRun();
        expectCopy();
        syndicate::WriteDtaus();
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        // The folder prompt must have offered the medium from the settings.
        EXPECT_EQ(preset_, medium_);
        const QByteArray copy = readAll(QDir(medium_).filePath(QStringLiteral("DTAUS1")));
        EXPECT_EQ(copy, goldenDebitFile());
        // One section for the A record, two for each of the two payments and one for the E record:
        // 768 bytes.
        EXPECT_EQ(copy.size(), 128 + 2 * 256 + 128);
        const test::DtausRead read = test::readDtaus(copy);
        EXPECT_TRUE(read.ok()) << read.errors.join(u'\n').toStdString();
        // After a successful copy the file also stays at its own path, unlike after a failed one,
        // when it is moved to the name with the syndicate's number.
        EXPECT_EQ(readAll(syndicate::dtausPath()), copy);
        // Masks out reading and writing by the owner. Nothing may remain, so neither the group nor
        // others may open a file full of account data, and it is not executable.
        EXPECT_EQ(QFileInfo(syndicate::dtausPath()).permissions() &
                      ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
                  QFileDevice::Permissions());
        EXPECT_FALSE(QFileInfo::exists(syndicate::nonDtaPath()));
        // Every member that was due carries its charge, those without the exchange as well.
        const int32_t fees[] = {1600, 3200, 1600, 4900};
        for (int m = 1; m <= 4; ++m) {
            const MemberRecord r = storedMember(5, m);
            EXPECT_EQ(r.ChargeCents, fees[m - 1]) << m;
            EXPECT_EQ(r.ChargeMarker, tickets::kValidMarker) << m;
            EXPECT_EQ(r.ChargeFromWeek, 52) << m;
        }
        // The run works on member records for a while; both flags must be back at the syndicate
        // level when it returns, or the caller would go on in the wrong mode.
        EXPECT_FALSE(tickets::state().MemberMode);
        EXPECT_TRUE(core::state().TicketLevel);
        // Without the protocol only the two slips are printed.
        EXPECT_EQ(count(portText(), QStringLiteral("Datenträger-Begleitzettel")), 2);
        // Emptied so that the next locale again counts two slips and not four.
        tp.ports().clear();
    }
    QLocale::setDefault(saved);
}

TEST_F(DtausFile, TheCreditFileHasNoExtensionAndSumsItsPayments) {
    std::vector<MemberRecord> members = fixtureMembers();
    // Puts one win into the first slot. The year counts from 1900, so 126 is 2026.
    const auto winOf = [](MemberRecord& m, int32_t cents) {
        m.LastWinWeek[0] = 51;
        m.LastWinYear[0] = 126;
        m.WinsA[0] = cents;
    };
    // Only members 1 and 4 get a win. The others have nothing to be paid, which is why two
    // payments are expected and not four.
    winOf(members[0], 123456);
    winOf(members[3], 1000);
    writeSyndicate(5, test::senderTicket(), test::syndicateHeader(4), members);
    creditRun();
    expectCopy();
    syndicate::WriteDtaus();
    const QByteArray copy = readAll(QDir(medium_).filePath(QStringLiteral("DTAUS1")));
    const test::DtausRead read = test::readDtaus(copy);
    ASSERT_TRUE(read.ok()) << read.errors.join(u'\n').toStdString();
    EXPECT_EQ(read.order, QStringLiteral("GK"));
    ASSERT_EQ(read.payments.size(), 2u);
    // Offset 128 skips the A record; within the payment the amount begins at byte 50 and takes 11
    // digits.
    EXPECT_EQ(copy.mid(128 + 50, 11), QByteArray("00000123456"));
    // Without an extension the length is the fixed part alone, 187, where a debit record states
    // 216. The record still fills 256 bytes.
    EXPECT_EQ(copy.mid(128, 4), QByteArray("0187"));
    EXPECT_EQ(copy.mid(128 + 185, 2), QByteArray("00"));
    // This is the key of a credit transfer in the DTAUS layout, in the place where a debit has 04
    // or 05. That the win week is 51 as well is chance.
    EXPECT_EQ(copy.mid(128 + 44, 2), QByteArray("51"));
    // The purpose field holds 27 characters, and the text up to the slash fills it exactly. With
    // no extension in a credit file, whatever follows is cut.
    EXPECT_EQ(read.payments[0].purpose1, QStringLiteral("ANTEILIGE GEWINNE TG 5, 51/"));
    const QByteArray sender = pad("TG KOELN", 27);
    const auto c = [&](const char* code, const char* account, const char* cents, const char* name) {
        return QByteArray("0187C37050198") + code + account + "0000000000000" + "51" + "000" + " " + cents +
               "37050198" + "0001234567" + "00000000000" + "   " + pad(name, 27) + QByteArray(8, ' ') +
               sender + pad("ANTEILIGE GEWINNE TG 5, 51/", 27) + "   " + "00" + QByteArray(69, ' ');
    };
    EXPECT_EQ(copy, QByteArray("0128AGK37050198") + "00000000" + sender + "271226" + "    " + "0001234567" +
                        "0000000000" + QByteArray(48, ' ') +
                        c("30050110", "0000987654", "00000123456", "JUERGEN WEISS") +
                        c("37040044", "0532013000", "00000001000", "OTTO NORMAL") + "0128E" + "     " +
                        "0000002" + "0000000124456" + "00000000533000654" + "00000000067090154" +
                        "0000000000000" + QByteArray(51, ' '));
    const QByteArray e = copy.right(128);
    EXPECT_EQ(e.mid(10, 7), QByteArray("0000002"));
    EXPECT_EQ(e.mid(17, 13), QByteArray("0000000124456"));
    // The paid member remembers the week up to which wins were paid out. Member 2 had none, so its
    // week stays 0.
    EXPECT_EQ(storedMember(5, 1).ChargedWeek, 51);
    EXPECT_EQ(storedMember(5, 2).ChargedWeek, 0);
}

TEST_F(DtausFile, TheProtocolsAndSlipsArePrinted) {
    writeFixture();
    debitRun();
    // Turns on both printed protocols; without it only the two slips reach the port.
    syndicate::serviceState().ProtocolPrinted = true;
    expectCopy();
    syndicate::WriteDtaus();
    ASSERT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    const QString text = portText();
    const QString indent(13, u' ');
    // The collective order: the members with the exchange in capitals, their total.
    EXPECT_TRUE(text.contains(QStringLiteral("BANK: SPARKASSE KOELNBONN, BLZ: 37050198, KONTO: 1234567")));
    // The name begins in column 13 and has 13 letters, so 27 blanks bring the line to 53, and the
    // amount is set right in the next 23. The total line uses the same 53 and 23, which keeps the
    // amounts in one column.
    EXPECT_TRUE(text.contains(QStringLiteral("          1  JUERGEN WEISS") + QString(27, u' ') +
                              QStringLiteral("16,00").rightJustified(23)));
    EXPECT_TRUE(text.contains(indent + QStringLiteral("BLZ: 30050110, BANK: VOLKSBANK, KONTO: 987654")));
    // Their purposes as the payments carry them; the members without the exchange keep theirs.
    EXPECT_EQ(count(text, indent + QStringLiteral("GEB. TG 5, 52/26-11/27\r\n")), 2);
    // The search is case-sensitive, and that tells the two protocols apart: capitals as in the
    // payments for members 1 and 4, the mixed spelling for members 2 and 3.
    EXPECT_EQ(count(text, indent + QStringLiteral("49SASTD\r\n")), 2);
    EXPECT_EQ(count(text, indent + QStringLiteral("Geb. TG 5, 52/26-11/27\r\n")), 2);
    EXPECT_EQ(count(text, indent + QStringLiteral("49SaSTD\r\n")), 2);
    EXPECT_LT(text.lastIndexOf(QStringLiteral("GEB. TG 5")), text.indexOf(QStringLiteral("Geb. TG 5")));
    EXPECT_FALSE(text.contains(QStringLiteral("Offene Zahlung"))) << "no member had an open charge";
    EXPECT_TRUE(text.contains(QStringLiteral("*** Total ***").leftJustified(53) +
                              QStringLiteral("65,00").rightJustified(23)));
    // The members without the exchange in the second protocol, with their own total.
    EXPECT_TRUE(text.contains(QStringLiteral("Protokoll Mitglieder ohne Datenträgeraustausch vom 27.12.26")));
    EXPECT_TRUE(text.contains(indent + QStringLiteral("KARTE: Eurocard, KARTENNUMMER: 4111 1111")));
    EXPECT_TRUE(text.contains(QStringLiteral("          3  Beat Brunner")));
    // 32,00 for the card payer and 16,00 for the member abroad. Together with the 65,00 of the
    // first protocol this is the full 113,00 charged.
    EXPECT_TRUE(text.contains(QStringLiteral("*** Total ***").leftJustified(53) +
                              QStringLiteral("48,00").rightJustified(23)));
    EXPECT_EQ(count(text, QStringLiteral("*** Total ***")), 2);
    // With its closing bracket this text belongs to the heading of the sender's slip, not to the
    // Absender block inside a slip. The order on paper is thus first protocol, slips, second
    // protocol.
    EXPECT_LT(text.indexOf(QStringLiteral("Absender)")),
              text.indexOf(QStringLiteral("Protokoll Mitglieder ohne")));
    EXPECT_FALSE(QFileInfo::exists(syndicate::nonDtaPath()));

    // One slip as golden text.
    const int from = text.indexOf(QStringLiteral("Datenträger-Begleitzettel"));
    // The search starts one character on, or it would find the first heading again. The text
    // between the two headings is the first slip.
    const int to = text.indexOf(QStringLiteral("Datenträger-Begleitzettel"), from + 1);
    ASSERT_GT(to, from);
    QStringList lines = text.mid(from, to - from).split(QStringLiteral("\r\n"));
    for (QString& l : lines) {
        // The port printer's left margin comes first on every line.
        if (l.startsWith(core::state().LeftMarginSpaces)) l = l.mid(core::state().LeftMarginSpaces.size());
        // Form feeds and stray carriage returns go before the blanks are trimmed; otherwise one at
        // the end of a line would shield the blanks in front of it.
        l.remove(QStringLiteral("\f"));
        l.remove(QStringLiteral("\r"));
        while (l.endsWith(u' ')) l.chop(1);
    }
    while (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    const QString m(8, u' ');
    // The heading has no indent because the slice begins at its text; the other printed lines keep
    // their eight blanks. The rule below has 25 signs, the length of the heading.
    const QStringList want = {
        QStringLiteral("Datenträger-Begleitzettel"),
        m + QString(25, u'='),
        QString(),
        m + QStringLiteral("(Ausfertigung für den Empfänger)"),
        QString(),
        QString(),
        QString(),
        m + QStringLiteral("Belegloser Datenträgeraustausch"),
        QString(),
        QString(),
        m + QStringLiteral("Sammellastschriftauftrag an .........: SPARKASSE KOELNBONN"),
        QString(),
        QString(),
        m + QStringLiteral("Name der Datenträgeraustauschdatei ..: DTAUS1"),
        m + QStringLiteral("Verwendeter Datenträger .............: 3.5"),
        m + QStringLiteral("Erstellungsdatum ....................: 27.12.26"),
        QString(),
        QString(),
        m + QStringLiteral("Anzahl der Datensätze C .............: 2"),
        m + QStringLiteral("Summe DM der Datensätze C ...........: 65,00"),
        m + QStringLiteral("Kontrollsumme der Kontonummern ......: 533000654"),
        m + QStringLiteral("Kontrollsumme der Bankleitzahlen ....: 67090154"),
        QString(),
        QString(),
        QString(),
        m + QStringLiteral("Absender"),
        m + QStringLiteral("--------"),
        QString(),
        m + QStringLiteral("Bankleitzahl ........................: 37050198"),
        m + QStringLiteral("Kontonummer .........................: 1234567"),
        m + QStringLiteral("Name / Firmenname ...................: TG KOELN"),
        QString(),
        QString(),
        QString(),
        QString(),
        m + QStringLiteral("Köln, den 27.12.26"),
        QString(),
        QString(),
        QString(),
        m + QStringLiteral("Stempel / Unterschriften ") + QString(30, u'_'),
    };
    // Guards the index access below: after the wanted lines come 15 empty ones and two of the
    // footer, 17 in all. A shorter slip must stop the test here instead of reading past the list.
    ASSERT_GE(lines.size(), want.size() + 17);
    for (qsizetype i = 0; i < want.size(); ++i) EXPECT_EQ(lines[i], want[i]) << i;
    for (qsizetype i = want.size(); i < want.size() + 15; ++i) EXPECT_TRUE(lines[i].isEmpty()) << i;
    EXPECT_EQ(lines[want.size() + 15], m + QStringLiteral("Erstellt mit 'Numaris'"));
    EXPECT_EQ(lines[want.size() + 16], m + QStringLiteral("Numaris 3.1b"));
}

TEST_F(DtausFile, TheProtocolNamesAChargeThatWasStillOpen) {
    // Jürgen's charge of 39/126 to 51/126 is unpaid; the card payer's as well, without a period.
    std::vector<MemberRecord> members = fixtureMembers();
    MemberRecord& juergen = members[0];
    juergen.ChargeMarker = tickets::kValidMarker;
    juergen.ChargeCents = 1600;
    juergen.ChargeFromWeek = 39;
    juergen.ChargeFromYear = 126;
    juergen.ChargeToWeek = 51;
    juergen.ChargeToYear = 126;
    // Only marker and amount are set, the weeks stay 0. The protocol must then leave out the
    // bracket with the period: "12,34 DM" instead of "16,00 DM (39/26-51/26)".
    members[1].ChargeMarker = tickets::kValidMarker;
    members[1].ChargeCents = 1234;
    writeSyndicate(5, test::senderTicket(), test::syndicateHeader(4), members);
    debitRun();
    syndicate::serviceState().ProtocolPrinted = true;
    expectCopy();
    syndicate::WriteDtaus();
    ASSERT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    const QString text = portText();
    const QString indent(13, u' ');
    // The line closes the member's block, before the next member.
    const int at = text.indexOf(indent + QStringLiteral("Offene Zahlung: 16,00 DM (39/26-51/26)\r\n"));
    ASSERT_GE(at, 0) << text.toStdString();
    EXPECT_LT(text.indexOf(QStringLiteral("          1  JUERGEN WEISS")), at);
    EXPECT_GT(text.indexOf(QStringLiteral("          4  OTTO NORMAL")), at);
    EXPECT_TRUE(text.contains(indent + QStringLiteral("Offene Zahlung: 12,34 DM\r\n")));
    EXPECT_EQ(count(text, QStringLiteral("Offene Zahlung")), 2);
    // The run charges the next period; the bank file is the same as without the open charge.
    EXPECT_EQ(readAll(QDir(medium_).filePath(QStringLiteral("DTAUS1"))).mid(128, 256),
              goldenDebitFile().mid(128, 256));
    // The open period ended with week 51, so the new one starts at 52. The stored amount is 1600
    // and not 3200: the new charge replaces the open one and is not added to it.
    EXPECT_EQ(storedMember(5, 1).ChargeFromWeek, 52);
    EXPECT_EQ(storedMember(5, 1).ChargeCents, 1600);
}

TEST_F(DtausFile, WithoutAMediumSettingTheCopyOffersMediumAInTheDataFolder) {
    tp.settings().setValue(platform::keys::MediaA, QString());
    const QString mediumA = dataFile(QStringLiteral("MEDIUM_A"));
    // The constructor has made this folder; it is removed so that the test also proves that the
    // offered folder exists by the time the copy is written.
    QDir(mediumA).removeRecursively();
    writeFixture();
    debitRun();
    expectCopy();
    syndicate::WriteDtaus();
    ASSERT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(QFileInfo(preset_).absoluteFilePath(), QFileInfo(mediumA).absoluteFilePath());
    // Taken as offered, it holds the copy.
    EXPECT_EQ(readAll(QDir(mediumA).filePath(QStringLiteral("DTAUS1"))), goldenDebitFile());
}

TEST_F(DtausFile, ASenderTheBankCannotNameGetsNoFile) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*change)(tickets::TicketNameRecord&);
        const char* item;
    };
    const Case cases[] = {
        {"no name", [](tickets::TicketNameRecord& r) { rt::putFixed(r.Name, QString()); },
         "keine Firma zugeordnet"},
        {"no bank code", [](tickets::TicketNameRecord& r) { rt::putFixed(r.BankCode, QString()); },
         "keine Bankleitzahl zugeordnet"},
        {"a bank code of 7 digits",
         [](tickets::TicketNameRecord& r) { rt::putFixed(r.BankCode, QStringLiteral("3705019")); },
         "keine Bankleitzahl zugeordnet"},
        {"no bank", [](tickets::TicketNameRecord& r) { rt::putFixed(r.Bank, QString()); },
         "keine Name zugeordnet"},
        {"account 0", [](tickets::TicketNameRecord& r) { rt::putFixed(r.Account, QStringLiteral("0")); },
         "keine Kontonummer für einziehende Bank zugeordnet"},
        {"an account of 11 digits",
         [](tickets::TicketNameRecord& r) { rt::putFixed(r.Account, QStringLiteral("12345678901")); },
         "keine Kontonummer für einziehende Bank zugeordnet"},
    };
    for (const Case& c : cases) {
        // Both answers must end without a file and without bookings. They differ only in the flag:
        // OK leaves it at -1, so the caller goes on, while Abbrechen sets it to 0.
        for (int button : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (button ? " Abbrechen" : " OK"));
            tickets::TicketNameRecord ticket = test::senderTicket();
            c.change(ticket);
            writeSyndicate(5, ticket, test::syndicateHeader(4), fixtureMembers());
            // Taken after writing and before the run, so that the comparison covers every byte of
            // the member file, not just the charge fields.
            const QByteArray before = memberFileBytes(5);
            debitRun();
            tp.interaction().expectMessage(QStringLiteral("FEHLER"), QString::fromUtf8(c.item), button);
            syndicate::WriteDtaus();
            EXPECT_TRUE(tp.interaction().allConsumed());
            EXPECT_EQ(core::state().ContinueFlag, button == 0 ? -1 : 0);
            EXPECT_FALSE(QFileInfo::exists(syndicate::dtausPath()));
            EXPECT_EQ(memberFileBytes(5), before);
            EXPECT_FALSE(tickets::state().MemberMode);
            // The flag is global and stays 0 after Abbrechen; the next pass must start from -1.
            core::state().ContinueFlag = -1;
        }
    }
}

TEST_F(DtausFile, NothingIsBookedWithoutAFile) {
    // Abbrechen at the second member's notice, and a printer that fails on the first protocol page.
    struct Case {
        const char* name;
        bool protocol;
        // Called before the members are stored, so a case can spoil a record as well as queue
        // prompts or make the printer fail.
        void (*prepare)(std::vector<MemberRecord>&, test::TestPlatform&);
    };
    const Case cases[] = {
        {"Abbrechen at Kein Konto", false,
         [](std::vector<MemberRecord>& m, test::TestPlatform& tp) {
             // Member 1 has already been worked through when this notice appears. Its record must
             // still be unchanged afterwards, so bookings may not be written member by member
             // along the way.
             rt::putFixed(m[1].Account, QString());
             tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                            QStringLiteral("Kein Konto in Satz 2 vorhanden!"), 1);
         }},
        {"Abbrechen at the printer", true,
         [](std::vector<MemberRecord>&, test::TestPlatform& tp) {
             tp.ports().failWrites(57);
             tp.interaction().expect(PromptKind::Message, [](const Prompt& p) {
                 // Picks the last button whatever their number, which here is Abbrechen.
                 return Reply{int(p.buttons.size()) - 1, {}, true};
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<MemberRecord> members = fixtureMembers();
        c.prepare(members, tp);
        writeSyndicate(5, test::senderTicket(), test::syndicateHeader(4), members);
        const QByteArray before = memberFileBytes(5);
        debitRun();
        syndicate::serviceState().ProtocolPrinted = c.protocol;
        syndicate::WriteDtaus();
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        // If an expectation was not met, what is left of the script must not answer prompts of the
        // next case.
        tp.interaction().dropPending();
        EXPECT_EQ(core::state().ContinueFlag, 0);
        EXPECT_EQ(memberFileBytes(5), before);
        EXPECT_FALSE(QFileInfo::exists(syndicate::dtausPath()));
        EXPECT_FALSE(QFileInfo::exists(syndicate::nonDtaPath()));
        core::state().ContinueFlag = -1;
        // Ends the printer fault for the next pass.
        tp.ports().failWrites(0, 0);
    }
}

TEST_F(DtausFile, AMemberPassedOverKeepsItsRecord) {
    struct Case {
        const char* name;
        const char* account;
        const char* bankCode;
        const char* notice;
        int button;
    };
    // "0" counts as no account, just like an empty one. "3005 011" has eight characters but only
    // seven digits, so checking the length alone would let it through. The dash in "98-7654" is
    // accepted, letters are not.
    const Case cases[] = {
        {"no account, OK", "", "30050110", "Kein Konto in Satz 1 vorhanden!", 0},
        {"no account, Satz aktualisieren", "0", "30050110", "Kein Konto in Satz 1 vorhanden!", 2},
        {"a bank code of 7 digits", "98-7654", "3005 011", "Ungültige Bankverbindung in Satz 1!", 0},
        {"an account with letters", "98-76X4", "30050110", "Ungültige Bankverbindung in Satz 1!", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<MemberRecord> members = fixtureMembers();
        rt::putFixed(members[0].Account, QString::fromLatin1(c.account));
        rt::putFixed(members[0].BankCode, QString::fromLatin1(c.bankCode));
        writeSyndicate(5, test::senderTicket(), test::syndicateHeader(4), members);
        const QByteArray before = memberFileBytes(5);
        debitRun();
        tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QString::fromUtf8(c.notice), c.button);
        expectCopy();
        syndicate::WriteDtaus();
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        // Records are 600 bytes and the first is not a member, so member m begins at m * 600. This
        // compares member 1 alone, as the file as a whole changes through the charges of the
        // others.
        EXPECT_EQ(memberFileBytes(5).mid(600, 600), before.mid(600, 600));
        EXPECT_EQ(storedMember(5, 4).ChargeCents, 4900);
        const test::DtausRead read =
            test::readDtaus(readAll(QDir(medium_).filePath(QStringLiteral("DTAUS1"))));
        EXPECT_TRUE(read.ok());
        // Otto is the only one left with a usable bank connection; member 1 was passed over.
        EXPECT_EQ(read.payments.size(), 1u);
    }
}

TEST_F(DtausFile, TwoSyndicatesGetTheirOwnFilesOnTheirOwnMedia) {
    const QString second = dataFile(QStringLiteral("MEDIUM_B"));
    QDir().mkpath(second);
    writeFixture(5);
    debitRun();
    expectCopy();
    syndicate::WriteDtaus();
    const QByteArray first = readAll(QDir(medium_).filePath(QStringLiteral("DTAUS1")));
    ASSERT_TRUE(test::readDtaus(first).ok());
    // The copy carries today's date: the same medium is questioned, Nein offers another.
    {
        // The real file time would be the day the test runs, while the program's date here is
        // 27.12.26. The inner block closes the file before the next run looks at it.
        QFile dated(QDir(medium_).filePath(QStringLiteral("DTAUS1")));
        ASSERT_TRUE(dated.open(QIODevice::ReadWrite));
        ASSERT_TRUE(dated.setFileTime(QDateTime(QDate(2026, 12, 27), QTime(10, 0)),
                                      QFileDevice::FileModificationTime));
    }
    std::vector<MemberRecord> members = fixtureMembers();
    members.resize(1);
    tickets::TicketNameRecord ticket = test::senderTicket();
    rt::putFixed(ticket.Name, QStringLiteral("TG Bonn"));
    writeSyndicate(6, ticket, test::syndicateHeader(1), members);
    // Selects syndicate 6 for the next call. The settings of the debit run made above still hold,
    // so it is not set up again.
    shell::state().LoopIndex = 6;
    // Three steps are queued: the first choice takes medium A, the question about today's file is
    // answered Nein, and then the insert notice and the folder prompt come once more and get the
    // second medium.
    expectCopy();
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("mit heutigem Datum vorhanden!"),
                                   1);
    expectCopy(second);
    syndicate::WriteDtaus();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // Nein is the default of the question.
    bool found = false;
    for (const Prompt& p : tp.interaction().asked())
        if (p.lines.join(u' ').contains(QStringLiteral("heutigem Datum"))) {
            found = true;
            EXPECT_EQ(p.defaultButton, 1);
        }
    EXPECT_TRUE(found);
    // The refused medium must still hold the first syndicate's payments byte for byte.
    EXPECT_EQ(readAll(QDir(medium_).filePath(QStringLiteral("DTAUS1"))), first);
    const test::DtausRead other = test::readDtaus(readAll(QDir(second).filePath(QStringLiteral("DTAUS1"))));
    EXPECT_TRUE(other.ok());
    EXPECT_EQ(other.senderName, QStringLiteral("TG BONN"));
    // The port was not cleared in between: two slips for each syndicate.
    EXPECT_EQ(count(portText(), QStringLiteral("Datenträger-Begleitzettel")), 4);
}

TEST_F(DtausFile, AFailedCopyIsReportedAndTheFileKept) {
    struct Case {
        const char* name;
        bool corrupt;
        int answer;  // at the copy error: 2 "Kopieren &überspringen", 1 Abbrechen
    };
    const Case cases[] = {
        {"a folder that cannot take it, skipped", false, 2},
        {"a folder that cannot take it, Abbrechen", false, 1},
        {"a copy that differs from the file", true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFixture();
        debitRun();
        syndicate::serviceState().ProtocolPrinted = true;
        QString target = medium_;
        if (c.corrupt) {
            // Runs on the finished copy and overwrites its first byte, which is 0 in a good file.
            // Opening for reading and writing keeps the rest, so the size is still right and only
            // a comparison of the contents can notice the change.
            syndicate::serviceState().AfterMediumCopy = [](const QString& copy) {
                QFile f(copy);
                if (f.open(QIODevice::ReadWrite)) f.write("X");
            };
        } else {
            // A folder under a plain file: no copy can be written there, whoever runs the test.
            QFile blocker(dataFile(QStringLiteral("BLOCKER")));
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
            target = dataFile(QStringLiteral("BLOCKER/MEDIUM"));
        }
        expectCopy(target);
        tp.interaction().expect(PromptKind::Message, [&](const Prompt& p) {
            EXPECT_EQ(p.title, QStringLiteral("FEHLER"));
            EXPECT_EQ(p.lines.value(0),
                      QStringLiteral("Laufwerk 'A:' nicht bereit oder Diskette voll oder schreibgeschützt!"));
            EXPECT_EQ(p.buttons, (QStringList{QStringLiteral("&Ok"), QStringLiteral("&Abbrechen"),
                                              QStringLiteral("Kopieren &überspringen")}));
            return Reply{c.answer, {}, true};
        });
        // The name carries the syndicate's number in five digits, 5 as 00005, so files kept for
        // different syndicates do not overwrite each other.
        tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("DTAUS1.00005"), 0);
        syndicate::WriteDtaus();
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        EXPECT_TRUE(test::readDtaus(readAll(syndicate::keptDtausPath(5))).ok());
        EXPECT_FALSE(QFileInfo::exists(syndicate::dtausPath()));
        // Slips accompany a medium; without a copy there is none to accompany.
        EXPECT_EQ(count(portText(), QStringLiteral("Datenträger-Begleitzettel")), 0);
        // The file exists: its bookings are written.
        EXPECT_EQ(storedMember(5, 4).ChargeCents, 4900);
        // Skipping lets the run continue with -1, Abbrechen stops it with 0. The bookings are the
        // same in both cases.
        EXPECT_EQ(core::state().ContinueFlag, c.answer == 1 ? 0 : -1);
        // Skipped, the second protocol is still printed; cancelled, nothing more.
        EXPECT_EQ(portText().contains(QStringLiteral("Protokoll Mitglieder ohne")), c.answer == 2);
        EXPECT_FALSE(QFileInfo::exists(syndicate::nonDtaPath()));
        core::state().ContinueFlag = -1;
        // The hook, the blocking file and the kept file outlive a pass and would change the
        // outcome of the next.
        syndicate::serviceState().AfterMediumCopy = nullptr;
        QFile::remove(dataFile(QStringLiteral("BLOCKER")));
        rt::deleteFile(syndicate::keptDtausPath(5));
        tp.ports().clear();
    }
}

TEST_F(DtausFile, ALongSecondPurposeIsSplitInTheProtocolAndCutInTheRecord) {
    std::vector<MemberRecord> members = fixtureMembers();
    members.resize(1);
    MemberRecord& m = members[0];
    // Three lotteries with three takes each make the second purpose longer than one line of the
    // protocol.
    for (int l = 1; l <= 3; ++l) {
        m.Lotteries[l - 1] = 1;
        for (int t = 1; t <= 3; ++t) m.Takes[tickets::matrixIndex(t, l)] = 1;
    }
    writeSyndicate(5, test::senderTicket(), test::syndicateHeader(1), members);
    debitRun();
    syndicate::serviceState().ProtocolPrinted = true;
    expectCopy();
    syndicate::WriteDtaus();
    const QString purpose = syndicate::serviceState().PurposeLine2;
    // At least 51 characters leave three or more for the second line after the split at 48; with
    // fewer the checks below would say little.
    ASSERT_GE(purpose.size(), 51);
    const QString text = portText();
    const QString indent(13, u' ');
    EXPECT_EQ(purpose.left(48).count(u','), 6);
    // The second half starts a printed line of its own, so the port's left margin comes before the
    // indent there as well.
    EXPECT_TRUE(text.contains(indent + purpose.left(48).toUpper() + QStringLiteral("\r\n") +
                              core::state().LeftMarginSpaces + indent + purpose.mid(48).toUpper()));
    const test::DtausRead read = test::readDtaus(readAll(QDir(medium_).filePath(QStringLiteral("DTAUS1"))));
    ASSERT_EQ(read.payments.size(), 1u);
    // The extension of the record has room for 27 characters; the rest appears only in the
    // protocol.
    EXPECT_EQ(read.payments[0].purpose2, purpose.left(27).toUpper());
}

TEST_F(DtausFile, TheLogNeverShowsAccountsOrBankCodes) {
    // A Qt message handler is a plain function pointer, so the lambda cannot capture and needs a
    // static list. It is cleared first in case the test runs more than once in a process.
    static QStringList captured;
    captured.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { captured << message; });
    writeFixture();
    debitRun();
    syndicate::serviceState().ProtocolPrinted = true;
    // A folder that does not exist makes the copy fail, so the error path is logged too, not only
    // the smooth run.
    expectCopy(dataFile(QStringLiteral("NOWHERE/DEEP")));
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("nicht bereit"), 2);
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("DTAUS1.00005"), 0);
    // Proves that the handler is in place. Without this line an empty log would pass the search
    // below.
    qWarning("probe");
    syndicate::WriteDtaus();
    // Restored before the first ASSERT, which could leave the test early with the handler still
    // installed.
    qInstallMessageHandler(previous);
    ASSERT_TRUE(captured.contains(QStringLiteral("probe")));
    const QString log = captured.join(u'\n');
    for (const char* secret : {"1234567", "37050198", "30050110", "987654", "37040044", "532013000", "4111"})
        EXPECT_FALSE(log.contains(QLatin1String(secret))) << secret;
}

TEST_F(DtausFile, RandomMemberDataNeverMakesAFileTheReaderRefuses) {
    // Every prompt is answered with its first button, the folder choice with the medium.
    class Answering : public platform::Interaction {
      public:
        // How many prompts random data raises cannot be foreseen, so a fixed script would not work
        // here. This class answers them all, the question about an existing file included.
        explicit Answering(QString folder) : folder_(std::move(folder)) {}
        Reply ask(const Prompt& p) override {
            if (p.kind == PromptKind::Folder) return Reply{0, folder_, true};
            return Reply{0, {}, true};
        }
        int noteShown(const Prompt&) override { return 0; }
        void noteClosed(int) override {}

      private:
        QString folder_;
    } answering(medium_);
    platform::Interaction* scripted = platform::get().interaction;
    platform::get().interaction = &answering;
    // A fixed seed makes the data the same from run to run, so a failing pass can be repeated;
    // SCOPED_TRACE names its number.
    std::mt19937 random(4711);
    const auto text = [&](int length) {
        static const QString pool = QStringLiteral("0123456789 -abcXYZäöüßÄ/.,é@#");
        QString s;
        for (int i = 0; i < length; ++i) s += pool[int(random() % pool.size())];
        return s;
    };
    for (int run = 0; run < 60; ++run) {
        SCOPED_TRACE(run);
        std::vector<MemberRecord> members;
        const int count = 1 + int(random() % 5);
        for (int i = 0; i < count; ++i) {
            // The ranges go past the valid ones on purpose: shares from -1 to 5, bank codes of 0
            // to 9 characters and accounts of 0 to 13, all mixed with letters and signs. About one
            // member in four gets a random country prefix.
            MemberRecord m = test::syndicateMember(text(20), int32_t(random() % 7) - 1,
                                                   text(int(random() % 10)), text(int(random() % 14)),
                                                   random() % 4 ? QStringLiteral("D-") : text(3));
            for (int k = 0; k < 16; ++k) {
                m.Takes[k] = uint8_t(random() % 2);
                if (random() % 3 == 0) {
                    // Weeks run from 0 to 59 and so include numbers no year has; the year may be
                    // any byte.
                    m.LastWinWeek[k] = uint8_t(random() % 60);
                    m.LastWinYear[k] = uint8_t(random() % 256);
                    // Worked out in 64 bits, since the generator's values are unsigned and a
                    // difference below zero would wrap. The cast to 32 bits then yields wins of
                    // either sign, very large ones among them.
                    m.WinsA[k] = int32_t(int64_t(random()) - int64_t(random()) / 2);
                }
            }
            m.Lotteries[random() % 4] = 1;
            m.WinCredit = -int32_t(random() % 100000);
            // Two members in three have week 0, which stands for never charged; the rest get any
            // byte.
            m.ChargeFromWeek = uint8_t(random() % 3 ? 0 : random() % 256);
            m.ChargeFromYear = uint8_t(random() % 256);
            m.ChargeToWeek = uint8_t(random() % 256);
            m.ChargeToYear = uint8_t(random() % 256);
            m.BeginWeek = uint8_t(random() % 60);
            m.BeginYear = uint8_t(random() % 256);
            m.DebitMarker = random() % 2 ? tickets::kValidMarker : 0;
            members.push_back(m);
        }
        writeSyndicate(5, test::senderTicket(), test::syndicateHeader(count), members);
        // A copy from the pass before would otherwise be read again when this run makes none.
        QFile::remove(QDir(medium_).filePath(QStringLiteral("DTAUS1")));
        random() % 2 ? creditRun() : debitRun(int16_t(random() % 60), int16_t(random() % 5), random() % 2);
        syndicate::serviceState().ProtocolPrinted = random() % 2;
        syndicate::WriteDtaus();
        core::state().ContinueFlag = -1;
        const QString copy = QDir(medium_).filePath(QStringLiteral("DTAUS1"));
        // A run may rightly end without a file, for instance when no member can be paid or
        // debited. The rule tested is only that a file, once there, can be read without errors.
        if (QFileInfo::exists(copy)) {
            const test::DtausRead read = test::readDtaus(readAll(copy));
            EXPECT_TRUE(read.ok()) << read.errors.join(u'\n').toStdString();
        }
        tp.ports().clear();
    }
    // The answering object lives on this test's stack, so the platform must not keep pointing to
    // it after the return.
    platform::get().interaction = scripted;
}

TEST_F(DtausFile, TheProgressBoxNamesTheMemberWorkedOn) {
    // Stands in for the progress box and records what is drawn on it, so the test can look at the
    // lines kept by the form and at those really painted.
    auto box = std::make_shared<platform::RecordingSurface>(4000, 1000);
    core::state().OutputForm->XPlain.surface = box;
    writeFixture();
    debitRun();
    expectCopy();
    syndicate::WriteDtaus();
    // The box shows the last member, below an empty first line.
    EXPECT_EQ(core::state().OutputForm->XPlainLines,
              (QStringList{QString(), QString(12, u' ') + QStringLiteral("Bearbeite Mitspieler 4")}));
    const QStringList shown = box->page(0).textLines();
    EXPECT_TRUE(shown.contains(QString(12, u' ') + QStringLiteral("Bearbeite Mitspieler 4")));
    // The box is cleared at least once for each of the four members; otherwise the names would be
    // painted over each other.
    EXPECT_GE(box->recording()->clsCount, 4);
}

TEST_F(DtausFile, AMemberFileThatFailsLeavesNoFileAndNoBooking) {
    writeFixture();
    const QByteArray before = memberFileBytes(5);
    debitRun();
    syndicate::serviceState().ProtocolPrinted = true;
    // The third member cannot be read.
    rt::setRecordFaultHook([](const QString& path, rt::RecordOp op, int64_t record) {
        // Record 4 is the third member, since the first record of the file is not a member. Two
        // members have been read by then, so the run fails midway and not at the start. A return
        // of 0 means no fault.
        return path.endsWith(QStringLiteral("LOSNAMEN.DAT")) && op == rt::RecordOp::Read && record == 4 ? 57
                                                                                                        : 0;
    });
    EXPECT_THROW(syndicate::WriteDtaus(), rt::RecordFileError);
    // The hook applies to every record file, so it is removed before the member file is read again
    // for the comparison.
    rt::setRecordFaultHook(nullptr);
    EXPECT_EQ(memberFileBytes(5), before);
    EXPECT_FALSE(QFileInfo::exists(syndicate::dtausPath()));
    EXPECT_FALSE(QFileInfo::exists(syndicate::nonDtaPath()));
    // The exception leaves WriteDtaus, yet the bank file must be closed and the member mode ended
    // on the way out, or the next run would start with both still set.
    EXPECT_FALSE(syndicate::serviceState().DtausOpen);
    EXPECT_FALSE(tickets::state().MemberMode);
}

TEST_F(DtausFile, AbbrechenAtTheInsertNoticeKeepsTheFileUnderTheSyndicatesNumber) {
    writeFixture();
    debitRun();
    // Button 1 is Abbrechen. No folder prompt may follow, which is why expectCopy is not used
    // here.
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                   QStringLiteral("Datenträgeraustauschdatei erzeugt."), 1);
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("DTAUS1.00005"), 0);
    syndicate::WriteDtaus();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(core::state().ContinueFlag, 0);
    // Cancelling the copy does not spoil the file: it is complete and only moved to the name with
    // the syndicate's number.
    EXPECT_EQ(readAll(syndicate::keptDtausPath(5)), goldenDebitFile());
    EXPECT_FALSE(QFileInfo::exists(syndicate::dtausPath()));
    // No copy means no slips, and as the protocols are off nothing at all may reach the printer.
    EXPECT_TRUE(port().isEmpty());
}
