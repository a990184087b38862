// The options dialog of the partner and Mehrling analyses as a window: its frames follow the option
// clicked, the number fields go to the controller, OK and Esc close it.
#include "statistics/ui/analysis_options_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/game.h"
#include "core/state.h"
#include "shell/state.h"
#include "statistics/number_analysis.h"
#include "statistics/store.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "support/ui/key_input.h"

namespace numaris::statistics {
namespace {

using test::shot;

// Fixture that gives each test a game already chosen and a controller whose state is filled by
// open(). Members are built in declaration order and destroyed in reverse, so the test platform
// exists before the controller and outlives it.
class AnalysisOptionsView : public ::testing::Test {
  protected:
    test::TestPlatform tp;
    AnalysisOptionsController c;
    void SetUp() override {
        test::enterCountry(10);
        core::SelectGameForm(1, 1);
    }
    // Call this before building the dialog: the command and the first-show flag are set first, so
    // they are in place when load() and activate() run. Any other state a test relies on has to be
    // set before this call as well.
    void open(int16_t command) {
        core::state().CommandId = command;
        numberAnalysisState().OptionsFirstShow = true;
        c.load();
        c.activate();
    }
};

TEST_F(AnalysisOptionsView, PartnerDetailsForOneNumber) {
    open(5004);
    ui::AnalysisOptionsDialog d(c);
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.windowTitle(), "Parameter Partnerzahlenanalyse");
    EXPECT_FALSE(d.control("ZahlFrame")->isVisible());
    // Option buttons count from 0 while the stored variant counts from 1, so clicking button 2
    // must end as AnalysisVariant 3 below.
    d.optionButton(2)->click();
    QApplication::processEvents();
    EXPECT_TRUE(d.control("ZahlFrame")->isVisible());
    EXPECT_TRUE(d.control("GraphModeFrame")->isVisible());
    EXPECT_TRUE(d.control("CalcFrame")->isVisible());
    EXPECT_FALSE(d.numberField(1)->isVisible());
    d.numberField(0)->setText("7");
    shot(d, "mult_part_parameter_5004_option3.png");
    static_cast<QPushButton*>(d.control("OkButton"))->click();
    EXPECT_TRUE(c.accepted);
    EXPECT_EQ(numberAnalysisState().AnalysisVariant, 3);
    EXPECT_EQ(numberAnalysisState().FirstNumberText, "7");
    EXPECT_TRUE(core::state().ScreenOutput);
}

TEST_F(AnalysisOptionsView, MehrlingeAndEsc) {
    // Set ahead of open(), so the flag already holds while the controller loads.
    serviceState().WithZusatzzahl = true;
    open(5005);
    ui::AnalysisOptionsDialog d(c);
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.windowTitle(), "Parameter Mehrlingsanalyse");
    // A fatal check, because the next line dereferences the pointer. Index 6 is the seventh
    // option.
    ASSERT_NE(d.optionButton(6), nullptr);
    EXPECT_EQ(d.optionButton(6)->text(), "S&iebenlinge");
    EXPECT_TRUE(d.optionButton(0)->isChecked());
    EXPECT_FALSE(d.control("DeviceFrame")->isVisible());
    EXPECT_FALSE(d.control("ZahlFrame")->isVisible());
    shot(d, "mult_part_parameter_5005.png");
    static_cast<QPushButton*>(d.control("EscButton"))->click();
    EXPECT_FALSE(c.accepted);
    EXPECT_EQ(numberAnalysisState().AnalysisVariant, 0);
    EXPECT_EQ(core::state().ContinueFlag, 0);
}

}  // namespace
}  // namespace numaris::statistics
