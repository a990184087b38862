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

class SlipGeometry : public ::testing::Test {
  protected:
    TestPlatform tp;
};

TEST_F(SlipGeometry, PrinterClassOfEveryType) {
    const std::pair<const char*, int16_t> cases[] = {
        {"NEC", 1},    {"NEC24", 1},  {"STAR9", 2},  {"STAR24", 3}, {"IBM24", 3}, {"EPSLQ", 3}, {"SEI532", 3},
        {"OKI390", 3}, {"OKI395", 3}, {"HPLJII", 4}, {"HPDJII", 4}, {"EPSLX", 0}, {"", 0},      {"hpljii", 0},
    };
    for (const auto& [type, cls] : cases) EXPECT_EQ(printing::PrinterSlipClass(type), cls) << type;
}

TEST_F(SlipGeometry, DefaultOffsetsPerCountryAndClass) {
    struct Case {
        int16_t country, cls;
        bool online, windows;
        int16_t vertical, horizontal;
    };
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
    numaris::installSlots();
    struct Case {
        int16_t country;
        const char* type;
        float x, y;
        int16_t vertical, horizontal;
    };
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
        EXPECT_FLOAT_EQ(p.SlipOffsets.BaseY, c.vertical / 100.0f);
        EXPECT_FLOAT_EQ(p.SlipOffsets.BaseX, c.horizontal / 100.0f);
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

TEST_F(SlipGeometry, AddressOffsetLengthensTheFooterFeedByMillimetres) {
    const printing::SlipScale s = printing::SlipScaleFor(300);
    EXPECT_EQ(printing::FooterFeedWithAddress(s, 100, 1.0f), 112);  // 11.8 dots per mm
    EXPECT_EQ(printing::FooterFeedWithAddress(s, 100, 0), 100);
    EXPECT_EQ(printing::FooterFeedWithAddress(s, 10, -5.0f), 0);  // never feeds backwards
}

TEST_F(SlipGeometry, AWindowsSlipPrinterCountsAs300Dpi) {
    printing::state().SlipResolution = 180;
    EXPECT_FLOAT_EQ(printing::CurrentSlipScale().Inch180, 1.0f);
    printing::state().SlipPrinterViaWindows = true;
    EXPECT_FLOAT_EQ(printing::CurrentSlipScale().Inch180, 300.0f / 180.0f);
}

}  // namespace
}  // namespace numaris::test
