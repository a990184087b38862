// The selectable printers, the control codes of every printer type as the bytes sent, and the
// decoding of the code notation.
#include "printing/printer_types.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/state.h"
#include "platform/setting_keys.h"
#include "printing/state.h"
#include "support/test_platform.h"

namespace numaris::test {
namespace {

using printing::state;

// Bytes from readable tokens: "ESC" is 27, "#n" the byte n, anything else its own characters.
QByteArray bytes(const char* tokens) {
    QByteArray out;
    // Tokens are separated by spaces and empty ones are dropped, so a space byte has to be written
    // as "#32". ESC counts only as a whole token, and digits without the hash stay characters:
    // "ESC 2" gives the bytes 27 and 50, while "ESC #2" gives 27 and 2.
    for (const QByteArray& t : QByteArray(tokens).split(' ')) {
        if (t.isEmpty()) continue;
        if (t == "ESC")
            out += char(27);
        else if (t.startsWith('#') && t.size() > 1)
            out += char(t.mid(1).toInt());
        else
            out += t;
    }
    return out;
}

// One byte per decoded character. Latin-1 cannot carry anything above 255, so the comparison rests
// on DecodeEscapes staying below 256, which DecodingGarbageStaysWithinBytes checks.
QByteArray sent(const QString& code) {
    return printing::DecodeEscapes(code).toLatin1();
}

// GoogleTest builds a new fixture object for each test, so each one runs with its own
// TestPlatform. Settings, data folder and installed printers are reached through tp, the printing
// data through state().
class PrinterTypes : public ::testing::Test {
  protected:
    TestPlatform tp;
};

// Reads the table as the last fill left it, so a fill has to come first. The row order is kept,
// which lets a caller check positions as well as codes.
QStringList codes() {
    QStringList out;
    for (const auto& row : state().PrinterTypeTable) out << row.Code;
    return out;
}

TEST_F(PrinterTypes, BuiltInTablesOfBothPrinters) {
    // With this flag off the list printer is offered the built-in port types instead of the
    // installed Windows printers.
    state().ListPrinterViaWindows = false;
    printing::FillPrinterTypeList(true);
    // The order matters as much as the content, because FindPrinterIndex answers with a row number
    // of this table: EPSLX has to stay at 2 and EPSLQ at 3 for the list printer.
    EXPECT_EQ(codes(),
              QStringList({"EPSLX4", "EPSFX", "EPSLX", "EPSLQ", "HPDJII", "HPLJII", "IBM9", "IBM24", "NEC",
                           "OKI390", "OKI395", "SEI532", "STAR9", "STAR24", "PLAIN", "OTHER"}));
    EXPECT_EQ(state().PrinterTypeTable.at(6).DisplayName, QStringLiteral("IBM ProPrinter (9 Nadeln)"));
    EXPECT_EQ(state().PrinterTypeTable.at(14).DisplayName, QStringLiteral("ASCII (Ohne Steuerung)"));

    printing::FillPrinterTypeList(false);
    // The slip printer gets ten of the sixteen types, so the same code has another row here: EPSLQ
    // is 0 instead of 3, STAR24 is 9 instead of 13. An index is valid only together with the
    // printer it was found for.
    EXPECT_EQ(codes(), QStringList({"EPSLQ", "HPDJII", "HPLJII", "IBM24", "NEC", "OKI390", "OKI395", "SEI532",
                                    "STAR9", "STAR24"}));
    EXPECT_EQ(state().PrinterTypeTable.at(1).DisplayName, QStringLiteral("HP DeskJet 5XX"));
}

TEST_F(PrinterTypes, ExportRowsFollowPerMedium) {
    state().ListPrinterViaWindows = false;
    core::state().ExportTargetOffered = true;
    core::state().ExportTargetName = QStringLiteral("Varnikos");
    printing::FillPrinterTypeList(false);
    // Ten built-in slip types plus one export row for medium A:. The export row is appended, so
    // the indices of the printers before it do not move.
    ASSERT_EQ(state().PrinterTypeTable.size(), 11u);
    EXPECT_EQ(state().PrinterTypeTable.back().DisplayName, QStringLiteral("Varnikos-Export an A:"));
    // The export row has the same three parts, separated by commas, as the code of a Windows
    // printer; the last part names the medium.
    EXPECT_EQ(state().PrinterTypeTable.back().Code, QStringLiteral("Varnikos,Varnikos,A:"));
    // The list printer never offers the export.
    printing::FillPrinterTypeList(true);
    EXPECT_EQ(state().PrinterTypeTable.size(), 16u);

    // The media are counted once per run; a second one needs its folder.
    QTemporaryDir medium;
    // The folder set for B: does not exist, so the count made by the next fill finds A: alone and
    // the table stays at 11 rows.
    tp.settings().setValue(platform::keys::MediaB, medium.path() + QStringLiteral("/fehlt"));
    state().DisketteDriveCount = 0;
    printing::FillPrinterTypeList(false);
    EXPECT_EQ(state().PrinterTypeTable.size(), 11u);
    // Now the folder exists, but the count from the previous fill is still in DisketteDriveCount,
    // so the table does not grow yet.
    tp.settings().setValue(platform::keys::MediaB, medium.path());
    printing::FillPrinterTypeList(false);
    EXPECT_EQ(state().PrinterTypeTable.size(), 11u);
    // Zero means not counted yet. Clearing it makes the next fill look at the folders again, and
    // the row for B: brings the table to 12.
    state().DisketteDriveCount = 0;
    printing::FillPrinterTypeList(false);
    ASSERT_EQ(state().PrinterTypeTable.size(), 12u);
    EXPECT_EQ(state().PrinterTypeTable.back().Code, QStringLiteral("Varnikos,Varnikos,B:"));
    EXPECT_EQ(state().PrinterTypeTable.back().DisplayName, QStringLiteral("Varnikos-Export an B:"));
}

TEST_F(PrinterTypes, TheMediaAreFoldersFromTheSettings) {
    const QDir data(tp.dataDir());
    // Without a setting A: falls back to a folder inside the data folder, while B: has no fallback
    // and yields an empty path, meaning there is no such medium.
    EXPECT_EQ(printing::MediumFolder(QStringLiteral("A:")), data.filePath(QStringLiteral("MEDIUM_A")));
    EXPECT_EQ(printing::MediumFolder(QStringLiteral("B:")), QString());
    QTemporaryDir stick;
    // A relative value is resolved against the data folder and an absolute one is taken as it is;
    // the two settings cover one form each.
    tp.settings().setValue(platform::keys::MediaA, QStringLiteral("EXPORT"));
    tp.settings().setValue(platform::keys::MediaB, stick.path());
    EXPECT_EQ(printing::MediumFolder(QStringLiteral("A:")), data.filePath(QStringLiteral("EXPORT")));
    EXPECT_EQ(printing::MediumFolder(QStringLiteral("B:")), stick.path());
    // A configured B: whose folder is missing gives the same empty path as one never configured,
    // so callers need to test for just one case.
    tp.settings().setValue(platform::keys::MediaB, stick.path() + QStringLiteral("/fehlt"));
    EXPECT_EQ(printing::MediumFolder(QStringLiteral("B:")), QString());
}

TEST_F(PrinterTypes, FindsTheConfiguredPortPrinter) {
    struct Case {
        bool slip;
        const char* stored;
        int16_t index;
        const char* name;
    };
    // An empty stored code selects row 0, an unknown one gives -1 with an empty name. A complete
    // code wins over a partial match: "EPSLX" finds row 2 although row 0, EPSLX4, begins with the
    // same letters, while the fragment "LX" ends at row 0. EPSLX4 is missing from the slip table,
    // hence -1 there.
    const Case cases[] = {
        {true, "", 0, "EPSON LQ"},
        {false, "", 0, "EPSON LX400"},
        {false, "EPSLX", 2, "EPSON LX"},
        {false, "EPSLQ", 3, "EPSON LQ"},
        {true, "STAR24", 9, "STAR (24 Nadeln)"},
        {true, "EPSLX4", -1, ""},  // list only
        {false, "LX", 0, "EPSON LX400"},
        {false, "NOSUCH", -1, ""},
    };
    state().ListPrinterViaWindows = false;
    for (const Case& c : cases) {
        // The conditional yields a reference to one of the two state fields, so the code is stored
        // for just the printer under test.
        SCOPED_TRACE(c.stored);
        (c.slip ? state().SlipPrinterTypeCode : state().ListPrinterTypeCode) = QString::fromLatin1(c.stored);
        // Name and index start with values no case expects, so a result that was never written
        // cannot pass for a correct one.
        state().SlipPrinterDisplayName = QStringLiteral("alt");
        int16_t index = 99;
        QString name = QStringLiteral("alt");
        // The table is not filled here beforehand. As the row of EPSLQ differs between the two
        // printers, the search has to work on the table of the printer it was asked about.
        printing::FindPrinterIndex(c.slip, index, name);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(c.slip ? state().SlipPrinterDisplayName : name, QString::fromUtf8(c.name));
        // The slip printer's name goes into the state only.
        if (c.slip) {
            EXPECT_EQ(name, QStringLiteral("alt"));
        }
    }
}

TEST_F(PrinterTypes, WindowsRowsFindAStoredCodeAgainAlsoWhenCut) {
    tp.printers().setNames({"Kontor Laser", "BueroFax"});
    tp.printers().setDetails("Kontor Laser", "HP LaserJet 4000 Series PCL", "Flur 2");
    // No driver and no location are given for this printer; its row must still be listed and be
    // found again by its code.
    tp.printers().setDetails("BueroFax", "", "");
    printing::ListWindowsPrinters();
    // Two installed printers and the PDF file output, which comes last and so leaves the row
    // numbers of the real printers alone.
    ASSERT_EQ(state().PrinterTypeTable.size(), 3u);
    EXPECT_EQ(state().PrinterTypeTable[0].DisplayName, QStringLiteral("Kontor Laser an Flur 2"));
    EXPECT_EQ(state().PrinterTypeTable[0].Code,
              QStringLiteral("Kontor Laser,HP LaserJet 4000 Series PCL,Flur 2"));
    EXPECT_EQ(state().PrinterTypeTable[2].Code, printing::WindowsPrinterCode("PDF-Datei"));
    EXPECT_TRUE(state().FaxPrinterFound);

    // Makes the search compare SlipPrinterWindowsSpec with the rows; for a port printer it is
    // SlipPrinterTypeCode that counts.
    state().SlipPrinterViaWindows = true;
    struct Case {
        QString stored;
        int16_t index;
    };
    const QString full = printing::WindowsPrinterCode("Kontor Laser");
    // The full code has 47 characters. Cut to 40 it ends right after the driver name and lacks
    // ",Flur 2", yet it must still lead to row 0. A printer that is no longer installed gives -1.
    const Case cases[] = {{full, 0},
                          {full.left(40), 0},
                          {printing::WindowsPrinterCode("BueroFax"), 1},
                          {QStringLiteral("Alter Drucker,Standard,lokal"), -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        state().SlipPrinterWindowsSpec = c.stored;
        int16_t index = 99;
        QString unused;
        printing::FindPrinterIndex(true, index, unused);
        EXPECT_EQ(index, c.index);
        // An index and a name go together: the display name is empty exactly when nothing was
        // found, so a name from the previous case must not survive.
        EXPECT_EQ(state().SlipPrinterDisplayName.isEmpty(), c.index < 0);
    }
}

TEST_F(PrinterTypes, NoFaxAmongThePrintersLeavesTheFlag) {
    tp.printers().setNames({"Kontor Laser"});
    printing::ListWindowsPrinters();
    EXPECT_FALSE(state().FaxPrinterFound);
    // The printer's own name holds no "Fax" here, so the driver text has to be searched as well.
    // Together with "BueroFax" above it also shows that upper and lower case are treated alike.
    tp.printers().setDetails("Kontor Laser", "Brother FAX-2820", "");
    printing::ListWindowsPrinters();
    EXPECT_TRUE(state().FaxPrinterFound);
    tp.printers().setDetails("Kontor Laser", "Brother HL", "");
    printing::ListWindowsPrinters();
    EXPECT_TRUE(state().FaxPrinterFound);  // only ever turns on
}

TEST_F(PrinterTypes, DecodesTheNotation) {
    struct Case {
        QString text;
        QByteArray out;
    };
    // A backslash takes the next three characters as a decimal number and becomes one character,
    // so \027 is 27 and not an octal value. Leading digits count and the rest is swallowed: \27A
    // is 27 and the A is gone. Large numbers wrap: 300 - 256 = 44 and 999 - 768 = 231. Four
    // backslashes are one escape whose three characters hold no number, hence a single zero byte.
    // Expected values containing a zero byte need an explicit length, since a plain literal would
    // end there.
    const Case cases[] = {
        {"\\027E", bytes("ESC E")},
        {"\\27A", bytes("ESC")},  // the three characters are consumed whatever they are
        {"ohne Steuerung", "ohne Steuerung"},
        {"", ""},
        {"a\\000b", QByteArray("a\0b", 3)},
        {"\\xyzQ", QByteArray("\0Q", 2)},  // no number: byte 0
        {"\\300", bytes("#44")},           // above 255: mod 256
        {"\\999", bytes("#231")},
        {"x\\1", bytes("x #1")},  // cut short at the end
        {"x\\", QByteArray("x\0", 2)},
        {"\\027\\027", bytes("ESC ESC")},
        {"\\\\\\\\", QByteArray("\0", 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(sent(c.text), c.out);
    }
}

TEST_F(PrinterTypes, DecodingGarbageStaysWithinBytes) {
    // A fixed seed and a hand-written generator give the same 2000 texts on each run, so a failure
    // can be repeated. The unsigned arithmetic wraps by definition, and the shift picks the upper
    // half of the value.
    uint32_t seed = 57;
    // The backslash is listed several times to make escapes frequent. Signs, the blank and letters
    // land in the number part and must not lead to a negative or too large character.
    const QString alphabet = QStringLiteral("\\\\\\0123456789-+ aZ\xe4");
    for (int round = 0; round < 2000; ++round) {
        QString text;
        const int length = static_cast<int>((seed = seed * 1103515245u + 12345u) >> 16) % 12;
        for (int i = 0; i < length; ++i)
            text += alphabet[static_cast<qsizetype>(((seed = seed * 1103515245u + 12345u) >> 16) %
                                                    static_cast<uint32_t>(alphabet.size()))];
        const QString out = printing::DecodeEscapes(text);
        // An escape turns up to four characters into one and other characters are copied, so
        // decoding can shorten a text but not lengthen it.
        EXPECT_LE(out.size(), text.size());
        for (QChar ch : out) EXPECT_LT(ch.unicode(), 256);
    }
}

// The four codes are kept as decoded bytes; resolution and HP flag are not results of the call but
// are read from the state after it.
struct Codes {
    QByteArray init, boldOn, lq, boldOff;
    int16_t resolution;
    bool hp;
};

Codes controlCodes(bool slip, const char* type) {
    // The four strings go in with a letter each, which shows what the call did with them: "Q"
    // coming back means untouched, "ESC Q" kept but prefixed, and an empty result deliberately
    // cleared.
    QString init = QStringLiteral("I"), boldOn = QStringLiteral("B"), lq = QStringLiteral("Q"),
            boldOff = QStringLiteral("O");
    // One is no resolution any type sets, so a 1 afterwards proves that the call left the field
    // alone.
    state().SlipResolution = 1;
    printing::GetPrinterControlCodes(slip, QString::fromLatin1(type), init, boldOn, lq, boldOff);
    return {sent(init),    sent(boldOn),           sent(lq),
            sent(boldOff), state().SlipResolution, slip ? state().SlipPrinterIsHp : state().ListPrinterIsHp};
}

// The reset comes first because ESC @ throws away settings sent before it; codes placed ahead of
// it would have no effect.
const char* const kEpsonStart = "ESC @ ESC 2 ESC ! #0 ESC 6";

TEST_F(PrinterTypes, SlipCodesOfEveryTypeAsSent) {
    const QByteArray epson = bytes(kEpsonStart);
    const QByteArray hpInit = bytes("ESC E ESC E ESC (10U ESC &l26a0O ESC &l0e8D ESC &l0O");
    struct Case {
        const char* type;
        QByteArray init, boldOn, lq, boldOff;
        int16_t resolution;
        bool hp;
        QByteArray smallFont;
    };
    const QByteArray kept = bytes("ESC O");  // a kept code is prefixed too
    // The same addition serves NEC, STAR24 and both OKI types. "ESC U #0" sends a zero byte here,
    // whereas the list codes below send the character 0.
    const QByteArray nec = epson + bytes("ESC 8 ESC U #0 ESC C #25");
    // NEC24 has no row in the printer table but gets the codes of NEC. PLAIN and EPSFX clear
    // everything except the lq code and leave the resolution at 1. For the HP types the lq code is
    // emptied, so no lone ESC is sent.
    const Case cases[] = {
        {"EPSLQ", epson + bytes("ESC C #25"), bytes("ESC G"), bytes("ESC x #1"), kept, 180, false,
         bytes("ESC g")},
        {"NEC", nec, bytes("ESC G"), bytes("ESC x #1"), kept, 180, false, bytes("ESC g")},
        {"NEC24", nec, bytes("ESC G"), bytes("ESC x #1"), kept, 180, false, bytes("ESC g")},
        {"STAR24", nec, bytes("ESC G"), bytes("ESC x #1"), kept, 180, false, bytes("ESC g")},
        {"OKI390", nec, bytes("ESC G"), bytes("ESC x #1"), kept, 180, false, bytes("ESC g")},
        {"OKI395", nec, bytes("ESC G"), bytes("ESC x #1"), kept, 180, false, bytes("ESC g")},
        {"SEI532", epson + bytes("ESC u #3 ESC q #2 ESC #25 4 ESC O ESC C #30"), bytes("ESC G"),
         bytes("ESC x #1"), kept, 180, false, bytes("ESC g")},
        {"STAR9", epson, bytes("ESC G"), bytes("ESC x #1"), kept, 216, false, bytes("ESC g")},
        {"HPDJII", hpInit, bytes("ESC (s3B"), "", kept, 300, true, bytes("ESC (s0p12.00h10.0v0s0b3T")},
        {"HPLJII", hpInit, bytes("ESC (s3B"), "", kept, 300, true, bytes("ESC (s0p12.00h10.0v0s0b3T")},
        {"IBM24", bytes("ESC @ ESC A #12 ESC I #2 ESC 6 ESC C #25"), bytes("ESC G"), bytes("ESC I #2"), kept,
         216, false, bytes("#18")},
        {"PLAIN", "", "", "Q", "", 1, false, ""},
        {"EPSFX", "", "", "Q", "", 1, false, ""},
    };
    for (const Case& c : cases) {
        // The small font is appended to the end of the start code, after the reset, and must
        // change none of the other values.
        for (bool small : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.type << (small ? " small font" : ""));
            state().SlipSmallFontOn = small;
            const Codes got = controlCodes(true, c.type);
            EXPECT_EQ(got.init, small ? c.init + c.smallFont : c.init);
            EXPECT_EQ(got.boldOn, c.boldOn);
            EXPECT_EQ(got.lq, c.lq);
            EXPECT_EQ(got.boldOff, c.boldOff);
            EXPECT_EQ(got.resolution, c.resolution);
            EXPECT_EQ(got.hp, c.hp);
        }
    }
}

TEST_F(PrinterTypes, TheSmallSlipFontOfEpsonLqInTheNotation) {
    QString init, boldOn, lq, boldOff;
    printing::GetPrinterControlCodes(true, QStringLiteral("EPSLQ"), init, boldOn, lq, boldOff);
    // The notation has exactly three digits, so "\0272" is the byte 27 followed by the character 2
    // and not the number 272. Writing "\27" instead would swallow that character.
    EXPECT_EQ(init, QStringLiteral("\\027@\\0272\\027!\\000\\0276\\027C\\025"));
    state().SlipSmallFontOn = true;
    // The strings still hold the results of the first call. The start code is set anew and not
    // extended, otherwise the whole sequence would appear twice.
    printing::GetPrinterControlCodes(true, QStringLiteral("EPSLQ"), init, boldOn, lq, boldOff);
    EXPECT_EQ(init, QStringLiteral("\\027@\\0272\\027!\\000\\0276\\027C\\025\\027g"));
}

TEST_F(PrinterTypes, ListCodesOfEveryTypeAsSent) {
    const QByteArray epsonList = bytes(kEpsonStart) + bytes("ESC x #1 ESC 9 ESC U 0 ESC P");
    // Differs from the slip start code in the page layout and in ending with a font selection, so
    // the two cannot be shared.
    const QByteArray hpInit =
        bytes("ESC E ESC E ESC (10U ESC &l26a0O ESC &l2e6D ESC &l0O ESC (s0p10.00h12.0v0s0b3T");
    struct Case {
        const char* type;
        QByteArray init, boldOn, lq, boldOff;
        bool hp;
    };
    const QByteArray g = bytes("ESC G"), x1 = bytes("ESC x #1"), h = bytes("ESC H");
    // EPSLX4 switches bold with E and F where the other Epson types use G and H. For it and the HP
    // types "ESC Q" is the letter passed in by controlCodes, kept and prefixed. An empty type
    // behaves like PLAIN.
    const Case cases[] = {
        {"NEC", epsonList, g, x1, h, false},
        {"NEC24", epsonList, g, x1, h, false},
        {"STAR9", epsonList, g, x1, h, false},
        {"STAR24", epsonList, g, x1, h, false},
        {"EPSLX", epsonList, g, x1, h, false},
        {"SEI532", epsonList, g, x1, h, false},
        {"OKI390", epsonList, g, x1, h, false},
        {"OKI395", epsonList, g, x1, h, false},
        {"EPSLQ", bytes(kEpsonStart) + bytes("ESC x #1 ESC P"), g, x1, h, false},
        {"EPSLX4", bytes("ESC @ ESC 6 ESC P"), bytes("ESC E"), bytes("ESC Q"), bytes("ESC F"), false},
        {"IBM9", bytes("ESC @ ESC A #12 ESC I #2 ESC 6 ESC I #2 ESC #18 #18"), g, bytes("ESC I #2"), h,
         false},
        {"IBM24", bytes("ESC @ ESC A #12 ESC I #2 ESC 6 ESC I #2 ESC #18 #18"), g, bytes("ESC I #2"), h,
         false},
        {"HPDJII", hpInit, bytes("ESC (s3B"), bytes("ESC Q"), bytes("ESC (s0B"), true},
        {"HPLJII", hpInit, bytes("ESC (s3B"), bytes("ESC Q"), bytes("ESC (s0B"), true},
        {"PLAIN", "", "", "Q", "", false},
        {"EPSFX", "", "", "Q", "", false},
        {"", "", "", "Q", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const Codes got = controlCodes(false, c.type);
        EXPECT_EQ(got.init, c.init);
        EXPECT_EQ(got.boldOn, c.boldOn);
        EXPECT_EQ(got.lq, c.lq);
        EXPECT_EQ(got.boldOff, c.boldOff);
        EXPECT_EQ(got.hp, c.hp);
        EXPECT_EQ(got.resolution, 1);  // list use sets no resolution
    }
}

TEST_F(PrinterTypes, OtherGivesTheListCodesUnchanged) {
    // The stored codes are handed on in the notation and without an added ESC: "b" stays "b",
    // unlike a built-in code. The empty BoldOffCode replaces the "O" passed in, and lq has no
    // stored counterpart and keeps its value.
    state().ListInitCode = QStringLiteral("\\027@x");
    state().BoldOnCode = QStringLiteral("b");
    state().BoldOffCode = QStringLiteral("");
    QString init, boldOn, lq = QStringLiteral("Q"), boldOff = QStringLiteral("O");
    printing::GetPrinterControlCodes(false, QStringLiteral("OTHER"), init, boldOn, lq, boldOff);
    EXPECT_EQ(init, QStringLiteral("\\027@x"));
    EXPECT_EQ(boldOn, QStringLiteral("b"));
    EXPECT_EQ(lq, QStringLiteral("Q"));
    EXPECT_EQ(boldOff, QString());
}

TEST_F(PrinterTypes, AWindowsSlipPrinterKeepsTheCodesAndCountsAsHp) {
    state().SlipPrinterViaWindows = true;
    state().ListPrinterIsHp = true;
    QString init = QStringLiteral("I"), boldOn = QStringLiteral("B"), lq = QStringLiteral("Q"),
            boldOff = QStringLiteral("O");
    // The type is a port type on purpose: as soon as the slip printer runs via Windows, it no
    // longer matters and the four strings come back as they went in.
    printing::GetPrinterControlCodes(true, QStringLiteral("EPSLQ"), init, boldOn, lq, boldOff);
    EXPECT_EQ(init + boldOn + lq + boldOff, QStringLiteral("IBQO"));
    EXPECT_TRUE(state().SlipPrinterIsHp);
    EXPECT_TRUE(state().ListPrinterIsHp);
}

TEST_F(PrinterTypes, HpTestOfBothPrinters) {
    struct Case {
        bool slip, windows;
        const char* type;
        bool hp;
    };
    // Via Windows the two printers differ: the slip printer counts as HP whatever its type, the
    // list printer does not even with HPLJII. On a port the type alone decides for both.
    const Case cases[] = {
        {true, true, "EPSLQ", true},   {true, false, "HPLJII", true},  {true, false, "HPDJII", true},
        {true, false, "EPSLQ", false}, {false, true, "HPLJII", false}, {false, false, "HPDJII", true},
        {false, false, "IBM9", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slip << c.windows << c.type);
        state().SlipPrinterViaWindows = state().ListPrinterViaWindows = c.windows;
        state().SlipPrinterTypeCode = state().ListPrinterTypeCode = QString::fromLatin1(c.type);
        EXPECT_EQ(printing::IsHpPrinter(c.slip), c.hp);
    }
}

TEST_F(PrinterTypes, PitchCodesOfThePortListPrinter) {
    struct Case {
        bool hp;
        const char* type;
        QByteArray condensed, normal;
    };
    const Case cases[] = {
        {true, "HPLJII", bytes("ESC (s0p16.67h8.5V ESC &l8D"), bytes("ESC (10U ESC (s0p10.00h12V ESC &l6D")},
        {false, "IBM9", bytes("#15"), bytes("#18")},
        {false, "EPSLQ", bytes("#15"), bytes("ESC P")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The HP flag is an input here. GetPrinterControlCodes sets it, so the pitch must be
        // chosen after the control codes, or an HP printer would get Epson sequences.
        state().ListPrinterIsHp = c.hp;
        state().ListPrinterTypeCode = QString::fromLatin1(c.type);
        printing::SetListPrinterPitch();
        // The pitch codes are stored as finished characters and not in the notation, so they are
        // compared without DecodeEscapes.
        EXPECT_EQ(state().CondensedPitchCode.toLatin1(), c.condensed);
        EXPECT_EQ(state().NormalPitchCode.toLatin1(), c.normal);
    }
}

TEST_F(PrinterTypes, FontsOfWindowsPrinters) {
    QString font, small;
    double size = 0, smallSize = 0;
    printing::GetPrintFontSettings(true, font, size, small, smallSize);
    EXPECT_EQ(font, QStringLiteral("Courier New"));
    EXPECT_EQ(small, QStringLiteral("Courier New"));
    EXPECT_EQ(size, 10);
    EXPECT_EQ(smallSize, 8.5);
    // The same variables are passed again, so the 12 has to overwrite the 10 of the first call.
    // The exact comparison is fine because 10, 12 and 8.5 have exact binary forms.
    printing::GetPrintFontSettings(false, font, size, small, smallSize);
    EXPECT_EQ(size, 12);
}

TEST_F(PrinterTypes, PaperBinsOneAndTwoAreNeededForTheDoubleFeed) {
    // Both bins must be present; their order and further bins do not matter, as 7, 2, 4, 1 shows.
    // One of the two alone is not enough, nor is an empty list.
    const std::pair<QList<int>, bool> cases[] = {
        {{1, 2}, true}, {{7, 2, 4, 1}, true}, {{1}, false}, {{2, 3}, false}, {{}, false},
    };
    for (const auto& [bins, accepted] : cases) {
        tp.printers().setPaperBins("Testdrucker", bins);
        EXPECT_EQ(printing::TestPaperBins("Testdrucker"), accepted) << bins.size();
    }
    // A printer that is not installed is answered with false, so callers need no separate check
    // for it.
    EXPECT_FALSE(printing::TestPaperBins("Nicht installiert"));
}

}  // namespace
}  // namespace numaris::test
