// The printer settings read from WINPAR.DAT into the printer state, stored from the set-up form's
// values, the notice of a Windows printer that is gone, and the print menu of an export entry.
#include "printing/printer_settings.h"

#include <gtest/gtest.h>

#include <random>

#include "core/country.h"
#include "core/dialog_controls.h"
#include "core/menu_state.h"
#include "core/slots.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "core/sysparam_options.h"
#include "core/winpar.h"
#include "printing/printer_types.h"
#include "printing/state.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "shell/reset_all.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "support/winpar_fixture.h"
#include "systems/state.h"

namespace numaris::test {
namespace {

using printing::state;

// Builds WINPAR.DAT records and set-up form values by hand, sends them through the load and store
// functions of the printer settings, and checks what arrives in the printer state, in the record
// in memory and on disk. A test writes a record, opens the file and loads it, and may then store a
// SetupForm with kind 1 for the list printer or kind 2 for the slip printer. State and record are
// globals, so a reference taken early shows what later loads put there. The printer table must be
// filled before a row number means anything, and ContinueFlag decides whether a save keeps or
// drops the form.
QString esc(const char* rest) {
    return QString(QChar(27)) + QString::fromLatin1(rest);
}

// The values a set-up form hands in: its controls by name, as the set-up dialogs declare them.
struct SetupForm {
    // Controls carry a Value and no other property, which is enough for the store functions called
    // here. Values not set by a test stay unset, so a form for the slip printer still has the
    // empty margin, width and length controls of the list printer.
    core::ControlTable form;
    SetupForm() {
        const auto value = {core::ControlProp::Value};
        for (const char* name :
             {"lstPrinters", "UseSmallFont", "CheckDoppel", "CheckBold", "CheckLq", "CheckAdress", "CheckTop",
              "CheckLandscape", "CheckUpsideDown", "MarkValue", "LeftValue", "WidthValue", "LengthValue"})
            form.add(QString::fromLatin1(name), value);
        for (int i = 0; i < 3; ++i) form.add(core::indexed(QStringLiteral("IfControl"), i), value);
        // The first port box starts ticked. Nothing in this table keeps the three boxes exclusive,
        // so a test that wants another port has to tick that one and set IfControl(0) back to 0
        // itself.
        form.set(QStringLiteral("IfControl(0)"), core::ControlProp::Value, -1);
    }
    SetupForm& set(const char* control, const QVariant& v) {
        form.set(QString::fromLatin1(control), core::ControlProp::Value, v);
        return *this;
    }
    SetupForm& tick(const char* control) { return set(control, -1); }
    // The row of `code` in the table the set-up shows for the printer.
    SetupForm& choose(bool slip, const QString& code) {
        // Filling replaces the one shared table, so a row number holds for the kind filled last.
        // The same code sits in different rows of the two tables: EPSLQ loads as row 3 for the
        // list printer and as row 0 for the slip printer.
        printing::FillPrinterTypeList(!slip);
        const auto& rows = state().PrinterTypeTable;
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].Code == code) return set("lstPrinters", int(i));
        // ADD_FAILURE marks the test as failed but lets it run on, and lstPrinters then keeps the
        // value it had before the call.
        ADD_FAILURE() << "no row " << code.toStdString();
        return *this;
    }
};

class PrinterSettings : public ::testing::Test {
  protected:
    PrinterSettings() {
        numaris::installSlots();
        // The end of the program is only counted, so a test can drive a notice up to that point
        // and still check the state afterwards. Whoever resets the program's state in mid-test has
        // to set this hook again.
        shell::programEndHooks().EndApplication = [this] { ++ended; };
        core::state().CountryNumber = 10;
    }
    ~PrinterSettings() override {
        // The destructor body runs before the member tp is destroyed, so the files are closed
        // while the test platform still exists. The country file is closed here for the test that
        // opens it to look at the saved printer block.
        core::CloseCountryFile();
        if (core::state().WinParOpen) core::CloseWinPar();
    }
    // The fixture's record as WINPAR.DAT, read into memory and loaded.
    void load(const core::WinParRecord& r) {
        // A failing ASSERT leaves just this helper, not the calling test, whose later checks would
        // then run on the state of the load before.
        ASSERT_TRUE(writeWinPar(r));
        // The file is closed before it is opened again so that the record in memory comes from the
        // bytes just written. LoadPrinterSettings works on that record in memory and not on the
        // disk, which is why the steps have to stay in this order.
        core::CloseWinPar();
        ASSERT_TRUE(core::OpenWinPar());
        printing::LoadPrinterSettings();
    }
    TestPlatform tp;
    int ended = 0;
};

// Sets the three page figures as given, with no bounds, so that a test can put values into the
// file that the load has to correct. The printer is a port printer on LPT1: and the rest comes
// from the record for country 10.
core::WinParRecord portListRecord(const char* type, int16_t margin, int16_t width, int16_t length) {
    core::WinParRecord r = countryWinParRecord(10);
    rt::putFixed(r.ListPrinterType, QString::fromLatin1(type));
    rt::putFixed(r.ListPrinterPort, QStringLiteral("LPT1:"));
    r.ListPrinterLeftMargin = margin;
    r.ListPrinterWidth = width;
    r.ListPrinterLength = length;
    return r;
}

TEST_F(PrinterSettings, APortListPrinterFromTheFile) {
    // All three page figures need correcting: the margin 0 is raised to 2, the width 120 is cut to
    // 80, and the length 0 is replaced by 63. The corrected figures go to the core state.
    core::WinParRecord r = portListRecord("EPSLQ", 0, 120, 0);
    rt::putFixed(r.ListPrinterInitCodes, esc("@") + esc("x") + QChar(1));
    rt::putFixed(r.ListPrinterBoldCodes, esc("G"));
    rt::putFixed(r.ListPrinterNormalCodes, esc("H"));
    load(r);
    const printing::State& p = state();
    const core::State& c = core::state();
    EXPECT_EQ(c.ListLeftMargin, 2);
    EXPECT_EQ(c.ListLineWidth, 80);
    EXPECT_EQ(c.ListPageLength, 63);
    EXPECT_FALSE(p.ListPrinterViaWindows);
    EXPECT_EQ(p.ListPrinterTypeCode, "EPSLQ");
    // The type code is looked up in the list printers' table, where EPSLQ is row 3. The slip table
    // has its EPSON LQ in row 0, so the two indexes cannot be compared with each other.
    EXPECT_EQ(p.ListPrinterIndex, 3);
    EXPECT_EQ(p.ListPrinterDisplayName, "EPSON LQ");
    EXPECT_EQ(p.ActivePrinterPort, "LPT1:");
    EXPECT_EQ(p.ListInitCode, esc("@") + esc("x") + QChar(1));
    EXPECT_EQ(p.BoldOnCode, esc("G"));
    // The lengths are kept beside the codes and count characters: ESC and H make 2.
    EXPECT_EQ(p.BoldOffCodeLength, 2);
    EXPECT_EQ(p.CondensedPitchCode, QString(QChar(15)));
    EXPECT_EQ(p.NormalPitchCode, esc("P"));
    EXPECT_FALSE(p.ListPrinterIsHp);
    // The empty slip printer type is the first of the slip table.
    EXPECT_EQ(p.SlipPrinterIndex, 0);
    EXPECT_EQ(p.SlipPrinterDisplayName, "EPSON LQ");
    EXPECT_EQ(ended, 0);
}

TEST_F(PrinterSettings, AWindowsListPrinterGetsTheDriverMarkersAndItsPage) {
    core::WinParRecord r = countryWinParRecord(10);
    r.ListPrinterWindows = -1;
    // The stored name has three parts, the printer, its driver and its port. The display name
    // joins the first and the last, so Testdrucker,Standard,lokal becomes Testdrucker an lokal and
    // the driver part is dropped.
    rt::putFixed(r.ListPrinterWindowsName, QStringLiteral("Testdrucker,Standard,lokal"));
    r.ListPrinterWindowsMarker = 0;  // the Windows page fields are not valid
    // A width of 50 would be a usable figure. Because the marker does not hold, it is ignored
    // along with the other page fields, and the default width of 80 is expected below.
    r.ListPrinterWindowsWidth = 50;
    load(r);
    const printing::State& p = state();
    EXPECT_EQ(p.ListPrinterIndex, 0);
    EXPECT_EQ(p.ListPrinterDisplayName, "Testdrucker an lokal");
    // A Windows printer gets these two short marks in place of real printer codes, and its init
    // code is empty. The record's own code fields play no part in it.
    EXPECT_EQ(p.BoldOnCode, esc("B"));
    EXPECT_EQ(p.BoldOffCode, esc("N"));
    EXPECT_TRUE(p.ListInitCode.isEmpty());
    EXPECT_TRUE(p.ListPrinterIsHp);
    EXPECT_EQ(p.ListFontSize, 12);
    EXPECT_EQ(core::state().ListLeftMargin, 2);
    EXPECT_EQ(core::state().ListLineWidth, 80);
    EXPECT_EQ(core::state().ListPageLength, 63);
    EXPECT_EQ(p.BoldOnCodeLength, 2);

    // The shipped record names the PDF printer alone: found without a notice.
    ASSERT_TRUE(writeFile(QStringLiteral("WINPAR.DAT"), newFolderWinParBytes()));
    core::CloseWinPar();
    ASSERT_TRUE(core::OpenWinPar());
    printing::LoadPrinterSettings();
    // p refers to the global state, so it shows the second load without being fetched again. The
    // PDF printer is row 1 of the installed printers, after Testdrucker.
    EXPECT_EQ(p.ListPrinterIndex, 1);
    EXPECT_EQ(p.ListPrinterDisplayName, "PDF-Datei an lokal");
}

TEST_F(PrinterSettings, SlipOptionsOffsetsAndCodesFromTheFile) {
    core::WinParRecord r = countryWinParRecord(10);
    rt::putFixed(r.SlipPrinterType, QStringLiteral("SEI532"));
    rt::putFixed(r.SlipPrinterPort, QStringLiteral("LPT2:"));
    // Slip codes are stored as text, with a byte written as a backslash and three decimal digits.
    // Exactly three digits belong to the number: \0272 is byte 27 followed by the character 2, not
    // byte 272, so this text decodes to ESC @ ESC 2.
    rt::putFixed(r.SlipPrinterInitCodes, QStringLiteral("\\027@\\0272"));
    rt::putFixed(r.SlipPrinterBoldCodes, QStringLiteral("\\027G"));
    rt::putFixed(r.SlipPrinterLqCodes, QStringLiteral("\\027x\\001"));
    r.SlipResolution = 180;
    r.SlipPrintingOption = -1;
    r.SlipPrintAddress = -1;
    r.SlipTopAuto = -1;
    r.SlipBoldOption = 1;  // not 0: on
    r.SlipLqOption = 0;
    r.SlipSmallFont = 1;    // not -1: off
    r.SlipDoubleFeed = -1;  // a port printer never feeds twice
    // Offsets are stored as whole hundredths and held as floats, so 345 becomes 3.45 and -140
    // becomes -1.4.
    r.SlipOffset1 = 345;
    r.SlipOffset2 = -140;
    r.SlipOffset3Marker = 12121;
    r.SlipOffset3 = 12;
    // The marker is checked for each value and not for the pair. Offset 3 has the right one and
    // gives 0.12 for WednesdayX, while offset 4 beside it is refused and leaves WednesdayY at 0
    // despite the stored 99.
    r.SlipOffset4Marker = 12345;  // the wrong marker: 0
    r.SlipOffset4 = 99;
    r.SlipOffset7Marker = 12345;
    r.SlipOffset7 = -50;
    r.SlipOffset8Marker = 12121;  // pair 6 wants 12345
    r.SlipOffset8 = 100;
    load(r);
    const printing::State& p = state();
    EXPECT_TRUE(core::optionGlobals().SlipPrintingOn);
    EXPECT_EQ(p.SlipPrinterTypeCode, "SEI532");
    EXPECT_TRUE(p.SeikoshaSlipPrinter);
    EXPECT_EQ(p.SlipPrinterPort, "LPT2:");
    EXPECT_EQ(p.SlipPrinterIndex, 7);
    EXPECT_EQ(p.SlipInitCode, esc("@") + esc("2"));
    EXPECT_EQ(p.SlipBoldCode, esc("G"));
    EXPECT_EQ(p.SlipLqCode, esc("x") + QChar(1));
    EXPECT_TRUE(p.SlipAddressOption);  // Nordrhein-Westfalen: on paper slips or not
    EXPECT_TRUE(p.SlipTopAutoOn);
    EXPECT_TRUE(p.SlipBoldOn);
    EXPECT_FALSE(p.SlipLqOn);
    EXPECT_FALSE(p.SlipSmallFontOn);
    EXPECT_FALSE(p.SlipDoubleFeedOn);
    EXPECT_FALSE(p.SlipPrinterIsHp);
    EXPECT_FLOAT_EQ(p.SlipOffsets.BaseX, 3.45f);
    EXPECT_FLOAT_EQ(p.SlipOffsets.BaseY, -1.4f);
    EXPECT_FLOAT_EQ(p.SlipOffsets.WednesdayX, 0.12f);
    EXPECT_FLOAT_EQ(p.SlipOffsets.WednesdayY, 0);
    EXPECT_FLOAT_EQ(p.SlipOffsets.FooterX, -0.5f);
    EXPECT_FLOAT_EQ(p.SlipOffsets.AddressY, 0);
    EXPECT_EQ(p.SlipMarkText, "X");  // no mark stored

    // Outside Nordrhein-Westfalen the address needs a German state's paper slips.
    core::state().CountryNumber = 9;
    core::state().PaperTicketMode = false;
    // No file is opened here. The load runs again over the record already in memory, so the
    // address option is still stored as -1 and just the country and the ticket mode have changed.
    printing::LoadPrinterSettings();
    EXPECT_FALSE(p.SlipAddressOption);
}

TEST_F(PrinterSettings, TheMarkAsEnteredStoredAndShownAgain) {
    struct Case {
        const char* entry;
        QString mark;
        // The sign of the marker tells how the mark was entered. With -12121 the mark X is shown
        // again as its code 88, with 12121 as the letter X, although the stored character is the
        // same in both cases.
        int16_t marker;
        const char* shown;
    };
    // A number is taken as a character code when it fits: 88 gives X and 42 gives an asterisk. The
    // numbers -5, 256, 300 and 99999999 do not fit and fall back to X, as an empty entry does. A
    // plain 0 stays the digit 0, and a longer text is cut to two characters, so abc becomes ab.
    const Case cases[] = {
        {"88", "X", -12121, "88"}, {"O", "O", 12121, "O"},     {"", "X", 12121, "X"},
        {"300", "X", 12121, "X"},  {"-5", "X", 12121, "X"},    {"256", "X", 12121, "X"},
        {"0", "0", 12121, "0"},    {"abc", "ab", 12121, "ab"}, {"99999999", "X", 12121, "X"},
        {"42", "*", -12121, "42"},
    };
    load(countryWinParRecord(10));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.entry);
        SetupForm f;
        f.choose(true, QStringLiteral("EPSLQ")).set("MarkValue", QString::fromLatin1(k.entry));
        // Kind 2 stores the slip printer. The cases run over the same record without a reset
        // between them, so each store has to replace both the mark and its marker.
        printing::StorePrinterSettings(2, f.form);
        const core::WinParRecord& r = core::state().WinParRecord;
        EXPECT_EQ(rt::getTrimmedText(r.SlipMarkChar, 2), k.mark);
        EXPECT_EQ(r.SlipMarkMarker, k.marker);
        printing::LoadPrinterSettings();
        EXPECT_EQ(state().SlipMarkText, k.mark);
        EXPECT_EQ(printing::SlipMarkEntryText(), QString::fromLatin1(k.shown));
    }
}

TEST_F(PrinterSettings, OffsetPairsWrittenAndReadPerCountry) {
    struct Case {
        int16_t country;
        bool german, bayern;
        bool wednesdayWritten, kombiWritten;
    };
    const Case cases[] = {
        {17, false, false, false, false},  // Österreich
        {10, true, false, true, false},
        {2, true, true, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.country);
        core::WinParRecord file = countryWinParRecord(k.country);
        file.SlipOffset9Marker = file.SlipOffset10Marker = 12121;
        file.SlipOffset9 = 70;
        file.SlipOffset10 = -30;
        core::State& c = core::state();
        c.CountryNumber = k.country;
        c.GermanStateActive = k.german;
        c.BayernActive = k.bayern;
        state().SlipOffsets.KombiX = 9.5f;  // what this country held before
        load(file);
        // The Kombi-Plus pair is Bayern's alone.
        EXPECT_FLOAT_EQ(state().SlipOffsets.KombiX, k.bayern ? 0.7f : 9.5f);
        printing::SlipOffsets& o = state().SlipOffsets;
        // The record's numbering does not follow the order of this structure. The third pair (0.3,
        // 0.4) goes to offsets 5 and 6, the fourth (0.5, 0.6) to 9 and 10, the fifth (0.7, 0.8) to
        // 11 and 12, and the last (-0.9, 1.0) to 7 and 8.
        o = {1.25f, -0.4f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, -0.9f, 1.0f};
        SetupForm f;
        // The store takes the offsets from the state and needs the form here just for a printer
        // row. The form's LeftValue is unset, and offset 1 still becomes 125 from the 1.25 above.
        f.choose(true, QStringLiteral("EPSLQ"));
        printing::StorePrinterSettings(2, f.form);
        const core::WinParRecord& r = c.WinParRecord;
        EXPECT_EQ(r.SlipOffset1, 125);
        EXPECT_EQ(r.SlipOffset2, -40);
        EXPECT_EQ(r.SlipOffset3Marker, k.wednesdayWritten ? 12121 : 0);
        EXPECT_EQ(r.SlipOffset3, k.wednesdayWritten ? 10 : 0);
        EXPECT_EQ(r.SlipOffset4, k.wednesdayWritten ? 20 : 0);
        // For a country without this pair the record keeps the 70 that came from the file. Only
        // Bayern overwrites it, with 50 from the state's 0.5.
        EXPECT_EQ(r.SlipOffset9, k.kombiWritten ? 50 : 70);
        EXPECT_EQ(r.SlipOffset5Marker, 12121);
        EXPECT_EQ(r.SlipOffset5, 30);
        EXPECT_EQ(r.SlipOffset11, 70);
        EXPECT_EQ(r.SlipOffset12, 80);
        EXPECT_EQ(r.SlipOffset7Marker, 12345);
        EXPECT_EQ(r.SlipOffset7, -90);
        EXPECT_EQ(r.SlipOffset8Marker, 12345);
        EXPECT_EQ(r.SlipOffset8, 100);
    }
}

TEST_F(PrinterSettings, ListCodesAreStoredAsBytesSlipCodesInTheNotation) {
    load(countryWinParRecord(10));
    SetupForm list;
    // Both boxes are set, because the form starts with the first port ticked. IfControl(2) is the
    // third box and stands for LPT3:.
    list.choose(false, QStringLiteral("EPSLQ")).tick("IfControl(2)").set("IfControl(0)", 0);
    list.set("LeftValue", "4").set("WidthValue", "96").set("LengthValue", "70");
    printing::StorePrinterSettings(1, list.form);
    const core::WinParRecord& r = core::state().WinParRecord;
    // The list printer's code holds a zero byte in the middle (ESC ! 0), so the stored field
    // cannot be handled as a zero-terminated string. It is compared over its full 70 characters.
    const QString init =
        printing::DecodeEscapes(QStringLiteral("\\027@\\0272\\027!\\000\\0276\\027x\\001\\027P"));
    EXPECT_EQ(rt::getTrimmedText(r.ListPrinterInitCodes, 70), init);
    EXPECT_EQ(static_cast<unsigned char>(r.ListPrinterBoldCodes[0]), 27);
    EXPECT_EQ(rt::getTrimmedText(r.ListPrinterNormalCodes, 70), esc("H"));
    EXPECT_EQ(rt::getTrimmedText(r.ListPrinterPort, 6), "LPT3:");
    EXPECT_EQ(rt::getTrimmedText(r.ListPrinterType, 6), "EPSLQ");
    EXPECT_EQ(r.ListPrinterLeftMargin, 4);
    EXPECT_EQ(r.ListPrinterWidth, 96);
    EXPECT_EQ(r.ListPrinterLength, 70);
    EXPECT_EQ(r.ListPrinterWindowsMarker, 12345);
    EXPECT_EQ(state().ListInitCode, init);
    EXPECT_EQ(state().ListPrinterDisplayName, "EPSON LQ");
    // The last line is counted from 0: a page of 70 lines ends at 69.
    EXPECT_EQ(core::state().PrinterPageLastLine, 69);

    SetupForm slip;
    slip.choose(true, QStringLiteral("EPSLQ")).tick("CheckBold").tick("CheckLq").tick("UseSmallFont");
    // The flag is raised beforehand so that its fall after the store can be seen.
    shell::state().SlipPrinterInitSent = true;
    printing::StorePrinterSettings(2, slip.form);
    EXPECT_EQ(rt::getTrimmedText(r.SlipPrinterInitCodes, 70),
              QStringLiteral("\\027@\\0272\\027!\\000\\0276\\027C\\025\\027g"));
    EXPECT_EQ(rt::getTrimmedText(r.SlipPrinterBoldCodes, 70), QStringLiteral("\\027G"));
    EXPECT_EQ(rt::getTrimmedText(r.SlipPrinterLqCodes, 70), QStringLiteral("\\027x\\001"));
    EXPECT_EQ(rt::getTrimmedText(r.SlipPrinterType, 6), "EPSLQ");
    EXPECT_EQ(r.SlipResolution, 180);
    EXPECT_EQ(r.SlipBoldOption, -1);
    EXPECT_EQ(r.SlipLqOption, -1);
    EXPECT_EQ(r.SlipSmallFont, -1);
    EXPECT_EQ(state().SlipBoldCode, esc("G"));
    EXPECT_FALSE(shell::state().SlipPrinterInitSent);  // the next slip job sends the new codes

    // Fields a number field cannot hold: a negative margin, a width of 0 and a length of 0 change
    // nothing; a value beyond 16 bits is bounded before it is stored.
    list.set("LeftValue", "-3").set("WidthValue", "0").set("LengthValue", "0");
    printing::StorePrinterSettings(1, list.form);
    EXPECT_EQ(r.ListPrinterLeftMargin, 4);
    EXPECT_EQ(r.ListPrinterWidth, 96);
    EXPECT_EQ(r.ListPrinterLength, 70);
    // Simply cutting these numbers to 16 bits would turn 99999 into -31073 and -99999 into 31073,
    // a refused margin and an accepted width. Bounded first, 99999 becomes 32767 and is stored,
    // while -99999 stays negative and leaves the width at 96.
    list.set("LeftValue", "99999").set("WidthValue", "-99999");
    printing::StorePrinterSettings(1, list.form);
    EXPECT_EQ(r.ListPrinterLeftMargin, 32767);
    EXPECT_EQ(r.ListPrinterWidth, 96);
}

TEST_F(PrinterSettings, AWindowsSlipPrinterBoldCodeInitAndDoubleFeed) {
    struct Case {
        QList<int> bins;
        int16_t field, bold;
        bool doubleFeed;
    };
    // The double feed needs the stored option and both paper bins 1 and 2. An additional bin such
    // as 4 does no harm, while one bin, no bins or an option of 0 turn it off.
    const Case cases[] = {
        {{1, 2}, -1, 0, true}, {{1, 2, 4}, -1, -1, true}, {{1}, -1, 0, false},
        {{}, -1, -1, false},   {{1, 2}, 0, 0, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.bins.size());
        // The bins have to be set before the load, since the load is what asks the printer for
        // them.
        tp.printers().setPaperBins(QStringLiteral("Testdrucker"), k.bins);
        core::WinParRecord r = countryWinParRecord(10);
        r.SlipPrinterWindows = -1;
        rt::putFixed(r.SlipPrinterWindowsName, QStringLiteral("Testdrucker,Standard,lokal"));
        rt::putFixed(r.SlipPrinterInitCodes, QStringLiteral("\\027@"));
        rt::putFixed(r.SlipPrinterBoldCodes, QString());
        r.SlipBoldOption = k.bold;
        r.SlipDoubleFeed = k.field;
        load(r);
        const printing::State& p = state();
        EXPECT_EQ(p.SlipPrinterIndex, 0);
        EXPECT_EQ(p.SlipBoldCode, esc("B"));
        EXPECT_TRUE(p.SlipInitCode.isEmpty());
        EXPECT_EQ(p.SlipDoubleFeedOn, k.doubleFeed);
        EXPECT_TRUE(p.SlipPrinterIsHp);
        EXPECT_EQ(p.SlipFontSize, 10);
    }

    // Stored from the form: the Windows code, ESC "B" only with bold printing, the double feed box.
    SetupForm f;
    f.choose(true, QStringLiteral("PDF-Datei,Standard,lokal")).tick("CheckDoppel").tick("CheckBold");
    core::state().SlipWindowsPrinterMode = true;
    f.tick("CheckUpsideDown");
    printing::StorePrinterSettings(2, f.form);
    const core::WinParRecord& r = core::state().WinParRecord;
    EXPECT_EQ(rt::getTrimmedText(r.SlipPrinterWindowsName, 40), "PDF-Datei,Standard,lokal");
    // The mark is stored with a real ESC byte here, while a port printer's bold code goes into the
    // same field as the text \027G.
    EXPECT_EQ(rt::getTrimmedText(r.SlipPrinterBoldCodes, 70), esc("B"));
    // The ticked box is stored as it stands. No bins were set for PDF-Datei in this test, and
    // whether the printer can feed twice does not change the stored field.
    EXPECT_EQ(r.SlipDoubleFeed, -1);
    EXPECT_EQ(r.SlipUpsideDown, -1);
    EXPECT_EQ(state().SlipPrinterDisplayName, "PDF-Datei an lokal");
}

TEST_F(PrinterSettings, AbbrechenLeavesTheFileAndTheStateAsStored) {
    core::WinParRecord file = portListRecord("IBM9", 3, 70, 60);
    rt::putFixed(file.SlipPrinterType, QStringLiteral("STAR9"));
    rt::putFixed(file.SlipMarkChar, QStringLiteral("O"));
    file.SlipMarkMarker = 12121;
    file.SlipOffset1 = 120;
    load(file);
    const QByteArray before = readFile(QStringLiteral("WINPAR.DAT"));
    SetupForm f;
    f.choose(true, QStringLiteral("EPSLQ")).set("MarkValue", "Z");
    // What an open form changes directly, and what its store would take in memory.
    state().SlipOffsets.BaseX = 7;
    state().SlipPrinterViaWindows = true;
    state().SlipMarkText = QStringLiteral("#");
    core::state().WinParRecord.SlipOffset1 = 700;
    // With 0 the save acts as Abbrechen: it drops the form, takes the record from the file again
    // and loads the state from it. The changes made above to state and record are there to prove
    // that both are replaced.
    core::state().ContinueFlag = 0;
    printing::SavePrinterSettings(2, f.form);
    EXPECT_EQ(readFile(QStringLiteral("WINPAR.DAT")), before);
    EXPECT_EQ(rt::recordToBytes(core::state().WinParRecord), before);
    EXPECT_FLOAT_EQ(state().SlipOffsets.BaseX, 1.2f);
    EXPECT_FALSE(state().SlipPrinterViaWindows);
    EXPECT_EQ(state().SlipPrinterTypeCode, "STAR9");
    EXPECT_EQ(state().SlipMarkText, "O");
    EXPECT_EQ(state().ListPrinterTypeCode, "IBM9");
    // The list printer is loaded again too. Character 18 is the normal pitch of the IBM type,
    // where an EPSON LQ would have ESC P.
    EXPECT_EQ(state().NormalPitchCode, QString(QChar(18)));

    // OK writes the form's values and loads them; the country's printer block follows.
    core::state().ContinueFlag = -1;
    printing::SavePrinterSettings(2, f.form);
    // The file is read separately from the record in memory, so these checks show what was written
    // to disk. The form is the same one that was dropped before, now with ContinueFlag at -1.
    EXPECT_EQ(readWinPar().SlipMarkMarker, 12121);
    EXPECT_EQ(rt::getTrimmedText(readWinPar().SlipPrinterType, 6), "EPSLQ");
    EXPECT_EQ(state().SlipMarkText, "Z");
    EXPECT_EQ(state().SlipResolution, 180);
    ASSERT_TRUE(core::OpenCountryFile());
    ASSERT_TRUE(core::ReadCountryRecord(10));
    EXPECT_EQ(rt::getTrimmedText(core::state().CountryRecord.SlipPrinterType, 6), "EPSLQ");
    EXPECT_EQ(core::state().CountryRecord.PrinterMarker, core::kCountryBlockMarker);
}

TEST_F(PrinterSettings, AMissingWindowsPrinterAsksUntilTheProgramEnds) {
    struct Case {
        bool slip;
        const char* stored;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {true, "Laser 5,HP Laser,Büro 2", "Unbekannter Spielschein-Drucker gefunden!", "(Laser 5 an Büro 2)"},
        {false, "Alt", "Unbekannter System-Drucker gefunden!", "(Alt)"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.first);
        // Each case starts as a fresh program: the one before has ended.
        numaris::resetAllState();
        numaris::installSlots();
        shell::programEndHooks().EndApplication = [this] { ++ended; };
        core::state().CountryNumber = 10;
        ended = 0;
        core::WinParRecord r = countryWinParRecord(10);
        (k.slip ? r.SlipPrinterWindows : r.ListPrinterWindows) = -1;
        rt::putFixed(k.slip ? r.SlipPrinterWindowsName : r.ListPrinterWindowsName,
                     QString::fromUtf8(k.stored));
        ASSERT_TRUE(writeWinPar(r));
        core::CloseWinPar();
        // The steps of load() are written out because the answers must be scripted before
        // LoadPrinterSettings runs: the notice and the set-up appear inside that call.
        ASSERT_TRUE(core::OpenWinPar());
        std::vector<QStringList> notices;
        // Makes a handler that notes the lines of the notice and answers with the given button, 0
        // for OK and 1 for Abbrechen. It holds notices by reference, so the list has to live until
        // LoadPrinterSettings has returned.
        const auto answer = [&notices](int button) {
            return [&notices, button](const platform::Prompt& prompt) {
                notices.push_back(prompt.lines);
                platform::Reply reply;
                reply.button = button;
                return reply;
            };
        };
        // OK opens the set-up; Abbrechen there brings the notice back, whose Abbrechen ends the program.
        auto& script = tp.interaction();
        script.expect(platform::PromptKind::Message, answer(0));
        int setups = 0;
        script.expect(platform::PromptKind::Dialog, [&setups, &k](const platform::Prompt& prompt) {
            ++setups;
            EXPECT_EQ(prompt.name, k.slip ? "PrinterFormLotto" : "PrinterFormStandard");
            EXPECT_TRUE(state().PrinterRecheckRunning);
            return platform::Reply{1, {}, false};
        });
        script.expect(platform::PromptKind::Message, answer(1));
        printing::LoadPrinterSettings();
        EXPECT_TRUE(script.allConsumed());
        ASSERT_EQ(notices.size(), 2u);
        for (const QStringList& lines : notices)
            EXPECT_EQ(lines, QStringList({QString::fromUtf8(k.first), QString::fromUtf8(k.second), QString(),
                                          QStringLiteral("Definieren Sie bitte den Drucker jetzt neu!")}));
        EXPECT_EQ(setups, 1);
        EXPECT_FALSE(state().PrinterRecheckRunning);
        EXPECT_TRUE(core::state().ProgramEnding);
        // Exactly one call is expected, although the notice was shown twice.
        EXPECT_EQ(ended, 1);
    }
}

TEST_F(PrinterSettings, AnExportEntryTurnsThePrintMenuIntoTheExportMenu) {
    core::State& c = core::state();
    c.CountryNumber = 17;  // Österreich
    c.Lotto45Country = c.AustriaActive = true;
    c.GermanStateActive = false;
    // The offer and the name are set before the printer table is filled, because the export entry
    // is one of its rows and its code is made from the name.
    c.ExportTargetOffered = true;
    c.ExportTargetName = QStringLiteral("Orlimber");
    load(countryWinParRecord(17));
    EXPECT_FALSE(c.SlipExportMode);
    EXPECT_EQ(shell::menuCaption(QStringLiteral("DruckenSub"), 0), "Drucken Generierte &Spiele");

    SetupForm f;
    f.choose(true, QStringLiteral("Orlimber,Orlimber,A:"));
    c.ContinueFlag = -1;
    printing::SavePrinterSettings(2, f.form);
    const core::WinParRecord stored = readWinPar();
    // An export entry uses two fields of the record: the type says EXPORT, and the full code
    // stands in the field for the Windows printer name. After the load the state's type code is
    // the full code and not the word EXPORT, and the path is made from its last part, so A:
    // becomes A:\.
    EXPECT_EQ(rt::getTrimmedText(stored.SlipPrinterType, 6), "EXPORT");
    EXPECT_EQ(rt::getTrimmedText(stored.SlipPrinterWindowsName, 40), "Orlimber,Orlimber,A:");
    EXPECT_TRUE(c.SlipExportMode);
    EXPECT_FALSE(systems::state().SlipPrinterIsPrinter);
    EXPECT_EQ(state().ExportTargetPath, "A:\\");
    EXPECT_EQ(state().SlipPrinterTypeCode, "Orlimber,Orlimber,A:");
    EXPECT_EQ(state().SlipPrinterIndex, 10);
    EXPECT_EQ(state().SlipPrinterDisplayName, "Orlimber-Export an A:");
    const QStringList exported = {"Exportieren Generierte &Spiele", "Exportieren Stan&dardspiele",
                                  "Exportieren &Blankoscheine", "Exportieren &Eigene Systeme"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(shell::menuCaption(QStringLiteral("DruckenSub"), i), exported[i]);
    EXPECT_EQ(shell::menuCaption(QStringLiteral("TopLevel"), 2), "&Exportieren");
    EXPECT_TRUE(shell::menuState().PrintPictureExport);

    // Choosing a port printer and saving again has to undo every change of the export: the mode,
    // the captions and the picture. ContinueFlag is still -1 from the first save.
    f.choose(true, QStringLiteral("EPSLQ"));
    printing::SavePrinterSettings(2, f.form);
    EXPECT_FALSE(c.SlipExportMode);
    EXPECT_TRUE(systems::state().SlipPrinterIsPrinter);
    EXPECT_EQ(shell::menuCaption(QStringLiteral("DruckenSub"), 0), "Drucken Generierte &Spiele");
    EXPECT_EQ(shell::menuCaption(QStringLiteral("TopLevel"), 2), "&Drucken");
    EXPECT_FALSE(shell::menuState().PrintPictureExport);

    // Where the export is offered only to the developer, the entry leaves no slip printer at all.
    c.CountryNumber = 10;
    c.Lotto45Country = c.AustriaActive = false;
    rt::putFixed(c.WinParRecord.SlipPrinterType, QStringLiteral("EXPORT"));
    rt::putFixed(c.WinParRecord.SlipPrinterWindowsName, QStringLiteral("Orlimber,Orlimber,A:"));
    printing::LoadPrinterSettings();
    EXPECT_TRUE(c.SlipExportMode);
    EXPECT_TRUE(systems::state().SlipPrinterIsPrinter);
    EXPECT_EQ(state().SlipPrinterIndex, -1);
}

// Printer fields of any value: the defaults or the notice, never a crash.
TEST_F(PrinterSettings, RandomPrinterFieldsLoadCleanly) {
    // The fixed seed gives the same 300 records on each run, so a failing round can be repeated by
    // its number. A new draw added anywhere in the loop changes all the values after it.
    std::mt19937 gen(57);
    const auto randomText = [&gen](int maxLength) {
        // The literal starts with three backslashes, which makes escapes more frequent, many of
        // them broken or with numbers above 255. The umlaut and character 1 add text outside plain
        // ASCII.
        static const QString alphabet = QStringLiteral("\\\\\\0123456789ABCXx,:. ") + QChar(0xE4) + QChar(1);
        QString t;
        const int n = static_cast<int>(gen() % static_cast<unsigned>(maxLength + 1));
        for (int i = 0; i < n; ++i) t += alphabet[static_cast<qsizetype>(gen() % alphabet.size())];
        return t;
    };
    // The subtraction is unsigned and wraps, and the cast keeps the low 16 bits, so a draw of 0
    // gives -32768 and one of 65535 gives 32767.
    const auto number = [&gen] { return static_cast<int16_t>(gen() % 65536u - 32768); };
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        core::WinParRecord r = countryWinParRecord(10);
        for (char* f : {r.SlipPrinterInitCodes, r.SlipPrinterBoldCodes, r.SlipPrinterLqCodes,
                        r.ListPrinterInitCodes, r.ListPrinterBoldCodes, r.ListPrinterNormalCodes})
            rt::putFixedText(f, 70, randomText(70));
        rt::putFixed(r.SlipPrinterType, randomText(6));
        rt::putFixed(r.ListPrinterType, randomText(6));
        rt::putFixed(r.SlipMarkChar, randomText(2));
        for (int16_t* n :
             {&r.ListPrinterWidth, &r.ListPrinterLength, &r.ListPrinterLeftMargin, &r.SlipResolution,
              &r.SlipMarkMarker, &r.SlipOffset1, &r.SlipOffset2, &r.SlipDoubleFeed})
            *n = number();
        // A random number would hit this marker about once in 65536 draws. Setting it in half of
        // the rounds makes sure that marks entered as a code are loaded too.
        r.SlipMarkMarker = gen() % 2 ? int16_t(-12121) : r.SlipMarkMarker;
        // A Windows printer now and then, installed or not.
        const bool windows = gen() % 4 == 0;
        const bool gone = gen() % 2 == 0;
        r.ListPrinterWindows = windows ? -1 : 0;
        rt::putFixed(r.ListPrinterWindowsName,
                     gone ? QChar(1) + randomText(39) : QStringLiteral("Testdrucker"));
        // Abbrechen on the notice in an earlier round has left the program ending, so the flag is
        // lowered before the next load.
        core::state().ProgramEnding = false;
        if (windows && gone)
            tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("System-Drucker"), 1);
        core::state().WinParRecord = r;
        printing::LoadPrinterSettings();
        EXPECT_TRUE(tp.interaction().allConsumed());
        // After the notice the program is ending, so the page figures of such a round are not
        // checked.
        if (windows && gone) continue;
        const core::State& c = core::state();
        EXPECT_GE(c.ListLeftMargin, 2);
        EXPECT_TRUE(c.ListLineWidth > 0 && c.ListLineWidth <= 80);
        EXPECT_GT(c.ListPageLength, 0);
        EXPECT_FALSE(state().SlipMarkText.isEmpty());
        EXPECT_EQ(state().BoldOnCodeLength, state().BoldOnCode.size());
    }
}

}  // namespace
}  // namespace numaris::test
