/*
 * Works the Spiel 77 and Super 6 dialog through its controller and checks what it leaves in the
 * shared core and systems state. Each test sets the mode first, either printing or editing
 * Losnummern, because the mode decides which controls are visible. Then show() opens the dialog
 * and runs the test's steps inside it. Most results are checked after the dialog has closed, but
 * the slip count already follows the typing.
 */
#include "draws/spiel77_ext.h"

#include <gtest/gtest.h>

#include "core/captions.h"
#include "core/state.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "systems/state.h"

using namespace numaris;
using draws::Spiel77ExtForm;

namespace {

class Spiel77Ext : public ::testing::Test {
  protected:
    void SetUp() override {
        test::enterCountry(7);
        auto& c = core::state();
        c.ExtraLotteryActive = true;
        // The upper limit for games per slip, and so the 12 in the range message and in the spin's
        // wrap.
        c.MaxTipsPerTicket = 12;
        core::state().CommandTitle = QStringLiteral("Eigene Systeme");
    }
    // Shows the dialog through SetLosNumberCaptions; `drive` works the controller as a person would.
    void show(const std::function<void(Spiel77ExtForm&)>& drive) {
        // Scripted before the call below, because the handler runs while SetLosNumberCaptions is
        // waiting for the dialog.
        tp.interaction().expectDialog("Spiel77Ext", [drive](const platform::Prompt& p) {
            auto* form = std::any_cast<Spiel77ExtForm*>(p.context);
            drive(*form);
            // Built after the steps have run, so it reflects whether they ended in an accepted
            // ok().
            return platform::Reply{form->accepted ? 0 : 1, {}, form->accepted};
        });
        core::SetLosNumberCaptions(QStringLiteral("SPIEL 77/SUPER 6"));
        // Fails if the dialog never opened, and also if a message scripted inside the steps never
        // appeared.
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    }
    test::TestPlatform tp;
};

}  // namespace

TEST_F(Spiel77Ext, PrintingCountsAsTheOptionsSayOnlyWhileTheNumbersAreStored) {
    core::state().PrintCommandMode = true;
    auto& y = systems::state();
    // With storing on, count option 1 steps by -1 and option 0 by 1, and confirm option 0 means
    // automatic. With storing off the step is 0 and automatic is false whatever the options say,
    // as the fourth row shows with confirm option 0.
    const struct {
        bool store;
        int countOption, confirmOption;
        int32_t step;
        bool automatic;
    } cases[] = {{true, 1, 0, -1, true},
                 {true, 0, 1, 1, false},
                 {true, 0, 0, 1, true},
                 {false, 1, 0, 0, false},
                 {false, 0, 1, 0, false}};
    for (const auto& k : cases) {
        // Both results start from values the case does not expect, so a dialog that left them
        // alone would fail.
        y.LosNumberCountStep = 5;
        y.AutoLosNumbers = !k.automatic;
        show([&](Spiel77ExtForm& f) {
            EXPECT_TRUE(f.visible("StoreOption"));
            EXPECT_EQ(f.controls.caption("StoreOption"), QStringLiteral("SPIEL 77/SUPER 6 &Speichern"));
            EXPECT_FALSE(f.gamesShown());
            f.storeClicked(k.store);
            EXPECT_EQ(f.enabled("CountMode"), k.store);
            EXPECT_EQ(f.enabled("ConfirmMode"), k.store);
            // The options are clicked even where they are disabled, to show that their setting
            // then has no effect.
            f.optionClicked(core::indexed("CountOption", k.countOption), true);
            f.optionClicked(core::indexed("ConfirmOption", k.confirmOption), true);
            EXPECT_NE(f.checked("CountOption(0)"), f.checked("CountOption(1)"));
            f.ok();
        });
        EXPECT_EQ(y.StoreLosNumbers, k.store);
        EXPECT_EQ(y.LosNumberCountStep, k.step) << k.store << k.countOption;
        EXPECT_EQ(y.AutoLosNumbers, k.automatic) << k.store << k.confirmOption;
    }
}

TEST_F(Spiel77Ext, OwnSystemLosnummernIn45NumberCountryHaveNoSuper6Box) {
    test::enterCountry(17);
    auto& c = core::state();
    c.ExtraLotteryActive = true;
    c.MaxTipsPerTicket = 12;
    // Starts with the opposite choice, so both flags have to change when Spiel 77 is picked.
    c.ExtraLottery1Played = false;
    c.ExtraLottery2Played = true;
    auto& y = systems::state();
    y.LosEditMode = true;
    y.StoreLosNumbers = false;
    show([](Spiel77ExtForm& f) {
        EXPECT_FALSE(f.visible("Super6Option"));
        EXPECT_TRUE(f.gamesShown());
        EXPECT_TRUE(f.visible("OptionFrame"));
        EXPECT_FALSE(f.visible("StoreOption"));
        EXPECT_EQ(f.SpielFeld.Text, QStringLiteral("12"));
        f.optionClicked("Spiel77Option", true);
        f.ok();
    });
    // Storing is switched on although the dialog never showed the option for it.
    EXPECT_TRUE(y.StoreLosNumbers);
    EXPECT_TRUE(c.ExtraLottery1Played);
    EXPECT_FALSE(c.ExtraLottery2Played);
    EXPECT_EQ(c.GamesPerTicket, 12);
    EXPECT_EQ(y.LosNumberCountStep, 1);
}

TEST_F(Spiel77Ext, TheGamesSpinWrapsBothWaysAndTypedGamesCountTheSlips) {
    auto& y = systems::state();
    y.LosEditMode = true;
    y.SystemRowCount = 25;
    show([](Spiel77ExtForm& f) {
        // The field starts at the maximum of 12, so one step up wraps to 1 and one step down from
        // there returns to 12.
        f.SpielSpinValue(1);
        EXPECT_EQ(f.SpielFeld.Text, QStringLiteral("1"));
        f.SpielSpinValue(-1);
        EXPECT_EQ(f.SpielFeld.Text, QStringLiteral("12"));
        EXPECT_TRUE(f.spielKey(core::keys::Down));
        EXPECT_EQ(f.SpielFeld.Text, QStringLiteral("11"));
        // Slips are rounded up: 25 rows at 4 per slip need 7 slips, at 5 per slip exactly 5. The
        // count changes while typing, before ok().
        f.spielChanged(QStringLiteral("4"));
        EXPECT_EQ(core::state().TicketCount, 7);
        f.spielChanged(QStringLiteral("5"));
        EXPECT_EQ(core::state().TicketCount, 5);
        f.ok();
    });
    EXPECT_EQ(core::state().GamesPerTicket, 5);
}

TEST_F(Spiel77Ext, NoGamesPerSlipIsRefusedLikeTooMany) {
    auto& y = systems::state();
    y.LosEditMode = true;
    y.SystemRowCount = 25;
    // Recognisable starting values: the 3 must survive the refused 0, and the 9 must give way to
    // the accepted 12.
    core::state().TicketCount = 3;
    core::state().GamesPerTicket = 9;
    auto& script = tp.interaction();
    show([&](Spiel77ExtForm& f) {
        // Typed 0: the range message; its Abbrechen keeps what was typed.
        script.expectMessage("Eigene Systeme", "Wert muß zwischen 1 und 12 sein!", 1);
        f.spielChanged(QStringLiteral("0"));
        EXPECT_EQ(core::state().TicketCount, 3);
        // OK with 0 asks again and the dialog stays.
        script.expectMessage("Eigene Systeme", "Wert muß zwischen 1 und 12 sein!", 1);
        f.ok();
        EXPECT_FALSE(f.closed);
        // An empty field is no value either.
        f.spielChanged(QString());
        script.expectMessage("Eigene Systeme", "Wert muß zwischen 1 und 12 sein!", 1);
        f.ok();
        EXPECT_FALSE(f.closed);
        // Too many: Ok there puts in the largest value.
        script.expectMessage("Eigene Systeme", "Wert muß zwischen 1 und 12 sein!", 0);
        f.spielChanged(QStringLiteral("13"));
        EXPECT_EQ(f.SpielFeld.Text, QStringLiteral("12"));
        f.ok();
    });
    EXPECT_EQ(core::state().GamesPerTicket, 12);
}

TEST_F(Spiel77Ext, AbbrechenLeavesTheResultsAndStopsTheCaller) {
    core::state().PrintCommandMode = true;
    auto& y = systems::state();
    y.StoreLosNumbers = true;
    y.LosNumberCountStep = -1;
    y.AutoLosNumbers = true;
    // Set to -1 beforehand so that the 0 expected below must come from the cancelled dialog.
    core::state().ContinueFlag = -1;
    show([](Spiel77ExtForm& f) {
        // A change made before cancelling, which must not reach StoreLosNumbers.
        f.storeClicked(false);
        f.esc();
    });
    EXPECT_EQ(core::state().ContinueFlag, 0);
    EXPECT_TRUE(y.StoreLosNumbers);
    EXPECT_EQ(y.LosNumberCountStep, -1);
    EXPECT_TRUE(y.AutoLosNumbers);
}
