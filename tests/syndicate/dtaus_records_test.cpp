// The records of the bank file byte for byte, and the rules for what their fields may hold.
#include "syndicate/dtaus_records.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include "dtaus_reader.h"

using namespace numaris;
using syndicate::DtausPayment;
using syndicate::DtausSender;

namespace {

// Gives a sender that passes the record checks, so a test changes just the field it is about. The
// umlaut in the name is deliberate: the records must show it as KOELN, which makes the 22
// characters 23 before they are padded to 27.
DtausSender sender(bool debit = true) {
    DtausSender s;
    s.debit = debit;
    s.bankCode = QStringLiteral("37050198");
    s.account = QStringLiteral("1234567");
    s.name = QStringLiteral("Tipp-Gemeinschaft Köln");
    s.date = QStringLiteral("271226");
    return s;
}

// A valid payment to vary. Both purpose lines are filled, so makeCRecord has to add an extension
// part for the second; the name holds ü and ß to exercise the conversion to bank text, growing
// from 11 to 13 characters.
DtausPayment payment() {
    DtausPayment p;
    p.bankCode = QStringLiteral("30050110");
    p.account = QStringLiteral("987654");
    p.name = QStringLiteral("Jürgen Weiß");
    p.purpose1 = QStringLiteral("Geb. TG 5, 1/97-13/97");
    p.purpose2 = QStringLiteral("49SaSTD,49MiSYS");
    p.textKey = QStringLiteral("05");
    p.amountCents = 123456;
    return p;
}

// Width counts bytes, so the text must already be in its converted ASCII form. A text longer than
// the width is not cut: it comes back whole and the comparison with the record then fails.
QByteArray pad(const char* text, int width) {
    QByteArray b(text);
    return b + QByteArray(width - b.size(), ' ');
}

}  // namespace

TEST(DtausRecords, TheHeaderRecordIsByteExact) {
    syndicate::DtausARecord a{};
    ASSERT_TRUE(syndicate::makeARecord(sender(), a));
    // The pieces follow the field order of the record and add up to 128 bytes. The account is
    // right-aligned with zeros to 10 digits, the name left-aligned with blanks to 27.
    const QByteArray want = QByteArray("0128ALK37050198") + "00000000" + pad("TIPP-GEMEINSCHAFT KOELN", 27) +
                            "271226" + "    " + "0001234567" + "0000000000" + QByteArray(48, ' ');
    EXPECT_EQ(syndicate::dtausBytes(a), want);
    // The same record is filled a second time, so the kind must be overwritten. It sits at offset
    // 5, after the four length digits and the A: LK for a debit, GK for a credit.
    ASSERT_TRUE(syndicate::makeARecord(sender(false), a));
    EXPECT_EQ(syndicate::dtausBytes(a).mid(5, 2), QByteArray("GK"));
}

TEST(DtausRecords, APaymentRecordIsByteExact) {
    syndicate::DtausCRecord c{};
    ASSERT_TRUE(syndicate::makeCRecord(sender(), payment(), c));
    // The length 0216 is the fixed 187 bytes plus one extension of 29, two for its type and 27 for
    // its text. It counts only the used part; the record itself still fills two blocks of 128.
    const QByteArray block1 = QByteArray("0216C") + "37050198" + "30050110" + "0000987654" + "0000000000000" +
                              "05" + "000" + " " + "00000123456" + "37050198" + "0001234567" + "00000000000" +
                              "   " + pad("JUERGEN WEISS", 27) + QByteArray(8, ' ');
    const QByteArray block2 = pad("TIPP-GEMEINSCHAFT KOELN", 27) + pad("GEB. TG 5, 1/97-13/97", 27) + "   " +
                              "01" + "02" + pad("49SASTD,49MISYS", 27) + QByteArray(2 + 27 + 11, ' ');
    // Checks the expected bytes themselves, so that a miscounted blank in the test shows up here
    // and not as a wrong record.
    ASSERT_EQ(block1.size(), 128);
    ASSERT_EQ(block2.size(), 128);
    EXPECT_EQ(syndicate::dtausBytes(c), block1 + block2);
}

TEST(DtausRecords, ACreditWithoutSecondPurposeHasNoExtension) {
    DtausPayment p = payment();
    p.purpose2.clear();
    p.textKey = QStringLiteral("51");
    syndicate::DtausCRecord c{};
    ASSERT_TRUE(syndicate::makeCRecord(sender(false), p, c));
    const QByteArray b = syndicate::dtausBytes(c);
    // Without an extension the length falls back to the fixed 187 bytes, and the extension count
    // at offset 185 is 00. The 69 bytes after it must be blanks, not zero bytes left from the
    // empty record.
    EXPECT_EQ(b.left(4), QByteArray("0187"));
    EXPECT_EQ(b.mid(44, 2), QByteArray("51"));
    EXPECT_EQ(b.mid(185, 2), QByteArray("00"));
    EXPECT_EQ(b.mid(187), QByteArray(256 - 187, ' '));
}

TEST(DtausRecords, TheTrailerCarriesCountAndSums) {
    syndicate::DtausERecord e{};
    // The sums are passed in ready-made; makeERecord only formats them. The bank codes 30050110
    // and 37050198 give 67100308, which is filled to 17 digits like the account sum, while the
    // amount gets 13.
    ASSERT_TRUE(syndicate::makeERecord(2, 124456, 987654 + 1, 30050110 + 37050198, e));
    const QByteArray want = QByteArray("0128E") + "     " + "0000002" + "0000000124456" +
                            "00000000000987655" + "00000000067100308" + "0000000000000" + QByteArray(51, ' ');
    EXPECT_EQ(syndicate::dtausBytes(e), want);
}

TEST(DtausRecords, AFileOfTheseRecordsIsAcceptedByTheReader) {
    syndicate::DtausARecord a{};
    syndicate::DtausCRecord c1{}, c2{};
    syndicate::DtausERecord e{};
    ASSERT_TRUE(syndicate::makeARecord(sender(), a));
    DtausPayment p = payment();
    ASSERT_TRUE(syndicate::makeCRecord(sender(), p, c1));
    p.amountCents = 1000;
    p.account = QStringLiteral("1");
    ASSERT_TRUE(syndicate::makeCRecord(sender(), p, c2));
    // The totals match the two payments: 123456 + 1000 cents, accounts 987654 + 1, and twice the
    // bank code 30050110, which is 60100220.
    ASSERT_TRUE(syndicate::makeERecord(2, 124456, 987655, 60100220, e));
    const QByteArray file = syndicate::dtausBytes(a) + syndicate::dtausBytes(c1) + syndicate::dtausBytes(c2) +
                            syndicate::dtausBytes(e);
    EXPECT_EQ(file.size(), 128 + 2 * 256 + 128);
    const test::DtausRead read = test::readDtaus(file);
    EXPECT_TRUE(read.ok()) << read.errors.join(u'\n').toStdString();
    EXPECT_EQ(read.sumCents, 124456);
    // A changed sum is refused: the reader recomputes it.
    QByteArray wrong = file;
    // Offset 29 of the trailer is the last digit of the amount sum, which starts at 17 and is 13
    // digits long. It turns 124456 into 124457, one cent off, and leaves the layout intact.
    wrong[file.size() - 128 + 29] = '7';
    EXPECT_FALSE(test::readDtaus(wrong).ok());
}

TEST(DtausRecords, ValuesWiderThanTheirFieldsAreRefused) {
    struct Case {
        const char* name;
        void (*change)(DtausSender&, DtausPayment&);
    };
    const Case cases[] = {
        {"account of 11 digits",
         [](DtausSender&, DtausPayment& p) { p.account = QStringLiteral("12345678901"); }},
        {"account 0", [](DtausSender&, DtausPayment& p) { p.account = QStringLiteral("0000"); }},
        {"account with a letter", [](DtausSender&, DtausPayment& p) { p.account = QStringLiteral("12A4"); }},
        {"bank code of 9 digits",
         [](DtausSender&, DtausPayment& p) { p.bankCode = QStringLiteral("123456789"); }},
        {"bank code of 7 digits",
         [](DtausSender&, DtausPayment& p) { p.bankCode = QStringLiteral("1234567"); }},
        {"amount of 12 digits", [](DtausSender&, DtausPayment& p) { p.amountCents = 100000000000LL; }},
        {"amount below a cent", [](DtausSender&, DtausPayment& p) { p.amountCents = 0; }},
        {"unknown text key", [](DtausSender&, DtausPayment& p) { p.textKey = QStringLiteral("99"); }},
        {"sender account of 11 digits",
         [](DtausSender& s, DtausPayment&) { s.account = QStringLiteral("12345678901"); }},
    };
    // Each case starts from a fresh valid pair and spoils one field, so a refusal can only come
    // from that field.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DtausSender s = sender();
        DtausPayment p = payment();
        c.change(s, p);
        syndicate::DtausCRecord record{};
        EXPECT_FALSE(syndicate::makeCRecord(s, p, record));
    }
    DtausPayment p = payment();
    // The largest amount that fits the 11 digits must still pass, one cent below the refused case
    // of 100000000000.
    p.amountCents = 99999999999LL;
    syndicate::DtausCRecord record{};
    EXPECT_TRUE(syndicate::makeCRecord(sender(), p, record));
}

TEST(DtausRecords, ZeroFillPadsOrRefuses) {
    struct Case {
        QString text;
        bool ok;
        QByteArray field;
    };
    const Case cases[] = {
        {QStringLiteral("123456"), true, "00000123456"},
        {QStringLiteral(""), true, "00000000000"},
        {QStringLiteral("12345678901"), true, "12345678901"},
        {QStringLiteral("123456789012"), false, "xxxxxxxxxxx"},
        {QStringLiteral("12-3"), false, "xxxxxxxxxxx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        char field[11];
        // Filling the field with x first shows whether ZeroFill wrote to it: a refused text must
        // leave every byte as it was, not half filled.
        std::fill(std::begin(field), std::end(field), 'x');
        EXPECT_EQ(syndicate::ZeroFill(field, c.text), c.ok);
        // The field has no terminating zero, so its length is given explicitly.
        EXPECT_EQ(QByteArray(field, 11), c.field);
    }
}

TEST(DtausRecords, BankTextsHoldOnlyWhatTheFormatAllows) {
    struct Case {
        QString in, out;
    };
    const Case cases[] = {
        {QStringLiteral("Jürgen Weiß"), QStringLiteral("JUERGEN WEISS")},
        {QStringLiteral("Ärger Öl Übel"), QStringLiteral("AERGER OEL UEBEL")},
        {QStringLiteral("René Müller-Lüdenscheidt"), QStringLiteral("RENE MUELLER-LUEDENSCHEIDT")},
        {QStringLiteral("Çağrı Øster"), QStringLiteral("CAGRI  STER")},
        {QStringLiteral("A&B ./,+*$%-"), QStringLiteral("A&B ./,+*$%-")},
        {QStringLiteral("x@y#z_(1)"), QStringLiteral("X Y Z  1 ")},
    };
    // Umlauts become two letters, other accented letters lose the accent, and what has no plain
    // form becomes one blank for each character. So Ø leaves a second blank before STER, and the
    // underscore and bracket in z_(1) leave two.
    for (const Case& c : cases) EXPECT_EQ(syndicate::bankText(c.in), c.out) << c.in.toStdString();
    EXPECT_EQ(syndicate::ReplaceUmlauts(QStringLiteral("ÄÖÜß")), QStringLiteral("AEOEUESS"));
}

TEST(DtausRecords, BankNumbersAreCleanedAndChecked) {
    EXPECT_EQ(syndicate::bankNumber(QStringLiteral("123 456-7")), QStringLiteral("1234567"));
    struct Case {
        const char* text;
        bool account, bankCode;
    };
    const Case cases[] = {
        {"1", true, false},        {"1234567890", true, false}, {"12345678901", false, false},
        {"0000000", false, false}, {"12345678", true, true},    {"1234567A", false, false},
        {"", false, false},        {"123456789", true, false},
    };
    // An account has 1 to 10 digits and is not all zeros; a bank code has exactly 8. Hence
    // 12345678 passes as both, while 123456789 is an account only.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(syndicate::validAccount(QString::fromLatin1(c.text)), c.account);
        EXPECT_EQ(syndicate::validBankCode(QString::fromLatin1(c.text)), c.bankCode);
    }
}
