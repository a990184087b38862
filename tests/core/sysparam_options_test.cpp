/*
 * Exercises the options page and the blink page without the dialog around them. A setup call fills
 * a page from the shared state, handlers such as OptionClicked() and SliderChanged() change it,
 * and a store call writes the result to the WinPar record. State that a page depends on therefore
 * has to be set before its setup call. Slider and blink rate run in opposite directions and add up
 * to 1,000, apart from the two ends of the slider.
 */
#include "core/sysparam_options.h"

#include <gtest/gtest.h>

#include "core/menu_state.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "support/winpar_fixture.h"

using namespace numaris;
using core::BlinkPage;
using core::OptionsPage;
using core::state;

namespace {

// Sets the record in memory only; these tests write no parameter file themselves.
void enter(int16_t country, bool online = false) {
    state().WinParRecord = test::repairedWinParRecord(country);
    test::enterCountry(country, online);
}

}  // namespace

TEST(OptionsPage, SmallScreenHidesItsBoxesWithoutGaps) {
    test::TestPlatform tp;
    enter(9);
    state().LargeScreen = false;  // 9,600 twips or less
    OptionsPage page;
    page.SetupOptionPage(300, 120, 300);
    for (int i : {2, 3, 4, 5, 12, 13, 15, 19}) EXPECT_FALSE(page.boxes[i].shown) << i;
    // A hidden box must not use up a step of 300. If boxes 0 and 1 stand at 300 and 600 and 2 to 5
    // are hidden, the next shown box belongs at 900.
    int32_t expected = 300;
    for (int i = 0; i <= 18; ++i) {
        if (!page.boxes[i].shown) continue;
        EXPECT_EQ(page.boxes[i].top, expected) << i;
        expected += 300;
    }
    state().LargeScreen = true;
    // Setting up the same page again has to bring the hidden boxes back.
    page.SetupOptionPage(300, 120, 300);
    EXPECT_TRUE(page.boxes[12].shown && page.boxes[13].shown && page.boxes[15].shown);
}

// A new page is set up after each change of country, since the choice of boxes is made during
// setup. Country 18 gets neither box 6 nor 7, and country 17 gets only box 6.
TEST(OptionsPage, BoxesByCountry) {
    test::TestPlatform tp;
    enter(18);
    OptionsPage polen;
    polen.SetupOptionPage();
    EXPECT_FALSE(polen.boxes[6].shown);
    EXPECT_FALSE(polen.boxes[7].shown);
    enter(17);
    OptionsPage austria;
    austria.SetupOptionPage();
    EXPECT_TRUE(austria.boxes[6].shown);
    EXPECT_FALSE(austria.boxes[7].shown);
    enter(9);
    OptionsPage german;
    german.SetupOptionPage();
    EXPECT_TRUE(german.boxes[7].shown);
    EXPECT_EQ(german.boxes[17].shown, state().OnlineTicketSelectable);
    EXPECT_EQ(german.boxes[8].caption, QStringLiteral("Spiel&quoten abfragen"));
    EXPECT_EQ(german.boxes[9].caption, QStringLiteral("Spielschein&druck"));
}

// Box 13 depends on box 12: clearing 12 also clears and disables 13, and ticking 12 again restores
// both its tick and its enabled state.
TEST(OptionsPage, HighResolutionInListsFollowsHighResolution) {
    test::TestPlatform tp;
    enter(9);
    state().LargeScreen = true;
    state().HighResolution = true;
    state().HighResolutionLists = true;
    OptionsPage page;
    page.SetupOptionPage();
    EXPECT_TRUE(page.boxes[13].enabled);
    page.OptionClicked(12, false);
    EXPECT_FALSE(page.boxes[13].value);
    EXPECT_FALSE(page.boxes[13].enabled);
    page.OptionClicked(12, true);
    EXPECT_TRUE(page.boxes[13].value);
    EXPECT_TRUE(page.boxes[13].enabled);
    page.StoreOptions();
    // The record keeps this option as a marker number, not as a boolean.
    EXPECT_EQ(state().WinParRecord.HighResolutionListsMarker, 12121);
}

TEST(OptionsPage, SideEffectsOfStoring) {
    test::TestPlatform tp;
    enter(9);
    state().SlipPricePrinting = true;  // WinParRecord.SlipPricePrinting 12345
    OptionsPage page;
    page.SetupOptionPage();
    EXPECT_TRUE(page.boxes[18].value);
    page.OptionClicked(18, false);
    // Negated so that the click is a change whatever the current setting is.
    page.OptionClicked(8, !state().AskQuotasOption);
    page.StoreOptions();
    EXPECT_EQ(state().WinParRecord.SlipPricePrinting, 0);
    // The command menus follow the changed quota option.
    EXPECT_EQ(shell::idEnabled(4006), state().AskQuotasOption);
    // Nothing clicked: nothing stored.
    OptionsPage untouched;
    untouched.SetupOptionPage();
    // Written after setup, so the page can't know the value. Had StoreOptions() stored its boxes
    // without a click, the 7 would be gone.
    state().WinParRecord.BeepOption = 7;
    untouched.StoreOptions();
    EXPECT_EQ(state().WinParRecord.BeepOption, 7);
}

TEST(OptionsPage, OnlineTicketsReapplyTheLimits) {
    test::TestPlatform tp;
    enter(12);
    ASSERT_TRUE(state().OnlineTicketSelectable);
    // Taken before the switch and later compared for inequality only, so the test doesn't depend
    // on the actual limits of the country.
    const int16_t paperRuns = state().MaxRunWeeksNormal;
    OptionsPage page;
    page.SetupOptionPage();
    ASSERT_TRUE(page.boxes[17].shown);
    page.OptionClicked(17, true);
    page.StoreOptions();
    EXPECT_TRUE(state().OnlineTicketMode);
    EXPECT_FALSE(state().PaperTicketMode);
    EXPECT_EQ(state().WinParRecord.OnlineTicketOption, -1);
    EXPECT_NE(state().MaxRunWeeksNormal, paperRuns);
}

TEST(BlinkPage, SliderRates) {
    test::TestPlatform tp;
    state().BlinkOn = true;
    state().BlinkRate = 600;
    BlinkPage page;
    // While this flag is set, a slider event counts as the program's own doing and must not mark
    // the page as changed.
    state().ControlsUpdating = true;
    page.SetupBlinkPage();
    page.SliderChanged(page.sliderValue);  // the program sets the slider
    state().ControlsUpdating = false;
    EXPECT_EQ(page.sliderValue, 400);
    EXPECT_FALSE(page.changed);
    struct Case {
        int v;
        int16_t rate;
    };
    // The rate is 1,000 minus the slider value: 400 gives 600 and 999 gives 1. At 1000 the result
    // would be 0, which stands for no blinking, so it is held at 1. Slider 0 is the steady
    // setting, with rate 0 and the timer stopped.
    for (const Case c : {Case{0, 0}, Case{400, 600}, Case{1000, 1}, Case{999, 1}}) {
        page.SliderChanged(c.v);
        page.ApplyBlinkRate();
        EXPECT_EQ(state().BlinkRate, c.rate) << c.v;
        EXPECT_EQ(page.timer->isActive(), c.v != 0) << c.v;
    }
    // The loop ended with the timer running, so this also checks that going back to 0 leaves the
    // sample in the focus colour.
    page.SliderChanged(0);
    page.ApplyBlinkRate();
    EXPECT_EQ(page.sampleForeColor, state().FocusForeColor);  // steady
    EXPECT_TRUE(page.changed);
    page.StoreBlinkSettings();
    EXPECT_EQ(state().WinParRecord.BlinkRateMarker, 12121);
}

TEST(BlinkPage, OffAndOnRestoresTheRate) {
    test::TestPlatform tp;
    state().BlinkOn = true;
    state().BlinkRate = 250;
    BlinkPage page;
    page.SetupBlinkPage();
    // The page has to remember the 250 itself, because the shared rate drops to 0. Switching on
    // again puts the slider at 1,000 - 250 = 750.
    page.SetBlinkOption(false);
    EXPECT_EQ(state().BlinkRate, 0);
    EXPECT_FALSE(page.sliderEnabled);
    page.SetBlinkOption(true);
    EXPECT_EQ(state().BlinkRate, 250);
    EXPECT_EQ(page.sliderValue, 750);
    state().BlinkOn = false;
    state().BlinkRate = 0;
    // This page starts with blinking off and has no earlier rate to return to, so switching on
    // falls back to 600.
    BlinkPage none;
    none.SetupBlinkPage();
    none.SetBlinkOption(true);
    EXPECT_EQ(state().BlinkRate, 600);
    // The sample alternates at the rate while the timer runs.
    const int32_t first = none.sampleForeColor;
    // One full interval on the test clock, enough for a single change of colour.
    tp.timers().advance(600);
    EXPECT_NE(none.sampleForeColor, first);
}

TEST(BlinkPage, StandardButtonGivesSixHundred) {
    test::TestPlatform tp;
    state().BlinkOn = false;
    state().BlinkRate = 0;
    BlinkPage page;
    page.SetupBlinkPage();
    // Starting from off, the button has to switch blinking on as well as set the rate.
    page.StandardButtonAction();
    EXPECT_TRUE(state().BlinkOn);
    EXPECT_EQ(state().BlinkRate, 600);
    EXPECT_TRUE(page.changed);
}
