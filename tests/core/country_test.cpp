/*
 * Exercises the country records of LAND.DAT, the country selection dialog and the renaming of data
 * files per country, on real files in a test data directory. Settings pass from WINPAR.DAT into
 * state().WinParRecord and on, block by block, through state().CountryRecord into a country's
 * 512-byte record, or back. In the block calls -1 stores and 0 loads; a load that finds no valid
 * marker stores values instead. The tests share the global state() and the replaceable
 * countryServices(), so the fixtures set what they need before each test. state().CountryNumber
 * must hold the new country before ApplyCountry runs, which is handed just the old one.
 */
#include "core/country.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <random>

#include "core/slots.h"
#include "core/state.h"
#include "core/winpar.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "shell/state.h"
#include "support/test_platform.h"

using namespace numaris;
using core::CountryRecord;
using core::state;
using core::WinParRecord;

namespace {

// Marks a block of a country record as written. 12121 is 0x2F59, so it lies in the file as the
// bytes 59 2f; a block whose marker reads otherwise is treated as never stored.
constexpr int16_t kValid = 12121;

// Builds the two bytes by hand, low byte first, so the expected file contents do not depend on the
// byte order of the machine: 300 is 0x012C and gives 2c 01, while -1 gives ff ff.
QByteArray i16(int16_t v) {
    QByteArray b(2, '\0');
    b[0] = static_cast<char>(v & 0xff);
    b[1] = static_cast<char>((v >> 8) & 0xff);
    return b;
}

// The bytes go through uint8_t because a plain char may be signed: a low byte of 0xfe would
// otherwise widen to a negative int and overwrite the high byte in the OR. With the casts, fe ff
// reads as -2. The caller must make sure that offset + 1 lies inside the array.
int16_t readI16(const QByteArray& b, int offset) {
    return static_cast<int16_t>(static_cast<uint8_t>(b[offset]) | (static_cast<uint8_t>(b[offset + 1]) << 8));
}

// A WINPAR.DAT as an installation ships it, country 10 in force.
WinParRecord baseWinPar() {
    // Zeroing the whole record first gives the fields not named below a known value, which matters
    // because records are later written and compared as raw bytes.
    WinParRecord w;
    std::memset(&w, 0, sizeof w);
    w.Marker = kValid;
    w.CountryNumber = 10;
    w.HighestTicketNumber = 1;
    rt::putFixed(w.SlipPrinterPort, QStringLiteral("LPT1:"));
    rt::putFixed(w.SlipPrinterType, QStringLiteral("EPS24"));
    rt::putFixed(w.SlipPrinterInitCodes, QStringLiteral("27,64"));
    rt::putFixed(w.SlipPrinterBoldCodes, QStringLiteral("27,69"));
    rt::putFixed(w.SlipPrinterLqCodes, QStringLiteral("27,120,1"));
    rt::putFixed(w.SlipMarkChar, QStringLiteral("X"));
    rt::putFixed(w.ListPrinterWindowsName, QStringLiteral("Laser Liste"));
    rt::putFixed(w.SlipPrinterWindowsName, QStringLiteral("Nadel Schein"));
    // The run times and tip count reappear in later checks: TipCount1 = 10 is what a record
    // without markers must take over.
    w.RunWeeks1 = 4;
    w.RunWeeks5 = 4;
    w.TipCount1 = 10;
    return w;
}

// Starts each test with country 10 both in state() and in WINPAR.DAT, and with no LAND.DAT written
// by the fixture. The helpers below open WINPAR.DAT, work on state().WinParRecord, write it and
// close it again, so a test can chain them in any order.
struct CountryFixture : ::testing::Test {
    test::TestPlatform tp;

    void SetUp() override {
        // The country's own blocks: the core's ticket blocks, no ticket store or printing behind them.
        core::resetCountryServices();
        // These hooks are replaced after the reset, which would otherwise undo them.
        // LoadCountryTicketDefaults is left as the reset installs it, because editSettings needs
        // it to reach the ticket blocks.
        core::CountryServices& s = core::countryServices();
        s.LoadRangeDefaults = s.LoadRunsDefaults = [](int) {};
        s.LoadPrinterSettings = s.SetDefaultSlipOffsets = [] {};
        s.ChangeTicketCountry = [](int) {};
        s.EditedTicketCountry = [] { return 0; };
        // The file has to exist before a test calls OpenWinPar, which fills state().WinParRecord
        // from it.
        writeWinPar(baseWinPar());
        state().CountryNumber = 10;
        core::SetStateNames();
    }
    // A failed assertion can leave a test in the middle of a helper with files still open. Closing
    // them here keeps that from reaching the next test.
    void TearDown() override {
        core::CloseCountryFile();
        if (state().WinParOpen) core::CloseWinPar();
    }

    // ASSERT_TRUE returns from the function it stands in, so it needs a void function and ends
    // just this helper; the failure is recorded, but the calling test goes on.
    static void writeWinPar(const WinParRecord& w) {
        ASSERT_TRUE(test::writeFile(QStringLiteral("WINPAR.DAT"), rt::recordToBytes(w)));
    }

    // The start: the country of the record is applied with nothing to store.
    void start() {
        ASSERT_TRUE(core::OpenWinPar());
        core::ApplyCountry(0, -1);
        EXPECT_TRUE(core::WriteWinPar());
        core::CloseWinPar();
    }

    // What the ticket store's country change does around ApplyCountry.
    void changeCountry(int16_t to) {
        // The old number is saved before it is overwritten. ApplyCountry(old, 0) then stores the
        // blocks of the old country and loads those of the one now in state(); setting the number
        // afterwards would load the old country again.
        const int16_t old = state().CountryNumber;
        state().CountryNumber = to;
        ASSERT_TRUE(core::OpenWinPar());
        core::ApplyCountry(old, 0);
        // The record carries a country number of its own. It is brought into line before the
        // write, so that WINPAR.DAT on disk names the same country as state().
        state().WinParRecord.CountryNumber = to;
        EXPECT_TRUE(core::WriteWinPar());
        core::CloseWinPar();
    }

    // A settings dialog: open, change, store the country's blocks, write, close.
    void editSettings(const std::function<void(WinParRecord&)>& change) {
        ASSERT_TRUE(core::OpenWinPar());
        change(state().WinParRecord);
        // Three calls are needed since each covers its own part of the record: printer settings,
        // prices, and the ticket blocks with run times and tip counts. All take the values from
        // state().WinParRecord, so they must follow the change.
        core::CountryPrinterBlock(state().CountryNumber, -1);
        core::CountryPriceBlock(state().CountryNumber, -1);
        core::countryServices().LoadCountryTicketDefaults(state().CountryNumber, -1);
        EXPECT_TRUE(core::WriteWinPar());
        core::CloseWinPar();
    }

    // Reads the file afresh at each call, so a check sees what is on disk and not what
    // state().CountryRecord happens to hold.
    static QByteArray landBytes() { return test::readFile(QStringLiteral("LAND.DAT")); }
    // Countries count from 1 and records from byte 0, hence country - 1: country 17 starts at 16 *
    // 512 = 8192. A file that ends earlier yields fewer than 512 bytes, so callers use this for
    // records that must have been written.
    static CountryRecord landRecord(int country) {
        return rt::recordFromBytes<CountryRecord>(landBytes().mid((country - 1) * 512, 512));
    }
};

// The fields a country keeps: printer block, run times, tip counts and prices.
QByteArray countryFields(const WinParRecord& w) {
    // Joins raw byte ranges of the record, 420 bytes in all, so that two states compare with one
    // ==. Each range starts at a named field and may run on over its neighbours, so the lengths
    // depend on the member order of WinParRecord. A field moved or inserted there means adjusting
    // them here.
    QByteArray b;
    auto add = [&](const void* p, size_t n) {
        b.append(static_cast<const char*>(p), static_cast<qsizetype>(n));
    };
    // 222 bytes in one piece: two fields of 6 and three of 70, from the port to the last of the
    // code strings.
    add(w.SlipPrinterPort, 6 * 2 + 70 * 3);
    add(&w.SlipOffset1, 14);
    add(&w.SlipBoldOption, 4);
    add(&w.SlipDoubleFeed, 2);
    add(&w.SlipSmallFont, 2);
    add(&w.SlipOffset5Marker, 8);
    add(&w.ListPrinterWindows, 6);
    add(&w.SlipResolution, 2);
    add(&w.SlipMarkMarker, 4);
    add(&w.SlipOffset3Marker, 8);
    add(&w.RunWeeks1, 16);
    add(&w.PriceForm1, 6);
    add(&w.PriceMarker, 22);
    add(&w.RunWeeks4, 2);
    // Two printer names of 40 characters lying next to each other, the list printer's and the slip
    // printer's.
    add(w.ListPrinterWindowsName, 80);
    add(&w.SlipOffset6Marker, 22);
    return b;
}

}  // namespace

// Pins the file layout byte by byte, because a record written once must stay readable. The offsets
// follow from the field sizes: marker at 0, port at 2, type at 8, three strings of 70 from 14, and
// so the first slip offset at 14 + 210 = 224.
TEST(CountryRecordLayout, GoldenBytesOfAStoredRecord) {
    test::TestPlatform tp;
    CountryRecord r;
    std::memset(&r, 0, sizeof r);
    r.PrinterMarker = kValid;
    rt::putFixed(r.SlipPrinterPort, QStringLiteral("LPT2:"));
    rt::putFixed(r.SlipPrinterType, QStringLiteral("HP"));
    r.SlipOffset1 = 0x0102;
    r.SlipResolution = 300;
    r.RunWeeksMarker = kValid;
    r.RunWeeks4 = 12;
    r.TipCount4 = 2;
    r.SlipOffset9 = -2;
    rt::putFixed(r.ListPrinterWindowsName, QStringLiteral("Ä"));
    r.TipCountMarker = kValid;
    r.PriceMarker = kValid;
    r.PriceForm3 = 800;
    r.FeeGluecksspiraleWeeks = 100;
    r.OnlineTicketOption = -1;
    // WriteCountryRecord takes no record as an argument; it writes the one in state(), so the
    // prepared copy has to be put there first.
    state().CountryRecord = r;
    ASSERT_TRUE(core::OpenCountryFile());
    ASSERT_TRUE(core::WriteCountryRecord(2));
    core::CloseCountryFile();

    const QByteArray file = test::readFile(QStringLiteral("LAND.DAT"));
    // Record 2 covers bytes 512 to 1023, so writing it alone gives a file of two records. An
    // ASSERT is used because the slices below would be meaningless on a shorter file.
    ASSERT_EQ(file.size(), 1024);
    EXPECT_EQ(file.left(512), QByteArray(512, '\0'));  // record 1 never written
    const QByteArray rec = file.mid(512);
    EXPECT_EQ(rec.mid(0, 2), QByteArray("\x59\x2f", 2));
    EXPECT_EQ(rec.mid(2, 6), QByteArray("LPT2: "));
    EXPECT_EQ(rec.mid(8, 6), QByteArray("HP    "));
    // 0x0102 has two different bytes and so shows the order: 02 comes first in the file.
    EXPECT_EQ(rec.mid(224, 2), QByteArray("\x02\x01", 2));
    EXPECT_EQ(rec.mid(254, 2), i16(300));
    EXPECT_EQ(rec.mid(256, 2), i16(kValid));
    EXPECT_EQ(rec.mid(266, 2), i16(12));
    EXPECT_EQ(rec.mid(274, 2), i16(2));
    EXPECT_EQ(rec.mid(280, 2), QByteArray("\xfe\xff", 2));
    // The name is stored in code page 1252, where Ä is the single byte c4, and is filled up with
    // blanks to 36. In UTF-8 it would take two bytes and leave one blank fewer.
    EXPECT_EQ(rec.mid(288, 36), QByteArray("\xc4") + QByteArray(35, ' '));
    EXPECT_EQ(rec.mid(364, 2), i16(kValid));
    EXPECT_EQ(rec.mid(366, 2), i16(kValid));
    EXPECT_EQ(rec.mid(372, 2), i16(800));
    EXPECT_EQ(rec.mid(394, 2), i16(100));
    EXPECT_EQ(rec.mid(420, 2), QByteArray("\xff\xff", 2));
    // The fields end at byte 422; the remaining 90 bytes up to 512 keep the zeros of the memset.
    EXPECT_EQ(rec.mid(422, 90), QByteArray(90, '\0'));
}

// A store for country 10 into a missing file must create it with nine zeroed records in front, 9 *
// 512 = 4608 bytes, and then the record itself. Those zeros matter later, as a marker of 0 makes
// the countries before it count as never stored.
TEST_F(CountryFixture, StoreWritesOnlyItsBlockAtTheCountrysPosition) {
    ASSERT_TRUE(core::OpenWinPar());
    ASSERT_TRUE(core::CountryPrinterBlock(10, -1));
    core::CloseWinPar();
    const QByteArray file = landBytes();
    ASSERT_EQ(file.size(), 10 * 512);
    EXPECT_EQ(file.left(9 * 512), QByteArray(9 * 512, '\0'));
    const QByteArray rec = file.mid(9 * 512);
    EXPECT_EQ(readI16(rec, 0), kValid);
    EXPECT_EQ(rec.mid(2, 6), QByteArray("LPT1: "));
    EXPECT_EQ(rec.mid(154, 8), QByteArray("27,120,1"));
    EXPECT_EQ(rec.mid(250, 2), QByteArray("X "));
    EXPECT_EQ(rec.mid(288, 36), QByteArray("Laser Liste").leftJustified(36, ' '));
    EXPECT_EQ(rec.mid(324, 36), QByteArray("Nadel Schein").leftJustified(36, ' '));
    // The blocks have markers of their own, so storing the printer block must leave those at 256,
    // 364 and 366 at 0. If one were set here, a later load would take zeros for stored run times
    // or prices.
    EXPECT_EQ(readI16(rec, 256), 0);  // run-time block untouched
    EXPECT_EQ(readI16(rec, 364), 0);
    EXPECT_EQ(readI16(rec, 366), 0);
    // A block call opens and closes LAND.DAT by itself; the test never opened it.
    EXPECT_FALSE(state().CountryFileOpen);
}

// Two countries get different settings and are visited in turn, 10, 2, 10, 2. Each return must
// bring back all the compared bytes, which fails if a field is missing from either the store or
// the load side of a block.
TEST_F(CountryFixture, LeavingACountryAndComingBackRestoresEveryBlock) {
    start();
    editSettings([](WinParRecord& w) {
        rt::putFixed(w.SlipPrinterPort, QStringLiteral("LPT3:"));
        rt::putFixed(w.SlipPrinterType, QStringLiteral("NEC"));
        rt::putFixed(w.SlipPrinterInitCodes, QStringLiteral("27,116"));
        w.SlipOffset1 = 55;
        w.SlipOffset2 = -20;
        // The markers beside the offsets get differing values, 12345, 12121 and -12121, to show
        // that they are carried over as they are and not normalised to one value.
        w.SlipOffset7Marker = 12345;
        w.SlipOffset7 = 7;
        w.SlipOffset9Marker = kValid;
        w.SlipOffset9 = 9;
        w.SlipOffset12Marker = kValid;
        w.SlipOffset12 = 12;
        w.SlipOffset8Marker = 12345;
        w.SlipOffset8 = 8;
        w.SlipMarkMarker = -12121;
        rt::putFixed(w.SlipMarkChar, QStringLiteral("O"));
        w.SlipResolution = 216;
        w.SlipPrinterWindows = -1;
        w.SlipUpsideDown = -1;
        w.OnlineTicketOption = -1;
        w.PriceForm1 = 1250;
        w.PriceForm2 = 625;
        w.PriceForm3 = 1000;
        w.FeeNormalOneWeek = 600;
        w.FeeSystemWeeks = 2500;
        w.ExtraLottery1Price = 250;
        w.ExtraLottery2Price = 125;
        w.GluecksspiralePrice = 5000;
        w.PriceMarker2 = 12345;
        w.FeeGluecksspiraleWeeks = 700;
        w.RunWeeks1 = 6;
        w.RunWeeks2 = 3;
        w.RunWeeks3 = 2;
        w.RunWeeks4 = 12;
        w.RunWeeks5 = 4;
        w.TipCount1 = 12;
        w.TipCount2 = 2;
        w.TipCount3 = 1;
        w.TipCount4 = 2;
    });
    const QByteArray country10 = countryFields(state().WinParRecord);

    // Country 2 has no record yet, so this first change leaves the printer settings of country 10
    // in force and stores them for country 2. The edit after it then changes only some of the
    // fields.
    changeCountry(2);
    editSettings([](WinParRecord& w) {
        rt::putFixed(w.SlipPrinterPort, QStringLiteral("LPT2:"));
        w.SlipOffset1 = 1;
        w.SlipOffset9 = 99;
        w.OnlineTicketOption = 0;
        w.PriceForm1 = 100;
        w.FeeNormalOneWeek = 35;
        w.RunWeeks1 = 1;
        w.TipCount1 = 5;
        w.RunWeeks4 = 3;
    });
    const QByteArray country2 = countryFields(state().WinParRecord);
    // Guards the comparisons below: if both snapshots were equal, coming back would prove nothing.
    ASSERT_NE(country2, country10);

    changeCountry(10);
    EXPECT_EQ(countryFields(state().WinParRecord), country10);
    // What the disk holds agrees with memory.
    EXPECT_EQ(countryFields(rt::recordFromBytes<WinParRecord>(test::readFile(QStringLiteral("WINPAR.DAT")))),
              country10);

    changeCountry(2);
    EXPECT_EQ(countryFields(state().WinParRecord), country2);
}

// Record 17 does not exist, so the price block falls back on defaults for that country instead of
// taking all current prices. The defaults overwrite some fields and leave others, and distinct
// starting values such as 111 and 222 show which is which.
TEST_F(CountryFixture, FirstLoadOfAustriaTakesItsDefaultPrices) {
    start();
    editSettings([](WinParRecord& w) {
        w.PriceForm1 = 111;
        w.PriceForm2 = 222;
        w.PriceForm3 = 333;
        w.GluecksspiralePrice = 444;
        w.FeeNormalOneWeek = 50;
        w.FeeNormalWeeks = 60;
        w.FeeSystemOneWeek = 70;
        w.FeeSystemWeeks = 80;
        w.FeeGluecksspiraleOneWeek = 90;
        w.FeeGluecksspiraleWeeks = 95;
        w.ExtraLottery1Price = 250;
        w.ExtraLottery2Price = 175;
    });
    changeCountry(17);
    const WinParRecord& w = state().WinParRecord;
    EXPECT_EQ(int(w.PriceForm3), 800);
    EXPECT_EQ(int(w.ExtraLottery1Price), 1400);
    // The six fees start between 50 and 95, so a 0 here was written by the defaults and is no
    // leftover.
    for (int fee : {int(w.FeeNormalOneWeek), int(w.FeeNormalWeeks), int(w.FeeSystemOneWeek),
                    int(w.FeeSystemWeeks), int(w.FeeGluecksspiraleOneWeek), int(w.FeeGluecksspiraleWeeks)})
        EXPECT_EQ(fee, 0);
    EXPECT_EQ(int(w.PriceForm1), 111);
    EXPECT_EQ(int(w.PriceForm2), 222);
    EXPECT_EQ(int(w.GluecksspiralePrice), 444);
    EXPECT_EQ(int(w.ExtraLottery2Price), 175);
    // Two price markers are in play: the one in the working record ends as 12345, while the
    // country record has kValid in PriceMarker and keeps the working one separately in
    // WinParPriceMarker.
    EXPECT_EQ(int(w.PriceMarker), 12345);
    const CountryRecord r = landRecord(17);
    EXPECT_EQ(int(r.PriceMarker), kValid);
    EXPECT_EQ(int(r.PriceForm3), 800);
    EXPECT_EQ(int(r.ExtraLottery1Price), 1400);
    EXPECT_EQ(int(r.WinParPriceMarker), 12345);
    EXPECT_EQ(state().ExportTargetName, QStringLiteral("Orlimber"));
}

// Runs the first price load for four countries in one LAND.DAT. Country 18 comes first, so record
// 1 already exists as zeros when its turn comes; its marker of 0 must still lead to the defaults.
TEST_F(CountryFixture, DefaultPricesPerCountry) {
    struct Case {
        int16_t country;
        int16_t form1, form2, form3, spirale, feeOne, feeWeeks, sysOne, sysWeeks, extra1, extra2;
    };
    // -1 marks a value the defaults leave as it was (here 7).
    const Case cases[] = {
        {18, 800, 800, 600, 600, 200, 200, 200, 200, -1, -1},
        {19, 100, -1, 100, -1, 0, 0, 0, 0, 200, -1},
        {1, 125, 50, 100, 500, 50, 100, 100, 200, 250, 200},
        {20, 125, 50, 100, 500, 50, 100, 100, 200, 250, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        WinParRecord& w = state().WinParRecord;
        // The fields are seeded anew in each pass because state() keeps the prices of the country
        // before. 7 serves as the seed since it is none of the default values, so an untouched
        // field cannot be mistaken for a set one.
        w.PriceForm1 = w.PriceForm2 = w.PriceForm3 = w.GluecksspiralePrice = 7;
        w.FeeNormalOneWeek = w.FeeNormalWeeks = w.FeeSystemOneWeek = w.FeeSystemWeeks = 7;
        w.ExtraLottery1Price = w.ExtraLottery2Price = 7;
        ASSERT_TRUE(core::CountryPriceBlock(c.country, 0));
        // Turns the table's -1 into the seed. For country 19, -1 for form2 expects 7, while the
        // fees of 0 expect a real 0.
        auto expect = [](int want, int got) { EXPECT_EQ(want < 0 ? 7 : want, got); };
        expect(c.form1, w.PriceForm1);
        expect(c.form2, w.PriceForm2);
        expect(c.form3, w.PriceForm3);
        expect(c.spirale, w.GluecksspiralePrice);
        expect(c.feeOne, w.FeeNormalOneWeek);
        expect(c.feeWeeks, w.FeeNormalWeeks);
        expect(c.sysOne, w.FeeSystemOneWeek);
        expect(c.sysWeeks, w.FeeSystemWeeks);
        expect(c.extra1, w.ExtraLottery1Price);
        expect(c.extra2, w.ExtraLottery2Price);
        EXPECT_EQ(int(landRecord(c.country).PriceMarker), kValid);
    }
}

// The change has to switch the offer on as well as set the name; the check before it shows that
// country 10 does not offer the target.
TEST_F(CountryFixture, SwitzerlandOffersTheExportTargetByItsName) {
    start();
    EXPECT_FALSE(state().ExportTargetOffered);
    changeCountry(19);
    EXPECT_TRUE(state().ExportTargetOffered);
    EXPECT_EQ(state().ExportTargetName, QStringLiteral("Varnikos"));
}

// WINPAR.DAT holds 40 characters of a printer name, but the main name field of a country record
// just 36. The last four, here ". OG" and "g 19", must therefore travel in another part of the
// record.
TEST_F(CountryFixture, FortyCharacterPrinterNamesSurviveACountryChange) {
    const QString listName = QStringLiteral("Kyocera FS-1920 Laserdrucker Buero 2. OG");  // 40
    const QString slipName = QStringLiteral("Epson LQ-570+ Nadeldrucker am Empfang 19");  // 40
    // Exactly 40 characters fill the field, so getFixed returns the name without padding and can
    // be compared directly.
    ASSERT_EQ(listName.size(), 40);
    ASSERT_EQ(slipName.size(), 40);
    start();
    editSettings([&](WinParRecord& w) {
        rt::putFixed(w.ListPrinterWindowsName, listName);
        rt::putFixed(w.SlipPrinterWindowsName, slipName);
    });
    changeCountry(2);
    editSettings([](WinParRecord& w) {
        rt::putFixed(w.ListPrinterWindowsName, QStringLiteral("PDF-Datei"));
        rt::putFixed(w.SlipPrinterWindowsName, QStringLiteral("PDF-Datei"));
    });
    changeCountry(10);
    EXPECT_EQ(rt::getFixed(state().WinParRecord.ListPrinterWindowsName), listName);
    EXPECT_EQ(rt::getFixed(state().WinParRecord.SlipPrinterWindowsName), slipName);
    changeCountry(2);
    // A short name tests the other direction: if the four-character tail were not replaced as
    // well, "g 19" from country 10 would remain behind the blanks.
    EXPECT_EQ(rt::getTrimmedText(state().WinParRecord.SlipPrinterWindowsName, 40),
              QStringLiteral("PDF-Datei"));
}

// The first byte decides whether a stored name is used. The bound is 'A', 0x41: "@home" starts at
// 0x40 and is turned down, and so are a blank, a digit and a zero byte. Ü is 0xdc and must compare
// as 220; as a signed char it would be -36 and fail.
TEST_F(CountryFixture, StoredPrinterNamesAreTakenOnlyWhenTheyStartAtOrAboveA) {
    struct Case {
        QByteArray stored;
        bool taken;
    };
    // The umlaut name is split into two literals because a hex escape takes in as many hex digits
    // as follow, and the b and e of "ber" would become part of it.
    const Case cases[] = {
        {"Anton", true},
        {"bert", true},
        {"\xdc"
         "ber",
         true},
        {" Leer", false},
        {"1. Drucker", false},
        {QByteArray(1, '\0'), false},
        {"@home", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        CountryRecord r;
        std::memset(&r, 0, sizeof r);
        r.PrinterMarker = kValid;
        QByteArray name = c.stored.leftJustified(36, ' ');
        // Copies the bytes unconverted, so that 0xdc and the zero byte reach the file exactly as
        // listed.
        std::memcpy(r.SlipPrinterWindowsName, name.constData(), 36);
        std::memcpy(r.ListPrinterWindowsName, name.constData(), 36);
        // Four empty records put this one at the place of country 5, the one loaded below.
        ASSERT_TRUE(
            test::writeFile(QStringLiteral("LAND.DAT"), QByteArray(512 * 4, '\0') + rt::recordToBytes(r)));
        const QString working = QStringLiteral("Arbeitsdrucker mit langem Namen, 40 Zei.");
        ASSERT_EQ(working.size(), 40);
        rt::putFixed(state().WinParRecord.SlipPrinterWindowsName, working);
        ASSERT_TRUE(core::CountryPrinterBlock(5, 0));
        const QString got = rt::getFixed(state().WinParRecord.SlipPrinterWindowsName);
        if (c.taken) {
            // An old record without the name tails gives 36 characters and blanks.
            EXPECT_EQ(got, rt::fromCp1252(name) + QStringLiteral("    "));
        } else {
            EXPECT_EQ(got, working);
            // The record in memory now carries the working name, so the next store keeps it.
            EXPECT_EQ(QByteArray(state().CountryRecord.SlipPrinterWindowsName, 36),
                      rt::toCp1252(working.left(36)));
        }
    }
}

// Record 2 would start at byte 512, but 700 bytes leave just 188 for it. Such a fragment must not
// be loaded in part: the working settings stay as they are and are written out as a full record
// with markers.
TEST_F(CountryFixture, RecordsWithoutMarkersStoreTheCurrentSettings) {
    // A file shorter than the record: the record reads as never written.
    ASSERT_TRUE(test::writeFile(QStringLiteral("LAND.DAT"), QByteArray(700, '\x11')));
    // Both copies are set from the same record, so before still holds the settings if the calls
    // below should alter those in state().
    WinParRecord before = state().WinParRecord = baseWinPar();
    ASSERT_TRUE(core::CountryPrinterBlock(2, 0));
    EXPECT_EQ(countryFields(state().WinParRecord), countryFields(before));
    ASSERT_TRUE(core::CountryTicketBlocks(2, 0));
    EXPECT_EQ(countryFields(state().WinParRecord), countryFields(before));
    const CountryRecord r = landRecord(2);
    EXPECT_EQ(int(r.PrinterMarker), kValid);
    EXPECT_EQ(int(r.RunWeeksMarker), kValid);
    EXPECT_EQ(int(r.TipCountMarker), kValid);
    EXPECT_EQ(int(r.TipCount1), 10);
    EXPECT_EQ(QByteArray(r.SlipPrinterPort, 6), QByteArray("LPT1: "));
    // Record 1 was not touched by the store of record 2.
    EXPECT_EQ(landBytes().left(512), QByteArray(512, '\x11'));
}

// Feeds random files, countries and directions to the three block calls. The fixed seed repeats
// the same 300 rounds in each run, so a failing round number can be looked up again.
TEST_F(CountryFixture, GarbageFilesNeverBreakTheTransfers) {
    std::mt19937 rng(20261221);
    const int offsets[] = {0, 256, 364, 366, 422};
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        // Sizes run from 0 to 11051 bytes, which covers an empty file, records cut off anywhere
        // and files longer than the 20 records in use.
        const int size = static_cast<int>(rng() % (21 * 512 + 300));
        QByteArray bytes(size, '\0');
        for (auto& b : bytes) b = static_cast<char>(rng() & 0xff);
        // Plant valid markers now and then, so garbage blocks get loaded too.
        for (int rec = 0; rec < 21 && (round % 3) == 0; ++rec)
            for (int off : offsets)
                if (rec * 512 + off + 2 <= size && (rng() & 1))
                    bytes.replace(rec * 512 + off, 2, i16(kValid));
        ASSERT_TRUE(test::writeFile(QStringLiteral("LAND.DAT"), bytes));
        // Garbage loaded in the round before would otherwise stay in the working record and carry
        // over.
        state().WinParRecord = baseWinPar();
        // Gives -2 to 22, so numbers on both sides of the valid 1 to 20 occur. The cast comes
        // before the subtraction because rng() is unsigned and 0 - 2 would wrap.
        const int country = static_cast<int>(rng() % 25) - 2;
        const bool inRange = country >= 1 && country <= 20;
        const int direction = (rng() & 1) ? 0 : -1;
        EXPECT_EQ(core::CountryPrinterBlock(country, direction), inRange);
        EXPECT_EQ(core::CountryTicketBlocks(country, direction), inRange);
        EXPECT_EQ(core::CountryPriceBlock(country, direction), inRange);
        EXPECT_FALSE(state().CountryFileOpen);
        // Every name that came out is a whole fixed-width field.
        EXPECT_EQ(rt::getFixed(state().WinParRecord.SlipPrinterWindowsName).size(), 40);
        // Whichever direction was drawn, a country in range ends with four valid markers: a store
        // sets them, and a load either found them or stored the block. A country out of range must
        // leave the file byte for byte as it was.
        if (inRange) {
            const CountryRecord r = landRecord(country);
            EXPECT_EQ(int(r.PrinterMarker), kValid);
            EXPECT_EQ(int(r.PriceMarker), kValid);
            EXPECT_EQ(int(r.RunWeeksMarker), kValid);
            EXPECT_EQ(int(r.TipCountMarker), kValid);
        } else {
            EXPECT_EQ(landBytes(), bytes);
        }
    }
}

// A country number turns into a file position, so 0 would point before the file and 21 behind its
// last record. The block calls and the record calls must refuse such numbers, and no name is given
// for them.
TEST_F(CountryFixture, CountriesOutsideTheFileAreRefused) {
    ASSERT_TRUE(core::OpenWinPar());
    for (int country : {0, -1, 21, 32767, -32768}) {
        SCOPED_TRACE(country);
        EXPECT_FALSE(core::CountryPrinterBlock(country, 0));
        EXPECT_FALSE(core::CountryPrinterBlock(country, -1));
        EXPECT_FALSE(core::CountryPriceBlock(country, 0));
        EXPECT_FALSE(core::CountryTicketBlocks(country, -1));
        EXPECT_TRUE(core::countryNameOf(country).isEmpty());
    }
    EXPECT_FALSE(core::OpenCountryFile() && core::ReadCountryRecord(21));
    EXPECT_FALSE(core::WriteCountryRecord(0));
    core::CloseCountryFile();
    // Storing for an old country outside the file writes nothing for it.
    core::ApplyCountry(25, 0);
    core::CloseWinPar();
    // Country 10 is still current, and loading it stored its missing blocks, which accounts for
    // ten records. A record for country 25 would have made the file 25 * 512 = 12800 bytes long.
    EXPECT_EQ(landBytes().size(), 10 * 512);

    // A current country outside the file is taken as country 1, whose blocks are loaded.
    state().CountryNumber = 99;
    ASSERT_TRUE(core::OpenWinPar());
    core::ApplyCountry(0, 0);
    core::CloseWinPar();
    EXPECT_EQ(state().CountryNumber, 1);
    EXPECT_EQ(landRecord(1).PriceMarker, kValid);
    EXPECT_EQ(landRecord(1).PrinterMarker, kValid);
}

// The position of a name is the country number used for the records in LAND.DAT, so the order is
// part of the data. It is not quite alphabetical, Bremen being 4 and Brandenburg 5; sorting the
// list would attach stored settings to the wrong state.
TEST(CountryNames, TheTwentyNamesInTheirOrder) {
    test::TestPlatform tp;
    core::SetStateNames();
    const QStringList expected = {"Baden-Württemberg",
                                  "Bayern",
                                  "Berlin",
                                  "Bremen",
                                  "Brandenburg",
                                  "Hamburg",
                                  "Hessen",
                                  "Mecklenburg-Vorpommern",
                                  "Niedersachsen",
                                  "Nordrhein-Westfalen",
                                  "Rheinland-Pfalz",
                                  "Saarland",
                                  "Sachsen",
                                  "Sachsen-Anhalt",
                                  "Schleswig-Holstein",
                                  "Thüringen",
                                  "Österreich",
                                  "Polen",
                                  "Schweiz",
                                  "Euro-Lotto"};
    // CountryNames is used from index 1 and expected from 0, hence i - 1.
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(state().CountryNames[i], expected[i - 1]) << i;
}

// --- the country dialog's logic ------------------------------------------------------------------

struct CountryFormFixture : ::testing::Test {
    test::TestPlatform tp;
    // Collects the countries the dialog hands on, so the tests can tell a confirmed choice from a
    // cancelled one without a real ticket store.
    std::vector<int> changes;
    void SetUp() override {
        core::countryServices().ChangeTicketCountry = [this](int c) { changes.push_back(c); };
        state().CountryNumber = 10;
    }
};

// The list index is the country number less one: country 10 is preselected at index 9, and index
// 16 is country 17.
TEST_F(CountryFormFixture, OffersNineteenNamesWithoutEuroLotto) {
    core::CountryFormController c;
    c.load();
    ASSERT_EQ(c.names().size(), 19);
    EXPECT_EQ(c.names().first(), QStringLiteral("Baden-Württemberg"));
    EXPECT_EQ(c.names()[16], QStringLiteral("Österreich"));
    EXPECT_EQ(c.names().last(), QStringLiteral("Schweiz"));
    EXPECT_FALSE(c.names().contains(QStringLiteral("Euro-Lotto")));
    EXPECT_EQ(c.selectedIndex(), 9);
}

// While ticket data is edited, the ticket's country wins over the current one: 10 with 17 selects
// index 16, but 9 without editing. A ticket country of 0 falls back on the current one. Country 20
// is not in the list and gives -1, also when it comes from the ticket; there is no fallback to 10
// then.
TEST_F(CountryFormFixture, Preselection) {
    struct Case {
        int16_t country;
        int ticketCountry;
        bool editing;
        int selected;
    };
    const Case cases[] = {{1, 0, true, 0},    {19, 0, true, 18},  {20, 0, false, -1}, {10, 17, true, 16},
                          {10, 17, false, 9}, {10, 20, true, -1}, {0, 0, false, -1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message()
                     << k.country << "/" << k.ticketCountry << (k.editing ? " editing" : ""));
        state().CountryNumber = k.country;
        core::state().TicketDataEditMode = k.editing;
        core::countryServices().EditedTicketCountry = [&] { return k.ticketCountry; };
        core::CountryFormController c;
        c.load();
        EXPECT_EQ(c.selectedIndex(), k.selected);
    }
}

// Confirming passes on index + 1, so index 1 becomes country 2 and a double click on index 18
// selects and confirms country 19 at once. The blocks share the changes list, and the final count
// of 2 shows that neither Esc nor the refused OK added to it.
TEST_F(CountryFormFixture, OkDoubleClickAndEsc) {
    {
        core::CountryFormController c;
        c.load();
        c.select(1);
        EXPECT_TRUE(c.ok());
        EXPECT_TRUE(c.closed());
        EXPECT_TRUE(c.accepted());
    }
    {
        core::CountryFormController c;
        c.load();
        EXPECT_TRUE(c.doubleClick(18));
    }
    EXPECT_EQ(changes, (std::vector<int>{2, 19}));
    {
        // Set to -1 beforehand, so that the 0 after Esc is seen to come from the dialog.
        state().ContinueFlag = -1;
        core::CountryFormController c;
        c.load();
        c.esc();
        EXPECT_TRUE(c.closed());
        EXPECT_FALSE(c.accepted());
        EXPECT_EQ(state().ContinueFlag, 0);
    }
    {
        // Euro-Lotto in force: nothing selected, OK does not change to a country that is none.
        state().CountryNumber = 20;
        core::CountryFormController c;
        c.load();
        EXPECT_FALSE(c.ok());
        EXPECT_FALSE(c.closed());
        // 42 lies outside the 19 entries and must leave the selection empty; otherwise OK would
        // hand on country 43.
        c.select(42);
        EXPECT_EQ(c.selectedIndex(), -1);
        EXPECT_FALSE(c.ok());
    }
    EXPECT_EQ(changes.size(), 2u);
}

// The scripted handler plays the user: it takes the live controller out of the prompt and works it
// as the shell would. The any_cast must name the exact pointer type, since std::any throws on
// another one.
TEST_F(CountryFormFixture, ShownModallyThroughTheInteraction) {
    tp.interaction().expectDialog(QStringLiteral("CountryForm"), [](const platform::Prompt& p) {
        auto* c = std::any_cast<core::CountryFormController*>(p.context);
        EXPECT_EQ(p.title, QStringLiteral(" Länderauswahl "));
        c->select(16);
        c->ok();
        return platform::Reply{0, {}, true};
    });
    core::ShowCountryForm();
    EXPECT_EQ(changes, std::vector<int>{17});

    // Here the handler does not touch the controller at all. A dialog that comes back unaccepted
    // must still count as cancelled, so ShowCountryForm itself has to see to the ContinueFlag.
    tp.interaction().expectDialog(QStringLiteral("CountryForm"), [](const platform::Prompt&) {
        return platform::Reply{-1, {}, false};
    });
    state().ContinueFlag = -1;
    core::ShowCountryForm();
    EXPECT_EQ(state().ContinueFlag, 0);
    EXPECT_EQ(changes.size(), 1u);
}

// --- conversion to per-state file names -----------------------------------------------------------

struct ConversionFixture : ::testing::Test {
    // Sets up country 10 with the old extension .GER, which the conversion turns into .G10. The
    // highest ticket number of 2 limits the work to the folders 00001 and 00002.
    test::TestPlatform tp;
    void SetUp() override {
        core::SetStateNames();
        state().CountryNumber = 10;
        state().CountryNumberText = QStringLiteral("10");
        state().CountryFileExt = QStringLiteral(".GER");
        state().CountryName = QStringLiteral("Nordrhein-Westfalen");
        state().HighestTicketNumber = 2;
        state().ContinueFlag = -1;
    }
    static bool exists(const QString& name) { return QFileInfo::exists(test::dataPath(name)); }
};

// Covers what can happen to a file in one run: renamed with its contents kept, deleted without a
// successor, or left alone. The empty LDLEER and the 320-byte LO49TIPS are deleted, while the
// LO49TIPM of 321 bytes is renamed. Each file is filled with its own letter, so a mix-up would
// show in the contents.
TEST_F(ConversionFixture, RenamesDeletesAndMarks) {
    test::writeFile(QStringLiteral("LD49HISS.GER"), QByteArray(600, 'h'));
    test::writeFile(QStringLiteral("LDLEER.GER"), QByteArray());
    test::writeFile(QStringLiteral("LO49HISS.GER"), QByteArray(10, 'x'));  // not an LD file: stays
    test::writeFile(QStringLiteral("00001/L49STDS.GER"), QByteArray(500, 's'));
    test::writeFile(QStringLiteral("00001/LO49TIPS.GER"), QByteArray(320, 't'));
    test::writeFile(QStringLiteral("00002/LO49TIPM.GER"), QByteArray(321, 'm'));
    test::writeFile(QStringLiteral("00003/L49STDS.GER"), QByteArray(500, 'z'));  // above the highest ticket

    core::ConvertCountryData();

    EXPECT_TRUE(exists(QStringLiteral("LD49HISS.G10")));
    EXPECT_FALSE(exists(QStringLiteral("LD49HISS.GER")));
    EXPECT_FALSE(exists(QStringLiteral("LDLEER.GER")));
    EXPECT_FALSE(exists(QStringLiteral("LDLEER.G10")));
    EXPECT_TRUE(exists(QStringLiteral("LO49HISS.GER")));
    EXPECT_EQ(test::readFile(QStringLiteral("00001/L49STDS.G10")), QByteArray(500, 's'));
    EXPECT_FALSE(exists(QStringLiteral("00001/LO49TIPS.GER")));
    EXPECT_FALSE(exists(QStringLiteral("00001/LO49TIPS.G10")));
    EXPECT_TRUE(exists(QStringLiteral("00002/LO49TIPM.G10")));
    EXPECT_TRUE(exists(QStringLiteral("00003/L49STDS.GER")));
    // The empty file CONVERTD.G10 records that this country has been converted; its presence makes
    // the next run ask first.
    EXPECT_TRUE(exists(QStringLiteral("CONVERTD.G10")));
    EXPECT_EQ(QFileInfo(test::dataPath(QStringLiteral("CONVERTD.G10"))).size(), 0);
    EXPECT_TRUE(tp.interaction().asked().empty());
}

// The 500 bytes of 's' and 400 bytes of 'n' tell the earlier converted file from the newly copied
// one, so each answer can be read from the contents of L49STDS.G10.
TEST_F(ConversionFixture, SecondRunAsksFirst) {
    test::writeFile(QStringLiteral("00001/L49STDS.GER"), QByteArray(500, 's'));
    core::ConvertCountryData();
    ASSERT_TRUE(exists(QStringLiteral("CONVERTD.G10")));

    // New .GER files copied in; "Nein" leaves everything as it is.
    test::writeFile(QStringLiteral("00001/L49STDS.GER"), QByteArray(400, 'n'));
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("wurden schon konvertiert"), 1);
    core::ConvertCountryData();
    EXPECT_EQ(test::readFile(QStringLiteral("00001/L49STDS.G10")), QByteArray(500, 's'));
    EXPECT_TRUE(exists(QStringLiteral("00001/L49STDS.GER")));
    // Declining must not look like an abort to the caller: both flags are back at the values that
    // let the program go on.
    EXPECT_EQ(state().ContinueFlag, -1);
    EXPECT_EQ(state().BreakFlag, 0);

    // "Ja" goes on and replaces the converted file.
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Trotzdem weitermachen?"), 0);
    core::ConvertCountryData();
    EXPECT_EQ(test::readFile(QStringLiteral("00001/L49STDS.G10")), QByteArray(400, 'n'));
}

// With source and target both present, the answer 2 leaves the two files untouched. No marker is
// written either, since it stands for a conversion that was carried through.
TEST_F(ConversionFixture, ExistingTargetsAreNotReplacedWithoutAsking) {
    test::writeFile(QStringLiteral("LD49HISS.GER"), QByteArray(600, 'o'));
    test::writeFile(QStringLiteral("LD49HISS.G10"), QByteArray(900, 'k'));
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"), QStringLiteral("Nordrhein-Westfalen"), 2);
    core::ConvertCountryData();
    EXPECT_EQ(test::readFile(QStringLiteral("LD49HISS.G10")), QByteArray(900, 'k'));
    EXPECT_EQ(test::readFile(QStringLiteral("LD49HISS.GER")), QByteArray(600, 'o'));
    EXPECT_FALSE(exists(QStringLiteral("CONVERTD.G10")));
    EXPECT_EQ(state().ContinueFlag, -1);
}

// Without a .GER file the run ends in a single notice and must not leave a marker, or files copied
// in later would be met as if they had already been converted.
TEST_F(ConversionFixture, NothingToConvertShowsTheNotice) {
    tp.interaction().expectMessage(QStringLiteral("HINWEIS"),
                                   QStringLiteral("Keine Dateien für Konvertierung"), 1);
    core::ConvertCountryData();
    ASSERT_EQ(tp.interaction().asked().size(), 1u);
    EXPECT_EQ(tp.interaction().asked()[0].lines.size(), 10);
    EXPECT_EQ(state().ContinueFlag, -1);
    EXPECT_EQ(state().BreakFlag, 0);
    EXPECT_FALSE(exists(QStringLiteral("CONVERTD.G10")));
}
