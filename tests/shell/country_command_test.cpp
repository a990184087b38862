// The country commands of "&Einstellungen" run through the command frame to the country dialog and
// the data conversion, and OK in the dialog makes the chosen country current.
#include <gtest/gtest.h>

#include <cstring>

#include "core/country.h"
#include "core/slots.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "core/winpar.h"
#include "printing/state.h"
#include "runtime/record_file.h"
#include "shell/menu_handlers.h"
#include "shell/reset_all.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "support/winpar_fixture.h"

namespace numaris::shell {
namespace {

// The fixture stands in for the main window.
struct CountryCommand : ::testing::Test, MainView {
    test::TestPlatform tp;
    int layouts = 0;
    std::vector<bool> conversionItems;
    MainViewAttachment view;

    void LayoutToolBar() override { ++layouts; }
    void ShowCountryConversionItems(bool visible) override { conversionItems.push_back(visible); }

    void SetUp() override {
        numaris::installSlots();
        ASSERT_TRUE(test::writeWinPar(test::countryWinParRecord(10)));
        core::State& c = core::state();
        c.CountryNumber = 10;
        core::SetStateNames();
        c.CountryName = core::countryNameOf(10);
        ASSERT_TRUE(core::OpenWinPar());
        core::ApplyCountry(0, -1);
        c.GameSelected = true;
        view.attach(this);
        standInLog().clear();  // what the set-up's country application called
    }
    void TearDown() override {
        core::CloseCountryFile();
        if (core::state().WinParOpen) core::CloseWinPar();
    }
    int16_t storedCountry() {
        const QByteArray b = test::readFile("WINPAR.DAT");
        if (b.size() < 12) return -1;
        return static_cast<int16_t>(static_cast<uint8_t>(b[10]) | (static_cast<uint8_t>(b[11]) << 8));
    }
};

TEST_F(CountryCommand, OkChangesTheCountryInsideTheFrame) {
    int16_t idWhileShown = 0, depthWhileShown = 0;
    tp.interaction().expectDialog("CountryForm", [&](const platform::Prompt& p) {
        EXPECT_EQ(p.title, " Länderauswahl ");
        EXPECT_EQ(p.lines.size(), 19);
        EXPECT_EQ(p.value.toInt(), 9);  // Nordrhein-Westfalen preselected
        idWhileShown = core::state().CommandId;
        depthWhileShown = core::state().OutputWindowDepth;
        platform::Reply r;
        r.accepted = true;
        r.value = 1;  // Bayern
        return r;
    });
    TopLevel_Click(7);
    RunMenuItem("SysparamSub", 3);

    EXPECT_EQ(idWhileShown, 8004);
    EXPECT_EQ(depthWhileShown, 1);
    core::State& c = core::state();
    EXPECT_EQ(c.CountryNumber, 2);
    EXPECT_EQ(c.CountryName, "Bayern");
    EXPECT_TRUE(c.BayernActive);
    EXPECT_EQ(storedCountry(), 2);
    // Whether the tool bar is laid out again is the country change's decision (tested with it).
    ASSERT_FALSE(conversionItems.empty());
    EXPECT_FALSE(conversionItems.back());
    // The printer settings of the new country: the record's empty port printers, the first rows.
    EXPECT_TRUE(standInWorkers().isEmpty());
    EXPECT_EQ(printing::state().SlipPrinterDisplayName, "EPSON LQ");
    EXPECT_EQ(printing::state().ListPrinterDisplayName, "EPSON LX400");
    EXPECT_EQ(printing::state().ListInitCode, "");
    EXPECT_EQ(core::state().OutputWindowDepth, 0);
    EXPECT_EQ(core::state().CommandId, 0);
}

TEST_F(CountryCommand, EscAndTheSameCountryChangeNothing) {
    tp.interaction().expectDialog("CountryForm", [](const platform::Prompt&) { return platform::Reply{}; });
    tp.interaction().expectDialog("CountryForm", [](const platform::Prompt&) {
        platform::Reply r;
        r.accepted = true;
        r.value = 9;  // the current country again
        return r;
    });
    EXPECT_TRUE(RunCommandById(8004));
    EXPECT_EQ(core::state().ContinueFlag, 0);
    EXPECT_TRUE(RunCommandById(8004));
    EXPECT_EQ(core::state().CountryNumber, 10);
    EXPECT_EQ(storedCountry(), 10);
    EXPECT_EQ(layouts, 0);
    EXPECT_EQ(core::state().OutputWindowDepth, 0);
}

TEST_F(CountryCommand, ConversionItemRunsTheDataConversion) {
    // Nothing to convert: the notice, and the command ends without a level of its own.
    tp.interaction().expectMessage("HINWEIS", "", 0);
    TopLevel_Click(7);
    RunMenuItem("SysparamSub", 6);
    EXPECT_EQ(core::state().CommandGroup, 8000);
    EXPECT_EQ(core::state().OutputWindowDepth, 0);
    EXPECT_EQ(core::state().ContinueFlag, -1);
    EXPECT_TRUE(workerCalls().empty());
}

}  // namespace
}  // namespace numaris::shell
