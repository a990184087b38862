/*
 * Checks the byte layout of the WINPAR.DAT record and what a program start makes of it. The usual
 * path is to build a record with the fixture, write it to the test folder, run
 * LoadSystemParameters and compare both core::state() and the record read back from the file. The
 * state is global, so loops reset it before a new start, and switches such as MultiUserLocking are
 * set between reset and load. Tests that expect a message queue it before the call. Aged file
 * times show whether a start wrote the file at all.
 */
#include "core/winpar.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstddef>
#include <iterator>
#include <random>

#include "core/state.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "shell/program_end.h"
#include "support/test_platform.h"
#include "support/winpar_fixture.h"
#include "tickets/service_state.h"

using namespace numaris;
using core::WinParRecord;

namespace {

// Marks the file as old so that a later write shows in its modification time.
void ageFile() {
    // setFileTime needs an open file, hence the open before it. A failed ASSERT leaves only this
    // function, not the test that called it.
    QFile f(test::dataPath(QStringLiteral("WINPAR.DAT")));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0)), QFileDevice::FileModificationTime));
}
QDateTime fileTime() {
    // A new QFileInfo is built for each call because an existing one caches the time it has read.
    return QFileInfo(test::dataPath(QStringLiteral("WINPAR.DAT"))).lastModified();
}

// The member tp is built before the constructor body and destroyed after the destructor body, so
// the service state, the hook and the closing of the file run with the platform in place. The hook
// that does nothing lets a test go on to its checks after a start that ends the program, and the
// destructor takes it out again so that it does not reach other tests.
class WinPar : public ::testing::Test {
  protected:
    WinPar() {
        tickets::resetServiceState();
        shell::setProgramEndHook([] {});
    }
    ~WinPar() override {
        core::CloseWinPar();
        shell::setProgramEndHook({});
    }
    test::TestPlatform tp;
};

}  // namespace

TEST(WinParRecordLayout, GoldenBytes) {
    // All bytes start as zero, so a byte checked below can only come from the field set here.
    WinParRecord r = test::zeroWinParRecord();
    r.Marker = 12121;
    r.CountryNumber = 10;
    r.HighestTicketNumber = 0x01020304;
    // The port has five characters in a field of six bytes; the rest is filled with a blank, which
    // the check at offset 22 includes.
    rt::putFixed(r.ListPrinterPort, QStringLiteral("LPT1:"));
    r.StartCount = -2;
    r.Spiel77Option = -1;
    r.SlipPricePrinting = 12345;
    r.CurrentTicketNumber = 70000;
    r.MenuHelpOption = -1;
    r.ColorInputText = 0x00ABCDEF;
    // The last element of the last field: 1044 + 63 = 1107, the final byte of the record.
    r.CustomColors[63] = 0x7F;
    const QByteArray b = rt::recordToBytes(r);
    ASSERT_EQ(b.size(), 1108);
    // Compares bytes as unsigned, since a plain char may be signed and 0xFE would then read as -2.
    // The index has already moved on when the message is built, hence i - 1.
    auto at = [&](int off, std::initializer_list<int> bytes) {
        int i = off;
        for (int v : bytes) EXPECT_EQ(static_cast<unsigned char>(b[i++]), v) << "offset " << i - 1;
    };
    // Numbers are stored with the low byte first: 12121 is 0x2F59 and gives 59 2F, and 70000 is
    // 0x00011170 and gives 70 11 01 00.
    at(0, {0x59, 0x2F});
    at(10, {0x0A, 0x00});
    at(18, {0x04, 0x03, 0x02, 0x01});
    at(22, {'L', 'P', 'T', '1', ':', ' '});
    at(534, {0xFE, 0xFF});
    // This two-byte field starts at an odd offset, so the record must be packed; normal alignment
    // would move it to 588.
    at(587, {0xFF, 0xFF});
    at(631, {0x39, 0x30});
    at(660, {0x70, 0x11, 0x01, 0x00});
    at(728, {0xFF, 0xFF});
    at(972, {0xEF, 0xCD, 0xAB, 0x00});
    at(1107, {0x7F});
}

// Every field of the record at its offset with its width, as the file format lays them out.
TEST(WinParRecordLayout, EveryFieldAtItsOffset) {
    // Holds the measured offset and size next to the expected ones, with the field's name for the
    // failure message.
    struct Field {
        const char* name;
        size_t offset, size, expectedOffset, expectedSize;
    };
// Takes the first pair of numbers from the struct itself and the second from the table, so a row
// compares the compiled layout with the file format. The macro is removed after the table to keep
// its short name out of the rest of the code.
#define F(name, offset, size)                                                         \
    Field {                                                                           \
#name, offsetof(WinParRecord, name), sizeof(WinParRecord::name), offset, size \
    }
    // Rows must stay in the order of their offsets, because the loop below expects a field to
    // begin where the one before it ended. A new or split field needs its own row and a new total
    // count.
    const Field fields[] = {F(Marker, 0, 2),
                            F(ListPrinterWidth, 2, 2),
                            F(ListPrinterLength, 4, 2),
                            F(GraphicDisplayOption, 6, 2),
                            F(BeepOption, 8, 2),
                            F(CountryNumber, 10, 2),
                            F(SlipPrintingOption, 12, 2),
                            F(ListPrinterLeftMargin, 14, 2),
                            F(Reserved16, 16, 2),
                            F(HighestTicketNumber, 18, 4),
                            F(ListPrinterPort, 22, 6),
                            F(ListPrinterType, 28, 6),
                            F(ListPrinterInitCodes, 34, 70),
                            F(ListPrinterBoldCodes, 104, 70),
                            F(ListPrinterNormalCodes, 174, 70),
                            F(SlipPrinterPort, 244, 6),
                            F(SlipPrinterType, 250, 6),
                            F(SlipPrinterInitCodes, 256, 70),
                            F(SlipPrinterBoldCodes, 326, 70),
                            F(SlipPrinterLqCodes, 396, 70),
                            F(SlipOffset1, 466, 2),
                            F(SlipPrintAddress, 468, 2),
                            F(SlipOffset2, 470, 2),
                            F(SlipTopAuto, 472, 2),
                            F(SlipLandscape, 474, 2),
                            F(SlipOffset7Marker, 476, 2),
                            F(SlipOffset7, 478, 2),
                            F(Reserved480, 480, 10),
                            F(SlipBoldOption, 490, 2),
                            F(SlipLqOption, 492, 2),
                            F(BlinkOn, 494, 2),
                            F(SlipDoubleFeed, 496, 2),
                            F(Reserved498, 498, 10),
                            F(FullScreenOption, 508, 2),
                            F(SafeRedrawOption, 510, 2),
                            F(SlipSmallFont, 512, 2),
                            F(Reserved514, 514, 2),
                            F(SlipOffset5Marker, 516, 2),
                            F(SlipOffset5, 518, 2),
                            F(SlipOffset9Marker, 520, 2),
                            F(SlipOffset9, 522, 2),
                            F(QualitativeFiltersOn, 524, 2),
                            F(ListPrinterWindows, 526, 2),
                            F(SlipPrinterWindows, 528, 2),
                            F(SlipUpsideDown, 530, 2),
                            F(StartCountMarker, 532, 2),
                            F(StartCount, 534, 2),
                            F(OptimizeLevel, 536, 2),
                            F(Reserved538, 538, 2),
                            F(Reserved540, 540, 2),
                            F(OldColorCode1, 542, 2),
                            F(OldColorCode2, 544, 2),
                            F(OldColorCode3, 546, 2),
                            F(OldColorCode4, 548, 2),
                            F(Reserved550, 550, 2),
                            F(Reserved552, 552, 2),
                            F(SlipResolution, 554, 2),
                            F(Reserved556, 556, 2),
                            F(Super6Option, 558, 2),
                            F(SlipMarkMarker, 560, 2),
                            F(SlipMarkChar, 562, 2),
                            F(BlinkRate, 564, 2),
                            F(BlinkRateMarker, 566, 2),
                            F(ListPrinterWindowsMarker, 568, 2),
                            F(ListPrinterWindowsWidth, 570, 2),
                            F(ListPrinterWindowsLength, 572, 2),
                            F(ListPrinterWindowsLeftMargin, 574, 2),
                            F(SlipOffset3Marker, 576, 2),
                            F(SlipOffset3, 578, 2),
                            F(SlipOffset4Marker, 580, 2),
                            F(SlipOffset4, 582, 2),
                            F(Reserved584, 584, 2),
                            F(Reserved586, 586, 1),
                            F(Spiel77Option, 587, 2),
                            F(AskQuotasOption, 589, 2),
                            F(Reserved591, 591, 2),
                            F(Reserved593, 593, 2),
                            F(RunWeeks1, 595, 2),
                            F(RunWeeks2, 597, 2),
                            F(RunWeeks3, 599, 2),
                            F(RunWeeks5, 601, 2),
                            F(TipCount1, 603, 2),
                            F(TipCount2, 605, 2),
                            F(TipCount3, 607, 2),
                            F(TipCount4, 609, 2),
                            F(StandardGamesSystemWide, 611, 2),
                            F(PriceForm1, 613, 2),
                            F(PriceForm2, 615, 2),
                            F(PriceForm3, 617, 2),
                            F(Reserved619, 619, 2),
                            F(OldColorsMarker, 621, 2),
                            F(Reserved623, 623, 2),
                            F(Reserved625, 625, 2),
                            F(HighResolutionMarker, 627, 2),
                            F(HighResolution, 629, 2),
                            F(SlipPricePrinting, 631, 2),
                            F(Reserved633, 633, 2),
                            F(Reserved635, 635, 2),
                            F(Reserved637, 637, 6),
                            F(PreferredNumbersMarker, 643, 2),
                            F(PreferredNumbersOption, 645, 2),
                            F(Reserved647, 647, 5),
                            F(HighResolutionListsMarker, 652, 2),
                            F(HighResolutionLists, 654, 2),
                            F(Reserved656, 656, 2),
                            F(CurrentTicketMarker, 658, 2),
                            F(CurrentTicketNumber, 660, 4),
                            F(OldColorCode5, 664, 2),
                            F(OldColorCode6, 666, 2),
                            F(Reserved668, 668, 2),
                            F(Reserved670, 670, 2),
                            F(Reserved672, 672, 2),
                            F(OldColorCode7, 674, 2),
                            F(OldColorCode8, 676, 2),
                            F(PriceMarker, 678, 2),
                            F(FeeNormalOneWeek, 680, 2),
                            F(FeeNormalWeeks, 682, 2),
                            F(FeeSystemOneWeek, 684, 2),
                            F(FeeSystemWeeks, 686, 2),
                            F(ExtraLottery1Price, 688, 2),
                            F(ExtraLottery2Price, 690, 2),
                            F(GluecksspiralePrice, 692, 2),
                            F(FeeGluecksspiraleOneWeek, 694, 2),
                            F(FeeGluecksspiraleWeeks, 696, 2),
                            F(PriceMarker2, 698, 2),
                            F(NewRecordMarker, 700, 2),
                            F(Reserved702, 702, 10),
                            F(OldColorCode9, 712, 2),
                            F(OldColorCode10, 714, 2),
                            F(OldColorCode11, 716, 2),
                            F(OldColorCode12, 718, 2),
                            F(OldColorCode13, 720, 2),
                            F(OldColorCode14, 722, 2),
                            F(OldColorCode15, 724, 2),
                            F(OldColorCode16, 726, 2),
                            F(MenuHelpOption, 728, 2),
                            F(Reserved730, 730, 2),
                            F(Reserved732, 732, 24),
                            F(Reserved756, 756, 2),
                            F(Reserved758, 758, 24),
                            F(RunWeeks4, 782, 2),
                            F(Reserved784, 784, 2),
                            F(ListPrinterWindowsName, 786, 40),
                            F(SlipPrinterWindowsName, 826, 40),
                            F(FilterDrawInterval, 866, 2),
                            F(FilterLastDraw, 868, 2),
                            F(FilterDigitSum, 870, 2),
                            F(FilterEndDigitSum, 872, 2),
                            F(FilterEvenOdd, 874, 2),
                            F(FilterHighLow, 876, 2),
                            F(FilterHighLowEndDigits, 878, 2),
                            F(FilterSameEndDigits, 880, 2),
                            F(FilterMultiples, 882, 2),
                            F(FilterDifferent5Classes, 884, 2),
                            F(FilterDifferent8Classes, 886, 2),
                            F(FilterDifferent10Classes, 888, 2),
                            F(Filter5ClassDistribution, 890, 2),
                            F(Filter8ClassDistribution, 892, 2),
                            F(Filter10ClassDistribution, 894, 2),
                            F(FilterFavorites, 896, 2),
                            F(FilterAbsentees, 898, 2),
                            F(FilterStatisticsQualitative, 900, 2),
                            F(FilterSameNumbers, 902, 2),
                            F(FilterSameNumbersCount, 904, 2),
                            F(QuantitativeFiltersOn, 906, 2),
                            F(FilterLastDrawn, 908, 2),
                            F(FilterLastDrawnCount, 910, 2),
                            F(FilterLastNotDrawn, 912, 2),
                            F(FilterLastNotDrawnCount, 914, 2),
                            F(FilterStatisticsQuantitative, 916, 2),
                            F(FilterFrequent, 918, 2),
                            F(FilterFrequentCount, 920, 2),
                            F(FilterFrequentWeeks, 922, 2),
                            F(FilterFrequent1548, 924, 2),
                            F(FilterFrequentMost, 926, 2),
                            F(FilterFrequentZusatz, 928, 2),
                            F(FilterPreferredDelete, 930, 2),
                            F(FilterPreferredDeleteWeeks, 932, 2),
                            F(ColorsMarker, 934, 2),
                            F(ColorSurfaceFore, 936, 4),
                            F(ColorSurfaceBack, 940, 4),
                            F(ColorEmphasisFore, 944, 4),
                            F(ColorFocusFore, 948, 4),
                            F(ColorFocusBack, 952, 4),
                            F(ColorDrawNumber, 956, 4),
                            F(ColorTipNumber, 960, 4),
                            F(ColorZusatzzahl, 964, 4),
                            F(ColorWinNumber, 968, 4),
                            F(ColorInputText, 972, 4),
                            F(Reserved976, 976, 40),
                            F(SlipOffset6Marker, 1016, 2),
                            F(SlipOffset6, 1018, 2),
                            F(SlipOffset10Marker, 1020, 2),
                            F(SlipOffset10, 1022, 2),
                            F(SlipOffset11Marker, 1024, 2),
                            F(SlipOffset11, 1026, 2),
                            F(SlipOffset12Marker, 1028, 2),
                            F(SlipOffset12, 1030, 2),
                            F(SlipOffset8Marker, 1032, 2),
                            F(SlipOffset8, 1034, 2),
                            F(OnlineTicketOption, 1036, 2),
                            F(Reserved1038, 1038, 2),
                            F(Reserved1040, 1040, 2),
                            F(CustomColorsMarker, 1042, 2),
                            F(CustomColors, 1044, 64)};
#undef F
    size_t next = 0;
    for (const Field& f : fields) {
        EXPECT_EQ(f.offset, f.expectedOffset) << f.name;
        EXPECT_EQ(f.size, f.expectedSize) << f.name;
        // The running end catches padding and overlaps: Reserved586 starts at 586 with size 1, so
        // the next field must start at 587. An aligned struct would leave a gap there.
        EXPECT_EQ(f.offset, next) << f.name << " leaves a gap or overlaps";
        next = f.offset + f.size;
    }
    // The last field ends at 1044 + 64 = 1108; equality with sizeof rules out padding at the end
    // of the struct.
    EXPECT_EQ(next, sizeof(WinParRecord));
    // Joining two neighbouring fields into one row would leave no gap, so the count is checked as
    // well.
    EXPECT_EQ(std::size(fields), 205u);
}

TEST_F(WinPar, RecordOfZerosIsRepairedAndWrittenOnce) {
    ASSERT_TRUE(test::writeWinPar(test::zeroWinParRecord()));
    // The file must be aged after it is written and before the start, otherwise the year could not
    // tell the repair from the test's own write.
    ageFile();
    core::LoadSystemParameters();
    auto& c = core::state();
    // A start that may go on leaves -1 here; the failing starts further down leave 0.
    EXPECT_EQ(c.ContinueFlag, -1);
    // The start closes the file itself, so later code has to open it again before it can write.
    EXPECT_FALSE(c.WinParOpen);
    EXPECT_NE(fileTime().date().year(), 2020) << "the repair was not written";
    const WinParRecord r = test::readWinPar();
    EXPECT_EQ(r.Marker, 12121);
    EXPECT_EQ(r.NewRecordMarker, 12345);
    // A country number of 0 in an otherwise empty record gives 10, unlike a 0 in a record with its
    // markers set, which becomes 1 in the country test below.
    EXPECT_EQ(r.CountryNumber, 10);
    EXPECT_EQ(c.CountryNumber, 10);
    EXPECT_EQ(r.RunWeeks5, 4);
    EXPECT_EQ(r.MenuHelpOption, -1);
    EXPECT_EQ(r.ColorsMarker, 12345);
    EXPECT_EQ(r.OldColorsMarker, 12121);
    EXPECT_EQ(r.BlinkRateMarker, 12121);
    EXPECT_EQ(r.BlinkRate, 600);
    EXPECT_EQ(c.BlinkRate, 600);
    // Colours are held as 0x00BBGGRR: 255 is red, 0xFF0000 blue and 0xFFFF yellow. The order here
    // must match that of the expected values.
    const int32_t colours[10] = {
        r.ColorSurfaceFore, r.ColorSurfaceBack, r.ColorEmphasisFore, r.ColorFocusFore, r.ColorFocusBack,
        r.ColorDrawNumber,  r.ColorTipNumber,   r.ColorZusatzzahl,   r.ColorWinNumber, r.ColorInputText};
    const int32_t expected[10] = {0, 0xFFFFFF, 255, 0xFFFF, 255, 0xFF0000, 128, 0xFF00, 255, 0};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(colours[i], expected[i]) << "colour " << i;
    EXPECT_TRUE(c.MenuHelp);
    EXPECT_TRUE(c.MenuHelpActive) << "the command frame's copy follows MenuHelp";
    {
        // Beyond the repair only the country's default prices come in (its first load); nothing else
        // of the record changes.
        const auto isPrice = [](size_t i) {
            // Two half-open ranges are left out of the comparison: bytes 613 to 618 with the three
            // form prices, and 678 to 697 with the price marker, the fees and the lottery prices.
            return (i >= offsetof(WinParRecord, PriceForm1) && i < offsetof(WinParRecord, Reserved619)) ||
                   (i >= offsetof(WinParRecord, PriceMarker) && i < offsetof(WinParRecord, PriceMarker2));
        };
        // Comparing bytes instead of chosen fields also covers the reserved areas, so a stray
        // change anywhere outside the prices shows with its offset.
        const QByteArray got = rt::recordToBytes(r), want = rt::recordToBytes(test::repairedWinParRecord());
        for (size_t i = 0; i < static_cast<size_t>(got.size()); ++i)
            if (!isPrice(i)) {
                EXPECT_EQ(got[i], want[i]) << "offset " << i;
            }
        EXPECT_EQ(r.PriceMarker, 12345);
    }
    // The same ticket number appears in two forms: padded to two places for display, and to five
    // digits with a backslash for the folder.
    EXPECT_EQ(c.TicketNumberText, QStringLiteral(" 1"));
    EXPECT_EQ(c.TicketFolder, QStringLiteral("00001\\"));

    // The second start finds nothing to repair and leaves the file alone.
    const QByteArray before = test::readFile(QStringLiteral("WINPAR.DAT"));
    ageFile();
    // Clearing the globals makes the second start read everything from the file, so values left by
    // the first cannot hide a repair that was not stored.
    core::state().reset();
    core::LoadSystemParameters();
    EXPECT_EQ(test::readFile(QStringLiteral("WINPAR.DAT")), before);
    EXPECT_EQ(fileTime().date().year(), 2020) << "a start without repairs wrote the file";
}

TEST_F(WinPar, MultiUserStartCountsAndStartsOnTicketOne) {
    WinParRecord r = test::repairedWinParRecord();
    // With these three values a single-user start would open ticket 5; the multi-user start has to
    // ignore them and begin on ticket 1.
    r.HighestTicketNumber = 9;
    r.CurrentTicketMarker = 12345;
    r.CurrentTicketNumber = 5;
    ASSERT_TRUE(test::writeWinPar(r));
    {
        // The inner block ends the life of names before the first start uses LOSNAMEN.DAT.
        rt::RecordFile names;
        ASSERT_TRUE(names.open(test::dataPath(QStringLiteral("LOSNAMEN.DAT")), 500));
        QByteArray ticket1(500, '\0');
        // The low byte goes first: 39 30 is 12345, placed at the beginning of the ticket's record.
        ticket1[0] = char(0x39);
        ticket1[1] = char(0x30);
        // Records count from 1 and ticket 1 is kept in record 2, which begins at byte 500; the
        // check in the loop reads it from there.
        ASSERT_TRUE(names.put(2, ticket1.constData()));
    }
    for (int start = 1; start <= 3; ++start) {
        core::state().reset();
        // The switch must be set after the reset, which would clear it, and before the load, which
        // acts on it.
        core::state().MultiUserLocking = true;
        ageFile();
        core::LoadSystemParameters();
        EXPECT_NE(fileTime().date().year(), 2020) << "start " << start << " did not write the counter";
        const WinParRecord now = test::readWinPar();
        EXPECT_EQ(now.StartCountMarker, 12345);
        // The counter lives in the file: the state is reset before each pass, so 1, 2, 3 can only
        // come from the stored value growing by one per start.
        EXPECT_EQ(now.StartCount, start);
        EXPECT_EQ(core::state().UserCount, start);
        EXPECT_EQ(core::state().TicketFolder, QStringLiteral("00001\\"));
        const QByteArray ticket1 = test::readFile(QStringLiteral("LOSNAMEN.DAT")).mid(500, 500);
        // Bytes 167 to 170 of the record hold 12345 followed by -1, both with the low byte first.
        EXPECT_EQ(ticket1.mid(167, 4), QByteArray::fromHex("3930ffff")) << "ticket 1 carries the lock";
    }
}

TEST_F(WinPar, StartTicketIsBounded) {
    // The stored ticket counts only with the marker 12345 and is then held between 1 and the
    // highest number: 12 of 10 gives 10, and 0 or -3 gives 1. A highest number of 0 is treated as
    // 1, so 7 of 0 also gives 1. The folder keeps the last five digits, so ticket 123456 gives
    // "23456".
    struct Case {
        int16_t marker;
        int32_t current, highest;
        QString folder;
    } cases[] = {
        {12345, 7, 10, "00007\\"},          {12345, 12, 10, "00010\\"}, {12345, 0, 10, "00001\\"},
        {12345, -3, 10, "00001\\"},         {0, 7, 10, "00001\\"},      {12345, 7, 0, "00001\\"},
        {12345, 123456, 200000, "23456\\"},
    };
    for (const Case& k : cases) {
        WinParRecord r = test::repairedWinParRecord();
        r.CurrentTicketMarker = k.marker;
        r.CurrentTicketNumber = k.current;
        r.HighestTicketNumber = k.highest;
        ASSERT_TRUE(test::writeWinPar(r));
        core::state().reset();
        core::LoadSystemParameters();
        EXPECT_EQ(core::state().TicketFolder, k.folder) << k.current << " of " << k.highest;
        // The lower bound applies to the global too, so code that counts up to the highest ticket
        // finds at least one.
        EXPECT_GE(core::state().HighestTicketNumber, 1);
    }
}

TEST_F(WinPar, DamagedCountryNumberBecomesCountryOneBeforeItsNameIsTaken) {
    // Valid numbers run from 1 to 20. The cases 0, 21 and -1 lie just outside and become 1, while
    // 20 is the last one that passes unchanged.
    struct Case {
        int16_t stored, country;
        const char* name;
    } cases[] = {
        {0, 1, "Baden-Württemberg"},  {21, 1, "Baden-Württemberg"},
        {-1, 1, "Baden-Württemberg"}, {2, 2, "Bayern"},
        {20, 20, "Euro-Lotto"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.stored);
        ASSERT_TRUE(test::writeWinPar(test::repairedWinParRecord(k.stored)));
        core::state().reset();
        core::LoadSystemParameters();
        const auto& c = core::state();
        EXPECT_EQ(c.CountryNumber, k.country);
        // The name must belong to the corrected number, so the bounding has to come before the
        // lookup; 21 would otherwise ask for a country beyond the last one.
        EXPECT_EQ(c.CountryName, QString::fromUtf8(k.name));
        EXPECT_EQ(c.WinParRecord.CountryNumber, k.country) << "the record holds the bounded number";
        // Correcting the number counts as a repair, so it is written back and the next start finds
        // a valid value.
        EXPECT_EQ(test::readWinPar().CountryNumber, k.country) << "and so does the file";
    }
}

TEST_F(WinPar, SlipPricePrintingOnlyForExactMarker) {
    // Here -1, which switches other options such as Spiel77Option on, means off. 12344 and the
    // other marker value 12121 show that neither a near value nor another marker is accepted.
    const std::pair<int16_t, bool> cases[] = {
        {12345, true}, {-1, false}, {0, false}, {12344, false}, {12121, false}};
    for (auto [value, on] : cases) {
        WinParRecord r = test::repairedWinParRecord();
        r.SlipPricePrinting = value;
        ASSERT_TRUE(test::writeWinPar(r));
        core::state().reset();
        core::LoadSystemParameters();
        EXPECT_EQ(core::state().SlipPricePrinting, on) << value;
    }
}

TEST_F(WinPar, ResolutionFollowsScreenWithoutMarker) {
    // HighResolutionMarker decides between the stored fields and the screen width. Without it both
    // settings follow the screen, whatever the fields say: 600 pixels switch them off although
    // both fields hold -1.
    struct Case {
        int screenPixels;
        int16_t marker, high, lists, listsMarker;
        bool expectHigh, expectLists;
    } cases[] = {
        {1280, 0, 0, 0, 12121, true, true},       // large screen, no marker: both on
        {600, 0, -1, -1, 12121, false, false},    // small screen, no marker: both off
        {600, 12121, -1, -1, 12121, true, true},  // marker: the fields
        {1280, 12121, 0, -1, 0, false, false},    // lists marker missing: keeps its value (off)
    };
    for (const Case& k : cases) {
        // The screen size has to be set before the load, which reads it while it chooses the
        // resolution.
        tp.system().setScreenPixels(k.screenPixels, 768);
        WinParRecord r = test::repairedWinParRecord();
        r.HighResolutionMarker = k.marker;
        r.HighResolution = k.high;
        r.HighResolutionLists = k.lists;
        r.HighResolutionListsMarker = k.listsMarker;
        ASSERT_TRUE(test::writeWinPar(r));
        // The last case depends on this reset: without its marker the lists setting keeps its
        // present value, and the true left by the case before would otherwise remain.
        core::state().reset();
        core::LoadSystemParameters();
        EXPECT_EQ(core::state().HighResolution, k.expectHigh) << k.screenPixels << "/" << k.marker;
        EXPECT_EQ(core::state().HighResolutionLists, k.expectLists) << k.screenPixels << "/" << k.marker;
        // The width is multiplied by 15 and must exceed 9600, so the border lies at 640 pixels:
        // 1280 gives 19200 and counts as large, 600 gives 9000 and does not.
        EXPECT_EQ(core::state().LargeScreen, k.screenPixels * 15 > 9600);
    }
}

TEST_F(WinPar, OptionsTakenIntoGlobals) {
    WinParRecord r = test::repairedWinParRecord();
    r.BeepOption = 0;
    // The blink option takes a value other than 0 as on, here 3, whereas the beep option further
    // down is on only for -1.
    r.BlinkOn = 3;
    r.GraphicDisplayOption = -1;
    r.PreferredNumbersMarker = 12121;
    r.PreferredNumbersOption = 0;
    r.Spiel77Option = -1;
    r.Super6Option = 0;
    r.ListPrinterLeftMargin = 3;
    r.BlinkRate = 250;
    ASSERT_TRUE(test::writeWinPar(r));
    core::LoadSystemParameters();
    // A reference to the global state, so the checks after the loop see the values of the latest
    // load without fetching it again.
    auto& c = core::state();
    EXPECT_FALSE(c.BeepOn) << "\"&Tonsignal an\" switched off stays off";
    EXPECT_TRUE(c.BlinkOn);
    EXPECT_TRUE(c.GraphicViewFlag);
    EXPECT_FALSE(c.UsePreferredNumbers);
    EXPECT_TRUE(c.PlayExtraLottery1);
    // Reloads with one field changed and no reset in between, so a load must also overwrite values
    // left by an earlier one. With 1 the beep has to go off again after -1 switched it on.
    for (const int16_t option : {-1, 1}) {
        r.BeepOption = option;
        ASSERT_TRUE(test::writeWinPar(r));
        core::LoadSystemParameters();
        EXPECT_EQ(c.BeepOn, option == -1) << "beep option " << option;
    }
    EXPECT_FALSE(c.PlayExtraLottery2);
    // The margin is turned into a text of that many blanks: 3 gives three.
    EXPECT_EQ(c.LeftMarginSpaces, QStringLiteral("   "));
    EXPECT_EQ(c.BlinkRate, 250);
    EXPECT_EQ(c.NumberRange, QStringLiteral("49"));
}

TEST_F(WinPar, EmptyFileIsReportedEndsTheProgramAndIsReplacedByTheNewFoldersFile) {
    ASSERT_TRUE(test::writeFile(QStringLiteral("WINPAR.DAT"), QByteArray()));
    // The message must be announced before the load, since the dialog appears while the load is
    // running.
    tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                   QStringLiteral("Unzulässige Systemparameter -Datei gefunden!"), 0);
    core::LoadSystemParameters();
    auto& c = core::state();
    // With 0 here and ProgramEnding set, the caller must not continue, even though a usable file
    // is in place again by now.
    EXPECT_EQ(c.ContinueFlag, 0);
    EXPECT_TRUE(c.ProgramEnding);
    // The empty file is replaced by the same bytes that a new data folder gets, so the next start
    // finds a complete record.
    EXPECT_EQ(test::readFile(QStringLiteral("WINPAR.DAT")), test::newFolderWinParBytes());
    ASSERT_FALSE(tp.interaction().asked().empty());
    // Looks at the last dialog shown: the reason, an empty line, and the sentence that the program
    // cannot start.
    const auto& lines = tp.interaction().asked().back().lines;
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], QStringLiteral("'Numaris' kann nicht starten."));
}

TEST_F(WinPar, MenuHelpOffLeavesBothFlagsOff) {
    WinParRecord r = test::repairedWinParRecord();
    r.MenuHelpOption = 0;
    ASSERT_TRUE(test::writeWinPar(r));
    core::LoadSystemParameters();
    // Both flags are checked because MenuHelpActive is a copy; it must follow the option when it
    // is off as well as when it is on.
    EXPECT_FALSE(core::state().MenuHelp);
    EXPECT_FALSE(core::state().MenuHelpActive);
}

TEST_F(WinPar, FileThatCannotBeOpenedForWritingIsKeptAndEndsTheProgram) {
    // A folder in the file's place cannot be opened for reading and writing, whoever runs the test.
    ASSERT_TRUE(QDir(tp.dataDir()).mkdir(QStringLiteral("WINPAR.DAT")));
    tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                   QStringLiteral("Es wurden schreibgeschützte Systemdateien festgestellt!"),
                                   0);
    // The start stops as it does for an empty file, but nothing is replaced: an entry that cannot
    // be written may still hold the user's settings.
    core::LoadSystemParameters();
    auto& c = core::state();
    EXPECT_EQ(c.ContinueFlag, 0);
    EXPECT_TRUE(c.ProgramEnding);
    EXPECT_FALSE(c.WinParOpen);
    EXPECT_TRUE(QFileInfo(test::dataPath(QStringLiteral("WINPAR.DAT"))).isDir()) << "nothing is deleted";
}

TEST_F(WinPar, MissingFileIsReportedAndOnlyThenMade) {
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("Unzulässige Systemparameter"),
                                   0);
    // The open reports failure although it leaves a new file behind, so this run stops and only a
    // later open can use the defaults.
    EXPECT_FALSE(core::OpenWinPar());
    EXPECT_EQ(test::readFile(QStringLiteral("WINPAR.DAT")), test::newFolderWinParBytes());
    EXPECT_EQ(core::state().ContinueFlag, 0);
}

TEST_F(WinPar, ShortFileReadsMissingBytesAsZero) {
    WinParRecord r = test::repairedWinParRecord();
    r.CountryNumber = 2;
    r.ColorsMarker = 12345;  // at 934: cut off below
    r.ColorSurfaceBack = 0x123456;
    ASSERT_TRUE(test::writeWinPar(r));
    // The cut at 700 keeps Marker at 0 and CountryNumber at 10 but loses what lies behind, among
    // it MenuHelpOption at 728 and the colour block from 934.
    QByteArray bytes = rt::recordToBytes(r).left(700);
    ASSERT_TRUE(test::writeFile(QStringLiteral("WINPAR.DAT"), bytes));
    core::LoadSystemParameters();
    const WinParRecord now = test::readWinPar();
    // The repair writes the whole record, so the file grows from 700 to 1108 bytes.
    EXPECT_EQ(test::readFile(QStringLiteral("WINPAR.DAT")).size(), 1108);
    EXPECT_EQ(now.CountryNumber, 2) << "the kept part stays";
    // This marker is not the one set above, which was cut off; it read as 0, which caused the
    // colours to be rebuilt and the marker to be set anew.
    EXPECT_EQ(now.ColorsMarker, 12345);
    EXPECT_EQ(now.ColorSurfaceBack, 0xFFFFFF)
        << "the missing colour block is rebuilt (old code 0 gives white)";
    EXPECT_EQ(now.MenuHelpOption, 0) << "the record marker was present: no new-record defaults";
}

TEST_F(WinPar, StoredColoursReachTheColourGlobals) {
    WinParRecord r = test::repairedWinParRecord();
    // Ten different values are used so that two exchanged fields show up; with equal colours a
    // mix-up would pass.
    r.ColorSurfaceFore = 0x010101;
    r.ColorSurfaceBack = 0x020202;
    r.ColorEmphasisFore = 0x030303;
    r.ColorFocusFore = 0x040404;
    r.ColorFocusBack = 0x050505;
    r.ColorDrawNumber = 0x060606;
    r.ColorTipNumber = 0x070707;
    r.ColorZusatzzahl = 0x080808;
    r.ColorWinNumber = 0x090909;
    r.ColorInputText = 0x0A0A0A;
    ASSERT_TRUE(test::writeWinPar(r));
    core::LoadSystemParameters();
    const auto& c = core::state();
    // The first ten globals come from the record in the order of the fields above. The last two,
    // FieldBackColor and LabelTextColor, match none of the stored values and are expected as fixed
    // colours.
    const int32_t globals[12] = {c.SurfaceForeColor, c.SurfaceBackColor, c.HighlightColor, c.FocusForeColor,
                                 c.FocusBackColor,   c.DrawNumberColor,  c.TipNumberColor, c.ZusatzzahlColor,
                                 c.WinNumberColor,   c.InputTextColor,   c.FieldBackColor, c.LabelTextColor};
    const int32_t expected[12] = {0x010101, 0x020202, 0x030303, 0x040404, 0x050505, 0x060606,
                                  0x070707, 0x080808, 0x090909, 0x0A0A0A, 0xC0C0C0, 0xFFFF};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(globals[i], expected[i]) << "colour " << i;
}

TEST_F(WinPar, OldColourCodesAreConvertedOnce) {
    WinParRecord r = test::repairedWinParRecord();
    // Without the marker the ten colour fields are taken as missing and rebuilt from the old
    // palette codes, which run from 0 to 15.
    r.ColorsMarker = 0;
    r.OldColorsMarker = 12121;
    r.OldColorCode1 = 15;     // white text
    r.OldColorCode2 = 1;      // on dark blue
    r.OldColorCode3 = 0;      // missing: 14
    r.OldColorCode4 = 0;      // missing: 12
    // Old codes 5 and 6 form a pair: the first tells with 12345 that a colour is present, the
    // second holds it. Codes 7 and 8 as well as 15 and 16 work the same way.
    r.OldColorCode5 = 12345;  // draw number present
    r.OldColorCode6 = 10;
    r.OldColorCode7 = 0;  // tip number missing: 4
    // This 13 must be ignored, because the field before it says that no tip colour is stored; the
    // default 4 takes its place.
    r.OldColorCode8 = 13;
    r.OldColorCode15 = 12345;  // emphasis present
    // The value wraps by 16, so -3 becomes 13 and stays within the palette of 16 colours.
    r.OldColorCode16 = -3;     // damaged: wraps into the palette
    ASSERT_TRUE(test::writeWinPar(r));
    core::LoadSystemParameters();
    const WinParRecord now = test::readWinPar();
    EXPECT_EQ(now.ColorsMarker, 12345);
    EXPECT_EQ(now.ColorSurfaceFore, 0xFFFFFF);
    // Code 1 is dark blue, and blue sits in the highest of the three bytes, hence 0x800000 and not
    // 0x000080, which is the dark red of code 4.
    EXPECT_EQ(now.ColorSurfaceBack, 0x800000);
    EXPECT_EQ(now.ColorFocusFore, 0x00FFFF);
    EXPECT_EQ(now.ColorFocusBack, 0x0000FF);
    EXPECT_EQ(now.ColorDrawNumber, 0x00FF00);
    // The default is written back to the old pair too, marker and code, so old and new fields
    // agree after the conversion.
    EXPECT_EQ(now.OldColorCode7, 12345);
    EXPECT_EQ(now.OldColorCode8, 4);
    EXPECT_EQ(now.ColorTipNumber, 0x000080);
    EXPECT_EQ(now.ColorZusatzzahl, 0x008000);    // default code 2
    EXPECT_EQ(now.ColorWinNumber, 0x0000FF);     // default code 12
    EXPECT_EQ(now.ColorInputText, 0x000000);     // default code 0
    EXPECT_EQ(now.ColorEmphasisFore, 0xFF00FF);  // -3 wraps to code 13
    // The globals must receive the converted colours in the same start, not only in the next one.
    EXPECT_EQ(core::state().FocusBackColor, 0x0000FF);

    // The converted block is valid now: a second start leaves it as it is.
    const QByteArray before = test::readFile(QStringLiteral("WINPAR.DAT"));
    core::state().reset();
    core::LoadSystemParameters();
    EXPECT_EQ(test::readFile(QStringLiteral("WINPAR.DAT")), before);
}

TEST_F(WinPar, OpenRereadsAndWritesOnlyThroughTheFile) {
    WinParRecord r = test::repairedWinParRecord();
    r.RunWeeks1 = 7;
    ASSERT_TRUE(test::writeWinPar(r));
    ASSERT_TRUE(core::OpenWinPar());
    // Changes the copy in memory only. The second open must keep it, since reading again would
    // discard the caller's unsaved work.
    core::state().WinParRecord.RunWeeks1 = 9;
    ASSERT_TRUE(core::OpenWinPar()) << "an open file is not read again";
    EXPECT_EQ(core::state().WinParRecord.RunWeeks1, 9);
    // Closing does not save: without WriteWinPar the 9 is dropped, and the next open brings back
    // the stored 7.
    core::CloseWinPar();
    ASSERT_TRUE(core::OpenWinPar());
    EXPECT_EQ(core::state().WinParRecord.RunWeeks1, 7) << "a change made while closed is lost";
    core::state().WinParRecord.RunWeeks1 = 11;
    // The order for a lasting change is open, change, write, close. A change made before the open
    // is overwritten by the read.
    ASSERT_TRUE(core::WriteWinPar());
    core::CloseWinPar();
    EXPECT_EQ(test::readWinPar().RunWeeks1, 11);
    EXPECT_FALSE(core::WriteWinPar()) << "no write while the file is closed";
}

TEST_F(WinPar, ClearSlipFeesAndPrintWidths) {
    auto& c = core::state();
    auto& r = c.WinParRecord;
    // All six fees are set above zero, so the sum below reaches 0 only if the call clears them
    // all.
    r.FeeNormalOneWeek = r.FeeNormalWeeks = r.FeeSystemOneWeek = r.FeeSystemWeeks = 50;
    r.FeeGluecksspiraleOneWeek = r.FeeGluecksspiraleWeeks = 25;
    r.ExtraLottery2Price = 125;
    // The argument becomes the price of the first extra lottery, while the second keeps its 125; a
    // caller must therefore pass the price that is to remain.
    core::ClearSlipFees(1400);
    EXPECT_EQ(r.FeeNormalOneWeek + r.FeeNormalWeeks + r.FeeSystemOneWeek + r.FeeSystemWeeks +
                  r.FeeGluecksspiraleOneWeek + r.FeeGluecksspiraleWeeks,
              0);
    EXPECT_EQ(r.ExtraLottery1Price, 1400);
    EXPECT_EQ(r.ExtraLottery2Price, 125);

    c.ListLineWidth = 80;
    c.ListLeftMargin = 5;
    c.ListPageLength = 66;
    // The width of 73 is 80 less the left margin of 5 and 2 more characters; the last line, 65, is
    // one less than the page length of 66.
    core::ComputePrintWidths();
    EXPECT_EQ(c.PrinterLineChars, 73);
    EXPECT_EQ(c.PrinterPageLastLine, 65);
}

TEST_F(WinPar, GarbageNeverCrashesTheStart) {
    // The fixed seed repeats the same 150 files in each run, so the round number in a failure
    // message is enough to find the bytes again.
    std::mt19937 gen(20261221);
    std::uniform_int_distribution<int> byte(0, 255);
    // Lengths lie on both sides of the 1108 bytes of a record. Length 0 is left out because an
    // empty file ends the program, which has its own test.
    std::uniform_int_distribution<int> length(1, 1500);
    for (int round = 0; round < 150; ++round) {
        QByteArray bytes(length(gen), '\0');
        for (char& ch : bytes) ch = static_cast<char>(byte(gen));
        // The country must be one the country tables know; its own check is tested there.
        if (bytes.size() >= 12) {
            // Stores 1 to 20 at offset 10 with the low byte first, so round 0 gives country 1 and
            // round 19 gives country 20. Files shorter than 12 bytes cannot hold the whole number,
            // and their missing bytes read as zero.
            bytes[10] = static_cast<char>(1 + round % 20);
            bytes[11] = 0;
        }
        ASSERT_TRUE(test::writeFile(QStringLiteral("WINPAR.DAT"), bytes));
        core::state().reset();
        // One round in three runs as a multi-user start, so random bytes also go through the start
        // counter and the ticket lock.
        core::state().MultiUserLocking = round % 3 == 0;
        core::LoadSystemParameters();
        auto& c = core::state();
        // Stops at the first round that fails, since the checks below mean little after a start
        // that did not finish.
        ASSERT_EQ(c.ContinueFlag, -1) << "round " << round;
        EXPECT_FALSE(c.WinParOpen);
        EXPECT_GE(c.HighestTicketNumber, 1);
        // Five digits and a backslash make six characters, whatever ticket number the random bytes
        // contain.
        EXPECT_EQ(c.TicketFolder.size(), 6) << "round " << round;
        // Short files are extended to a full record. Longer ones, up to 1500 bytes here, may keep
        // their tail, so the size is only checked from below.
        EXPECT_GE(test::readFile(QStringLiteral("WINPAR.DAT")).size(), 1108) << "round " << round;
    }
}

TEST_F(WinPar, ANamesFileThatCannotBeUsedIsReportedAndTheStartGoesOn) {
    ASSERT_TRUE(test::writeWinPar(test::repairedWinParRecord()));
    // A folder in the file's place cannot be opened for reading and writing, whoever runs the test.
    ASSERT_TRUE(QDir(tp.dataDir()).mkdir(QStringLiteral("LOSNAMEN.DAT")));
    tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                   QStringLiteral("Fehler in der Datei 'LOSNAMEN.DAT':"), 0);
    core::LoadSystemParameters();
    auto& c = core::state();
    // A message that was announced but not shown would otherwise go unnoticed, because the start
    // goes on either way.
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // Unlike a bad WINPAR.DAT, an unusable names file only leads to a message: the flag stays at
    // -1 and the program does not end.
    EXPECT_EQ(c.ContinueFlag, -1);
    EXPECT_FALSE(c.ProgramEnding);
}
