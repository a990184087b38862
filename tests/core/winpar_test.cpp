#include "core/winpar.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <random>

#include "core/state.h"
#include "runtime/codepage.h"
#include "runtime/recordfile.h"
#include "shell/program_end.h"
#include "support/test_platform.h"
#include "tickets/services.h"

using namespace numaris;
using core::WinParRecord;

namespace {

WinParRecord zeroRecord() {
    WinParRecord r;
    std::memset(&r, 0, sizeof r);
    return r;
}

// A record as a repaired start leaves it, so that tests can vary one field.
WinParRecord installedRecord() {
    WinParRecord r = zeroRecord();
    r.Marker = 12121;
    r.NewRecordMarker = 12345;
    r.CountryNumber = 10;
    r.RunWeeks5 = 4;
    r.MenuHelpOption = -1;
    r.ColorsMarker = 12345;
    r.OldColorsMarker = 12121;
    r.ColorSurfaceBack = 0xFFFFFF;
    r.BlinkRateMarker = 12121;
    r.BlinkRate = 600;
    return r;
}

void writeRecord(const WinParRecord& r) {
    ASSERT_TRUE(test::writeFile(QStringLiteral("WINPAR.DAT"), rt::recordToBytes(r)));
}

WinParRecord readRecord() {
    return rt::recordFromBytes<WinParRecord>(test::readFile(QStringLiteral("WINPAR.DAT")));
}

// Marks the file as old so that a later write shows in its modification time.
void ageFile() {
    QFile f(test::dataPath(QStringLiteral("WINPAR.DAT")));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0)), QFileDevice::FileModificationTime));
}
QDateTime fileTime() {
    return QFileInfo(test::dataPath(QStringLiteral("WINPAR.DAT"))).lastModified();
}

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
    WinParRecord r = zeroRecord();
    r.Marker = 12121;
    r.CountryNumber = 10;
    r.HighestTicketNumber = 0x01020304;
    rt::putFixed(r.ListPrinterPort, QStringLiteral("LPT1:"));
    r.StartCount = -2;
    r.Spiel77Option = -1;
    r.SlipPricePrinting = 12345;
    r.CurrentTicketNumber = 70000;
    r.MenuHelpOption = -1;
    r.ColorInputText = 0x00ABCDEF;
    r.CustomColors[63] = 0x7F;
    const QByteArray b = rt::recordToBytes(r);
    ASSERT_EQ(b.size(), 1108);
    auto at = [&](int off, std::initializer_list<int> bytes) {
        int i = off;
        for (int v : bytes) EXPECT_EQ(static_cast<unsigned char>(b[i++]), v) << "offset " << i - 1;
    };
    at(0, {0x59, 0x2F});
    at(10, {0x0A, 0x00});
    at(18, {0x04, 0x03, 0x02, 0x01});
    at(22, {'L', 'P', 'T', '1', ':', ' '});
    at(534, {0xFE, 0xFF});
    at(587, {0xFF, 0xFF});
    at(631, {0x39, 0x30});
    at(660, {0x70, 0x11, 0x01, 0x00});
    at(728, {0xFF, 0xFF});
    at(972, {0xEF, 0xCD, 0xAB, 0x00});
    at(1107, {0x7F});
}

TEST_F(WinPar, RecordOfZerosIsRepairedAndWrittenOnce) {
    writeRecord(zeroRecord());
    ageFile();
    core::LoadSystemParameters();
    auto& c = core::state();
    EXPECT_EQ(c.ContinueFlag, -1);
    EXPECT_FALSE(c.WinParOpen);
    EXPECT_NE(fileTime().date().year(), 2020) << "the repair was not written";
    const WinParRecord r = readRecord();
    EXPECT_EQ(r.Marker, 12121);
    EXPECT_EQ(r.NewRecordMarker, 12345);
    EXPECT_EQ(r.CountryNumber, 10);
    EXPECT_EQ(c.CountryNumber, 10);
    EXPECT_EQ(r.RunWeeks5, 4);
    EXPECT_EQ(r.MenuHelpOption, -1);
    EXPECT_EQ(r.ColorsMarker, 12345);
    EXPECT_EQ(r.OldColorsMarker, 12121);
    EXPECT_EQ(r.BlinkRateMarker, 12121);
    EXPECT_EQ(r.BlinkRate, 600);
    EXPECT_EQ(c.BlinkRate, 600);
    const int32_t colours[10] = {
        r.ColorSurfaceFore, r.ColorSurfaceBack, r.ColorEmphasisFore, r.ColorFocusFore, r.ColorFocusBack,
        r.ColorDrawNumber,  r.ColorTipNumber,   r.ColorZusatzzahl,   r.ColorWinNumber, r.ColorInputText};
    const int32_t expected[10] = {0, 0xFFFFFF, 255, 0xFFFF, 255, 0xFF0000, 128, 0xFF00, 255, 0};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(colours[i], expected[i]) << "colour " << i;
    EXPECT_TRUE(c.MenuHelp);
    EXPECT_EQ(c.TicketNumberText, QStringLiteral(" 1"));
    EXPECT_EQ(c.TicketFolder, QStringLiteral("00001\\"));

    // The second start finds nothing to repair and leaves the file alone.
    const QByteArray before = test::readFile(QStringLiteral("WINPAR.DAT"));
    ageFile();
    core::state().reset();
    core::LoadSystemParameters();
    EXPECT_EQ(test::readFile(QStringLiteral("WINPAR.DAT")), before);
    EXPECT_EQ(fileTime().date().year(), 2020) << "a start without repairs wrote the file";
}

TEST_F(WinPar, MultiUserStartCountsAndStartsOnTicketOne) {
    WinParRecord r = installedRecord();
    r.HighestTicketNumber = 9;
    r.CurrentTicketMarker = 12345;
    r.CurrentTicketNumber = 5;
    writeRecord(r);
    for (int start = 1; start <= 3; ++start) {
        core::state().reset();
        core::state().MultiUserLocking = true;
        ageFile();
        core::LoadSystemParameters();
        EXPECT_NE(fileTime().date().year(), 2020) << "start " << start << " did not write the counter";
        const WinParRecord now = readRecord();
        EXPECT_EQ(now.StartCountMarker, 12345);
        EXPECT_EQ(now.StartCount, start);
        EXPECT_EQ(core::state().UserCount, start);
        EXPECT_EQ(core::state().TicketFolder, QStringLiteral("00001\\"));
        EXPECT_TRUE(tickets::serviceState().LockedTickets.count(1));
    }
}

TEST_F(WinPar, StartTicketIsBounded) {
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
        WinParRecord r = installedRecord();
        r.CurrentTicketMarker = k.marker;
        r.CurrentTicketNumber = k.current;
        r.HighestTicketNumber = k.highest;
        writeRecord(r);
        core::state().reset();
        core::LoadSystemParameters();
        EXPECT_EQ(core::state().TicketFolder, k.folder) << k.current << " of " << k.highest;
        EXPECT_GE(core::state().HighestTicketNumber, 1);
    }
}

TEST_F(WinPar, SlipPricePrintingOnlyForExactMarker) {
    const std::pair<int16_t, bool> cases[] = {
        {12345, true}, {-1, false}, {0, false}, {12344, false}, {12121, false}};
    for (auto [value, on] : cases) {
        WinParRecord r = installedRecord();
        r.SlipPricePrinting = value;
        writeRecord(r);
        core::state().reset();
        core::LoadSystemParameters();
        EXPECT_EQ(core::state().SlipPricePrinting, on) << value;
    }
}

TEST_F(WinPar, ResolutionFollowsScreenWithoutMarker) {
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
        tp.system().setScreenPixels(k.screenPixels, 768);
        WinParRecord r = installedRecord();
        r.HighResolutionMarker = k.marker;
        r.HighResolution = k.high;
        r.HighResolutionLists = k.lists;
        r.HighResolutionListsMarker = k.listsMarker;
        writeRecord(r);
        core::state().reset();
        core::LoadSystemParameters();
        EXPECT_EQ(core::state().HighResolution, k.expectHigh) << k.screenPixels << "/" << k.marker;
        EXPECT_EQ(core::state().HighResolutionLists, k.expectLists) << k.screenPixels << "/" << k.marker;
        EXPECT_EQ(core::state().LargeScreen, k.screenPixels * 15 > 9600);
    }
}

TEST_F(WinPar, OptionsTakenIntoGlobals) {
    WinParRecord r = installedRecord();
    r.BeepOption = 0;
    r.BlinkOn = 3;
    r.GraphicDisplayOption = -1;
    r.PreferredNumbersMarker = 12121;
    r.PreferredNumbersOption = 0;
    r.Spiel77Option = -1;
    r.Super6Option = 0;
    r.ListPrinterLeftMargin = 3;
    r.BlinkRate = 250;
    writeRecord(r);
    core::LoadSystemParameters();
    auto& c = core::state();
    EXPECT_TRUE(c.BeepOn) << "the beep stays on unless the option is -1";
    EXPECT_TRUE(c.BlinkOn);
    EXPECT_TRUE(c.GraphicViewFlag);
    EXPECT_FALSE(c.UsePreferredNumbers);
    EXPECT_TRUE(c.PlayExtraLottery1);
    EXPECT_FALSE(c.PlayExtraLottery2);
    EXPECT_EQ(c.LeftMarginSpaces, QStringLiteral("   "));
    EXPECT_EQ(c.BlinkRate, 250);
    EXPECT_EQ(c.NumberRange, QStringLiteral("49"));
}

TEST_F(WinPar, EmptyFileIsDeletedReportedAndEndsTheProgram) {
    ASSERT_TRUE(test::writeFile(QStringLiteral("WINPAR.DAT"), QByteArray()));
    tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                   QStringLiteral("Unzulässige Systemparameter -Datei gefunden!"), 0);
    core::LoadSystemParameters();
    auto& c = core::state();
    EXPECT_EQ(c.ContinueFlag, 0);
    EXPECT_TRUE(c.ProgramEnding);
    EXPECT_FALSE(QFileInfo::exists(test::dataPath(QStringLiteral("WINPAR.DAT"))));
    ASSERT_FALSE(tp.interaction().asked().empty());
    const auto& lines = tp.interaction().asked().back().lines;
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], QStringLiteral("'Numaris' kann nicht starten."));
}

TEST_F(WinPar, MissingFileIsNotCreated) {
    tp.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("Unzulässige Systemparameter"),
                                   0);
    EXPECT_FALSE(core::OpenWinPar());
    EXPECT_FALSE(QFileInfo::exists(test::dataPath(QStringLiteral("WINPAR.DAT"))));
    EXPECT_EQ(core::state().ContinueFlag, 0);
}

TEST_F(WinPar, ShortFileReadsMissingBytesAsZero) {
    WinParRecord r = installedRecord();
    r.CountryNumber = 2;
    r.ColorsMarker = 12345;  // at 934: cut off below
    r.ColorSurfaceBack = 0x123456;
    writeRecord(r);
    QByteArray bytes = rt::recordToBytes(r).left(700);
    ASSERT_TRUE(test::writeFile(QStringLiteral("WINPAR.DAT"), bytes));
    core::LoadSystemParameters();
    const WinParRecord now = readRecord();
    EXPECT_EQ(test::readFile(QStringLiteral("WINPAR.DAT")).size(), 1108);
    EXPECT_EQ(now.CountryNumber, 2) << "the kept part stays";
    EXPECT_EQ(now.ColorsMarker, 12345);
    EXPECT_EQ(now.ColorSurfaceBack, 0xFFFFFF)
        << "the missing colour block is rebuilt (old code 0 gives white)";
    EXPECT_EQ(now.MenuHelpOption, 0) << "the record marker was present: no new-record defaults";
}

TEST_F(WinPar, StoredColoursReachTheColourGlobals) {
    WinParRecord r = installedRecord();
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
    writeRecord(r);
    core::LoadSystemParameters();
    const auto& c = core::state();
    const int32_t globals[12] = {c.SurfaceForeColor, c.SurfaceBackColor, c.HighlightColor, c.FocusForeColor,
                                 c.FocusBackColor,   c.DrawNumberColor,  c.TipNumberColor, c.ZusatzzahlColor,
                                 c.WinNumberColor,   c.InputTextColor,   c.FieldBackColor, c.LabelTextColor};
    const int32_t expected[12] = {0x010101, 0x020202, 0x030303, 0x040404, 0x050505, 0x060606,
                                  0x070707, 0x080808, 0x090909, 0x0A0A0A, 0xC0C0C0, 0xFFFF};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(globals[i], expected[i]) << "colour " << i;
}

TEST_F(WinPar, OldColourCodesAreConvertedOnce) {
    WinParRecord r = installedRecord();
    r.ColorsMarker = 0;
    r.OldColorsMarker = 12121;
    r.OldColorCode1 = 15;     // white text
    r.OldColorCode2 = 1;      // on dark blue
    r.OldColorCode3 = 0;      // missing: 14
    r.OldColorCode4 = 0;      // missing: 12
    r.OldColorCode5 = 12345;  // draw number present
    r.OldColorCode6 = 10;
    r.OldColorCode7 = 0;  // tip number missing: 4
    r.OldColorCode8 = 13;
    r.OldColorCode15 = 12345;  // emphasis present
    r.OldColorCode16 = -3;     // damaged: wraps into the palette
    writeRecord(r);
    core::LoadSystemParameters();
    const WinParRecord now = readRecord();
    EXPECT_EQ(now.ColorsMarker, 12345);
    EXPECT_EQ(now.ColorSurfaceFore, 0xFFFFFF);
    EXPECT_EQ(now.ColorSurfaceBack, 0x800000);
    EXPECT_EQ(now.ColorFocusFore, 0x00FFFF);
    EXPECT_EQ(now.ColorFocusBack, 0x0000FF);
    EXPECT_EQ(now.ColorDrawNumber, 0x00FF00);
    EXPECT_EQ(now.OldColorCode7, 12345);
    EXPECT_EQ(now.OldColorCode8, 4);
    EXPECT_EQ(now.ColorTipNumber, 0x000080);
    EXPECT_EQ(now.ColorZusatzzahl, 0x008000);    // default code 2
    EXPECT_EQ(now.ColorWinNumber, 0x0000FF);     // default code 12
    EXPECT_EQ(now.ColorInputText, 0x000000);     // default code 0
    EXPECT_EQ(now.ColorEmphasisFore, 0xFF00FF);  // -3 wraps to code 13
    EXPECT_EQ(core::state().FocusBackColor, 0x0000FF);

    // The converted block is valid now: a second start leaves it as it is.
    const QByteArray before = test::readFile(QStringLiteral("WINPAR.DAT"));
    core::state().reset();
    core::LoadSystemParameters();
    EXPECT_EQ(test::readFile(QStringLiteral("WINPAR.DAT")), before);
}

TEST_F(WinPar, OpenRereadsAndWritesOnlyThroughTheFile) {
    WinParRecord r = installedRecord();
    r.RunWeeks1 = 7;
    writeRecord(r);
    ASSERT_TRUE(core::OpenWinPar());
    core::state().WinParRecord.RunWeeks1 = 9;
    ASSERT_TRUE(core::OpenWinPar()) << "an open file is not read again";
    EXPECT_EQ(core::state().WinParRecord.RunWeeks1, 9);
    core::CloseWinPar();
    ASSERT_TRUE(core::OpenWinPar());
    EXPECT_EQ(core::state().WinParRecord.RunWeeks1, 7) << "a change made while closed is lost";
    core::state().WinParRecord.RunWeeks1 = 11;
    ASSERT_TRUE(core::WriteWinPar());
    core::CloseWinPar();
    EXPECT_EQ(readRecord().RunWeeks1, 11);
    EXPECT_FALSE(core::WriteWinPar()) << "no write while the file is closed";
}

TEST_F(WinPar, ClearSlipFeesAndPrintWidths) {
    auto& c = core::state();
    auto& r = c.WinParRecord;
    r.FeeNormalOneWeek = r.FeeNormalWeeks = r.FeeSystemOneWeek = r.FeeSystemWeeks = 50;
    r.FeeGluecksspiraleOneWeek = r.FeeGluecksspiraleWeeks = 25;
    r.ExtraLottery2Price = 125;
    core::ClearSlipFees(1400);
    EXPECT_EQ(r.FeeNormalOneWeek + r.FeeNormalWeeks + r.FeeSystemOneWeek + r.FeeSystemWeeks +
                  r.FeeGluecksspiraleOneWeek + r.FeeGluecksspiraleWeeks,
              0);
    EXPECT_EQ(r.ExtraLottery1Price, 1400);
    EXPECT_EQ(r.ExtraLottery2Price, 125);

    c.ListLineWidth = 80;
    c.ListLeftMargin = 5;
    c.ListPageLength = 66;
    core::ComputePrintWidths();
    EXPECT_EQ(c.PrinterLineChars, 73);
    EXPECT_EQ(c.PrinterPageLastLine, 65);
}

TEST_F(WinPar, GarbageNeverCrashesTheStart) {
    std::mt19937 gen(20261221);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(1, 1500);
    for (int round = 0; round < 150; ++round) {
        QByteArray bytes(length(gen), '\0');
        for (char& ch : bytes) ch = static_cast<char>(byte(gen));
        // The country must be one the country tables know; its own check is tested there.
        if (bytes.size() >= 12) {
            bytes[10] = static_cast<char>(1 + round % 20);
            bytes[11] = 0;
        }
        ASSERT_TRUE(test::writeFile(QStringLiteral("WINPAR.DAT"), bytes));
        core::state().reset();
        core::state().MultiUserLocking = round % 3 == 0;
        core::LoadSystemParameters();
        auto& c = core::state();
        ASSERT_EQ(c.ContinueFlag, -1) << "round " << round;
        EXPECT_FALSE(c.WinParOpen);
        EXPECT_GE(c.HighestTicketNumber, 1);
        EXPECT_EQ(c.TicketFolder.size(), 6) << "round " << round;
        EXPECT_GE(test::readFile(QStringLiteral("WINPAR.DAT")).size(), 1108) << "round " << round;
    }
}
