// The default slip offsets per country and printer class, the slip sizes and the printer units of
// the feeds.
#include "printing/slip_geometry.h"

#include <gtest/gtest.h>

#include "core/slots.h"
#include "core/state.h"
#include "printing/state.h"
#include "shell/reset_all.h"
#include "support/test_platform.h"

namespace numaris::test {
namespace {

// These tests check the numbers that place a slip on the paper, from the printer type down to
// single feeds. The type code gives a class, and country, class and mode give the default offsets.
// Separately, a resolution becomes a SlipScale, SelectSlipGeometry picks a layout from the slip
// input, the previous slip's geometry and that scale, and SlipFeedsFor turns the layout into
// printer units. Most tests are tables of inputs and expected values, while two write the global
// printing state that the code reads.
class SlipGeometry : public ::testing::Test {
  protected:
    // The tests lean on global state starting from its defaults: the Windows printer test expects
    // a port printer before it has set SlipPrinterViaWindows.
    TestPlatform tp;
};

// The match is exact and case-sensitive: "hpljii" gives class 0 although "HPLJII" gives 4. The
// unknown "EPSLX" and an empty type also give 0 instead of failing.
TEST_F(SlipGeometry, PrinterClassOfEveryType) {
    const std::pair<const char*, int16_t> cases[] = {
        {"NEC", 1},    {"NEC24", 1},  {"STAR9", 2},  {"STAR24", 3}, {"IBM24", 3}, {"EPSLQ", 3}, {"SEI532", 3},
        {"OKI390", 3}, {"OKI395", 3}, {"HPLJII", 4}, {"HPDJII", 4}, {"EPSLX", 0}, {"", 0},      {"hpljii", 0},
    };
    for (const auto& [type, cls] : cases) EXPECT_EQ(printing::PrinterSlipClass(type), cls) << type;
}

// Offsets are whole hundredths, vertical before horizontal. Class 0 has no common rule: Saarland
// gives it the class 3 pair, while countries 1 and 5 give it 0, 0.
TEST_F(SlipGeometry, DefaultOffsetsPerCountryAndClass) {
    struct Case {
        int16_t country, cls;
        bool online, windows;
        int16_t vertical, horizontal;
    };
    // The Windows flag matters here together with online and class 4: country 6 moves from 150,
    // 207 to 55, 202. The paper rows of countries 6, 8 and 15 give 175, 100 with the flag either
    // set or clear.
    const Case cases[] = {
        {12, 0, false, false, 175, 365},  // Saarland: class 0 as class 3
        {12, 3, false, false, 175, 365}, {12, 4, false, false, 205, 25},  {6, 4, true, true, 55, 202},
        {6, 4, true, false, 150, 207},   {6, 4, false, true, 175, 100},   {15, 4, true, true, 55, 202},
        {15, 4, true, false, 150, 207},  {15, 4, false, false, 175, 100}, {8, 4, false, true, 175, 100},
        {6, 3, true, true, 150, 500},  // online changes only HP
        {7, 4, true, false, 120, 225},   {16, 4, false, false, 115, 10},  {9, 4, true, false, 152, 210},
        {14, 4, false, false, 40, 120},  {1, 1, false, false, -140, 345}, {13, 2, false, false, -175, 310},
        {2, 3, false, false, 85, 410},   {3, 4, false, false, 0, 0},      {10, 3, false, false, 180, 330},
        {18, 2, false, false, 5, 440},   {19, 1, false, false, -10, 140}, {17, 4, false, false, 125, 175},
        {20, 3, false, false, 0, 0},     {20, 4, true, true, 0, 0},       {1, 0, false, false, 0, 0},
        {5, 0, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.country << " class " << c.cls << " online " << c.online);
        const printing::OffsetPair d = printing::DefaultSlipOffsets(c.country, c.cls, c.online, c.windows);
        EXPECT_EQ(d.vertical, c.vertical);
        EXPECT_EQ(d.horizontal, c.horizontal);
    }
}

TEST_F(SlipGeometry, ACountryChangeSetsTheSlipSizeAndPairOne) {
    // The offsets are set through core::countryServices() and not by a direct call into printing,
    // so the slots are installed before the loop uses them.
    numaris::installSlots();
    struct Case {
        int16_t country;
        const char* type;
        float x, y;
        int16_t vertical, horizontal;
    };
    // "PLAIN" is no known type, so Saarland falls back to the class 3 pair 175, 365. Country 20
    // still gets a slip size although its offsets are zero.
    const Case cases[] = {
        {13, "EPSLQ", 15.7f, 10.6f, 80, 340},  {2, "NEC", 16, 10.6f, -105, 180},
        {3, "STAR9", 18.6f, 10.5f, -160, 250}, {16, "HPLJII", 17, 10.7f, 115, 10},
        {14, "IBM24", 15.85f, 10, 35, 475},    {12, "PLAIN", 16, 10.7f, 175, 365},
        {20, "EPSLQ", 16, 10.7f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        core::state().CountryNumber = c.country;
        printing::state().SlipPrinterTypeCode = QString::fromLatin1(c.type);
        core::countryServices().SetDefaultSlipOffsets();
        const printing::State& p = printing::state();
        EXPECT_FLOAT_EQ(p.SlipExtentX, c.x);
        EXPECT_FLOAT_EQ(p.SlipExtentY, c.y);
        // The state holds the offsets divided by 100, so Sachsen's 80 and 340 become 0.80 and
        // 3.40.
        EXPECT_FLOAT_EQ(p.SlipOffsets.BaseY, c.vertical / 100.0f);
        EXPECT_FLOAT_EQ(p.SlipOffsets.BaseX, c.horizontal / 100.0f);
        // The record keeps the whole hundredths, and its numbering runs against the table's order:
        // SlipOffset2 is the vertical value and SlipOffset1 the horizontal one. Swapping them
        // would exchange the two directions.
        EXPECT_EQ(core::state().WinParRecord.SlipOffset2, c.vertical);
        EXPECT_EQ(core::state().WinParRecord.SlipOffset1, c.horizontal);
    }
}

TEST_F(SlipGeometry, FeedsInPrinterUnits) {
    struct Case {
        int16_t dpi;
        float inch180, mm, gapMm;
        int16_t feed, mmFeed, gap;
    };
    // 180 dpi: 7.0866 dots/mm; 216: 8.5039; 300: 11.811.
    const Case cases[] = {
        {180, 75, 4.2f, 0.75f, 75, 29, 5},
        {216, 75, 4.2f, 0.75f, 90, 42, 7},
        {300, 75, 4.2f, 0.75f, 125, 82, 13},
        {300, 42, 3.975f, -0.2f, 70, 77, -5},
        {180, 0, 0, 0, 0, 0, 0},
        {216, 42, 6.45f, -0.1f, 50, 65, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dpi << " dpi " << c.inch180 << " " << c.mm);
        const printing::SlipScale s = printing::SlipScaleFor(c.dpi);
        EXPECT_EQ(printing::FeedFrom180(s, c.inch180), c.feed);
        EXPECT_EQ(printing::FeedFromMm(s, c.mm), c.mmFeed);
        EXPECT_EQ(printing::GapFromMm(s, c.gapMm), c.gap);
    }
}

// The address part is added in plain dots per millimetre, without the further dpi/180 factor that
// the FeedFromMm values show: 100 + 11.81 rounds to 112. With -5 mm the sum would be about -49, so
// it is held at 0.
TEST_F(SlipGeometry, AddressOffsetLengthensTheFooterFeedByMillimetres) {
    const printing::SlipScale s = printing::SlipScaleFor(300);
    EXPECT_EQ(printing::FooterFeedWithAddress(s, 100, 1.0f), 112);  // 11.8 dots per mm
    EXPECT_EQ(printing::FooterFeedWithAddress(s, 100, 0), 100);
    EXPECT_EQ(printing::FooterFeedWithAddress(s, 10, -5.0f), 0);  // never feeds backwards
}

TEST_F(SlipGeometry, AWindowsSlipPrinterCountsAs300Dpi) {
    printing::state().SlipResolution = 180;
    EXPECT_FLOAT_EQ(printing::CurrentSlipScale().Inch180, 1.0f);
    // SlipResolution stays at 180 here, which shows that the Windows flag overrides the stored
    // resolution.
    printing::state().SlipPrinterViaWindows = true;
    EXPECT_FLOAT_EQ(printing::CurrentSlipScale().Inch180, 300.0f / 180.0f);
}

// Fields not set here keep their defaults, which describe a normal game. A test for a system slip
// has to switch system and normalGame itself.
printing::SlipLayoutInput slip(int16_t country, bool online, bool hpLike) {
    printing::SlipLayoutInput in;
    in.country = country;
    in.online = online;
    in.hpLike = hpLike;
    return in;
}

TEST_F(SlipGeometry, LayoutSelectionPerCountryAndMode) {
    struct Case {
        int16_t country;
        bool online;
        int16_t layoutCountry;
        float markPitch;
        int16_t minWeeks;
        bool lowerCase, linear, saarlandOnline;
    };
    // The layout's country differs from the slip's own in two rows, Sachsen paper and Saarland
    // online. A borrowed layout need not equal the lender's slip in the same mode: Sachsen paper
    // has pitch 0.39, while Baden-Württemberg online has 0.33.
    const Case cases[] = {
        {13, false, 1, 0.39f, 1, false, false, false},  // Sachsen paper: Baden-Württemberg's
        {13, true, 13, 0.36f, 2, false, false, false},
        {1, true, 1, 0.33f, 1, false, false, false},
        {12, true, 15, 0.35f, 1, true, false, true},  // Saarland online: as Schleswig-Holstein
        {12, false, 12, 0.2985f, 1, false, true, false},
        {16, false, 16, 0.32f, 1, false, false, false},  // paper slips on their online layouts
        {8, false, 8, 0.36f, 1, true, false, false},
        {14, false, 14, 0.36f, 1, true, false, false},
        {10, false, 10, 0.3f, 1, false, true, false},
        {4, false, 4, 0.3f, 1, false, true, false},
        {17, false, 17, 0.38f, 1, false, false, false},
        {18, false, 18, 0.35f, 1, false, false, false},
    };
    const printing::SlipScale s = printing::SlipScaleFor(180);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.country << " online " << c.online);
        // The empty second argument stands for the previous slip's geometry, so no value can be
        // carried over from an earlier row.
        const printing::SlipGeometry g =
            printing::SelectSlipGeometry(slip(c.country, c.online, false), {}, s);
        EXPECT_EQ(g.LayoutCountry, c.layoutCountry);
        EXPECT_FLOAT_EQ(g.MarkPitch, c.markPitch);
        EXPECT_EQ(g.MinWeeks, c.minWeeks);
        EXPECT_EQ(g.LowerCaseMark, c.lowerCase);
        EXPECT_EQ(g.LinearLayout, c.linear);
        EXPECT_EQ(g.SaarlandOnlineMark, c.saarlandOnline);
        // A linear layout must have one row per field. The other layouts' row counts are not
        // checked in this test.
        if (c.linear) {
            EXPECT_EQ(g.RowsPerField, 1);
        }
    }
}

// Both runs use 300 dpi, so the pitch difference comes from hpLike and not from the resolution. It
// is small per step but adds up: 0.0015 over 40 steps is 0.06.
TEST_F(SlipGeometry, SaarlandPaperMarkPitchByPrinterKind) {
    for (const auto& [hpLike, pitch] : {std::pair{true, 0.3f}, std::pair{false, 0.2985f}}) {
        const printing::SlipGeometry g =
            printing::SelectSlipGeometry(slip(12, false, hpLike), {}, printing::SlipScaleFor(300));
        EXPECT_FLOAT_EQ(g.MarkPitch, pitch) << hpLike;
        EXPECT_FLOAT_EQ(g.FieldPitch, 1.9f);
        EXPECT_EQ(g.MaxGames, 12);
    }
}

TEST_F(SlipGeometry, FeedsOfLayoutsAtEachResolution) {
    struct Case {
        const char* name;
        printing::SlipLayoutInput in;
        int16_t dpi;
        int16_t rowFeed, gridEnd, extraLottery, footer, afterFooter, blockGap;
    };
    printing::SlipLayoutInput bwOki = slip(1, false, false);
    bwOki.oki395 = true;
    printing::SlipLayoutInput hessenSystem = slip(7, true, true);
    hessenSystem.system = true;
    hessenSystem.normalGame = false;
    // Scaling comes before rounding. Saarland paper's row feed is 35 at 180 dpi and 59 at 300,
    // whereas scaling the rounded 35 would give 58. Several layouts have zero for GridEnd and
    // Footer and carry a large ExtraLottery feed instead. BlockGap may be negative, as for
    // Österreich.
    const Case cases[] = {
        {"Bayern HP", slip(2, false, true), 300, 50, 83, 17, 33, 53, 0},
        {"Baden-Württemberg OKI395", bwOki, 216, 36, 0, 0, 84, 50, 0},
        {"Österreich", slip(17, false, false), 216, 33, 0, 163, 0, 0, -2},
        {"Bremen", slip(4, false, false), 180, 36, 34, 35, 18, 53, 0},
        {"Hessen system HP", hessenSystem, 300, 48, 0, 265, 0, 0, 12},
        {"Hessen normal", slip(7, true, false), 180, 29, 0, 105, 0, 0, 5},
        {"Saarland paper", slip(12, false, false), 180, 35, 25, 6, 32, 38, 0},
        {"Saarland paper HP", slip(12, false, true), 300, 59, 42, 10, 53, 63, 0},
        {"Schleswig-Holstein online", slip(15, true, false), 180, 30, 0, 124, 0, 0, 2},
        {"Saarland online", slip(12, true, false), 180, 30, 0, 116, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const printing::SlipScale s = printing::SlipScaleFor(c.dpi);
        // The geometry comes first because the feeds are computed from it, and both calls need the
        // same scale. RowFeed is already in printer units within the geometry.
        const printing::SlipGeometry g = printing::SelectSlipGeometry(c.in, {}, s);
        const printing::SlipFeeds f = printing::SlipFeedsFor(g, s);
        EXPECT_EQ(g.RowFeed, c.rowFeed);
        EXPECT_EQ(f.GridEnd, c.gridEnd);
        EXPECT_EQ(f.ExtraLottery, c.extraLottery);
        EXPECT_EQ(f.Footer, c.footer);
        EXPECT_EQ(f.AfterFooter, c.afterFooter);
        EXPECT_EQ(f.BlockGap, c.blockGap);
    }
}

TEST_F(SlipGeometry, BoxesSystemMarksAndKeptValues) {
    const printing::SlipScale s = printing::SlipScaleFor(180);
    // The two values differ from Bayern's own FooterX of 3.35, so a kept value can be told from an
    // overwritten one. The result depends on the slip before, and a caller that passes an empty
    // geometry loses these positions.
    printing::SlipGeometry previous;
    previous.FooterX = 4.4f;
    previous.DurationX = 2.2f;
    // Hessen sets no footer: the previous slip's stays; Bayern sets its own.
    EXPECT_FLOAT_EQ(printing::SelectSlipGeometry(slip(7, true, false), previous, s).FooterX, 4.4f);
    EXPECT_FLOAT_EQ(printing::SelectSlipGeometry(slip(2, false, false), previous, s).FooterX, 3.35f);
    EXPECT_FLOAT_EQ(printing::SelectSlipGeometry(slip(2, false, false), previous, s).DurationX, 2.2f);

    // Baden-Württemberg paper: "ja" and "nein" at one x, on two lines.
    const printing::SlipGeometry bw = printing::SelectSlipGeometry(slip(1, false, false), {}, s);
    EXPECT_FLOAT_EQ(bw.Spiel77BoxX[0], bw.Spiel77BoxX[1]);
    EXPECT_FLOAT_EQ(bw.Super6BoxX[0], 3.1f);

    // Schweiz has no "nein" box for JOKER; 45 numbers take 8 rows.
    printing::SlipLayoutInput swiss = slip(19, false, false);
    // The range text and the flag are set together for a 45-number slip. Six columns need 7.5
    // rows, hence 8, with the last one half filled.
    swiss.numberRange = QStringLiteral("45");
    swiss.lotto45 = true;
    const printing::SlipGeometry ch = printing::SelectSlipGeometry(swiss, {}, s);
    EXPECT_TRUE(ch.Spiel77NoBox);
    EXPECT_FLOAT_EQ(ch.Spiel77BoxX[0], 4.1f);
    EXPECT_EQ(ch.RowsPerField, 8);
    EXPECT_EQ(ch.ColumnsPerRow, 6);
    EXPECT_FLOAT_EQ(ch.DurationX, 3 * 2.05f + 0.35f);
    EXPECT_FLOAT_EQ(ch.FieldDrift, 0.01f);

    // The system mark of the Hamburg group: k by fives, columns 1 and 4.
    struct Mark {
        int16_t index;
        bool full;
        int16_t row, column;
    };
    // These cases fit k = 1 to 5 in rows 3 to 7 of column 1, and k = 6 upwards from row 3 again in
    // column 4. For a full system k is the index: 9 gives row 6, column 4. Otherwise k is one more
    // than the index: 5 counts as 6 and gives row 3, column 4.
    for (const Mark& m :
         {Mark{5, false, 3, 4}, Mark{5, true, 7, 1}, Mark{3, false, 6, 1}, Mark{9, true, 6, 4}}) {
        printing::SlipLayoutInput in = slip(8, false, false);
        in.system = true;
        in.normalGame = false;
        in.fullSystem = m.full;
        in.systemIndex = m.index;
        const printing::SlipGeometry g = printing::SelectSlipGeometry(in, {}, s);
        EXPECT_EQ(g.SystemMarkRow, m.row) << m.index << m.full;
        EXPECT_EQ(g.SystemMarkColumn, m.column) << m.index << m.full;
    }

    // Brandenburg's normal "49" slip: a grid of the last digit by the tens.
    printing::SlipLayoutInput bb = slip(5, false, false);
    const printing::SlipGeometry g = printing::SelectSlipGeometry(bb, {}, s);
    EXPECT_TRUE(g.BrandenburgGrid);
    // Ten last digits by the tens 0 to 4 cover 1 to 49; 37 lies where digit 7 meets tens 3.
    EXPECT_EQ(g.RowsPerField, 10);
    EXPECT_EQ(g.ColumnsPerRow, 5);
    // Clearing normalGame is enough to leave the grid for the linear layout; system is still unset
    // here.
    bb.normalGame = false;
    EXPECT_TRUE(printing::SelectSlipGeometry(bb, {}, s).LinearLayout);
}

// Zero and negative values both fall back to factor 1, so a bad setting neither divides by zero
// nor turns feeds around. Bremen's GridEnd is then 34, the same as in its 180-dpi row above.
TEST_F(SlipGeometry, ADamagedResolutionCountsAs180Dpi) {
    for (int16_t dpi : {int16_t(0), int16_t(-300)}) {
        const printing::SlipScale s = printing::SlipScaleFor(dpi);
        EXPECT_FLOAT_EQ(s.Inch180, 1.0f);
        // Bremen divides by it.
        EXPECT_EQ(
            printing::SlipFeedsFor(printing::SelectSlipGeometry(slip(4, false, false), {}, s), s).GridEnd,
            34);
    }
}

}  // namespace
}  // namespace numaris::test
