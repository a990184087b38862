// The print options: groups by mode, the answers, the games field's stepping and typing.
#include "shell/print_options.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "shell/state.h"
#include "support/test_platform.h"

namespace numaris::test {
namespace {

using shell::PrintOptionsController;

// Drives a PrintOptionsController without a window. A test puts a command's mode into
// core::state(), lets load() build the form from it, works the controls by name or the games field
// through step(), fieldKey() and fieldChanged(), and then leaves through ok() or the Esc key. What
// counts is what has reached core::state() afterwards. The mode must be set before load(), since
// the visible groups and the field's range follow from it. The state is shared by the whole
// process, while the controller is new for each test.
struct Options : ::testing::Test {
    TestPlatform tp;
    PrintOptionsController o;
    // With 49 as the highest number and 6 numbers per game the field offers 7 to 49 and "Alle":
    // the smallest size is one more than a plain game.
    void statistics() {
        core::state().StatisticsCommand = true;
        core::state().HighestNumber = 49;
        core::state().NumbersPerGame = 6;
        o.load();
        o.activate();
    }
};

// The first row is the special one: with neither box ticked ok() still stores screen output, so an
// ordinary listing does not end up with no destination.
TEST_F(Options, OutputChoices) {
    struct Case {
        bool screen, printer;
        bool toScreen, toPrinter;
    } cases[] = {{false, false, true, false},
                 {true, true, true, true},
                 {false, true, false, true},
                 {true, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen << c.printer);
        core::state().CommandTitle = "Leistungstabelle";
        o.load();
        EXPECT_EQ(o.controls().caption(""), "Leistungstabelle");
        // The defaults must not come from the last answers: the second row stores PrinterRequested
        // = true, yet the load() of the third row has to show the printer box unticked again.
        EXPECT_TRUE(o.checked("ScreenOutputOption"));
        EXPECT_FALSE(o.checked("PrinterOutputOption"));
        o.setChecked("ScreenOutputOption", c.screen);
        o.setChecked("PrinterOutputOption", c.printer);
        o.ok();
        EXPECT_EQ(core::state().ScreenOutput, c.toScreen);
        EXPECT_EQ(core::state().PrinterRequested, c.toPrinter);
    }
}

TEST_F(Options, StatisticsStepsThroughAlleAndTheSizes) {
    statistics();
    EXPECT_EQ(o.controls().caption("SpielLabel"), "Auswahl-Zahlen");
    EXPECT_EQ(o.field.Text, "7");
    // The sizes form a ring with "Alle" between its ends: down from 7 gives "Alle", down again 49,
    // then up gives "Alle" and up again 7.
    o.step(-1);
    EXPECT_EQ(o.field.Text, "Alle");
    o.step(-1);
    EXPECT_EQ(o.field.Text, "49");
    o.step(1);
    EXPECT_EQ(o.field.Text, "Alle");
    o.step(1);
    EXPECT_EQ(o.field.Text, "7");
    // Up and Down keys step too; "*" typed gives "Alle", a number below the sizes the first size.
    EXPECT_TRUE(o.fieldKey(38));
    EXPECT_EQ(o.field.Text, "8");
    o.fieldChanged("*");
    EXPECT_EQ(o.field.Text, "Alle");
    // Typed text is read as a number and then fitted to the range: "03" is 3, which lies below 7
    // and becomes 7, while "12" lies between 7 and 49 and stays.
    o.fieldChanged("03");
    EXPECT_EQ(o.field.Text, "7");
    o.fieldChanged("12");
    EXPECT_EQ(o.field.Text, "12");
    o.fieldChanged("*");
    o.ok();
    // "Alle" is stored as 0, so code that reads GamesPerTicket after a statistics command must
    // treat 0 as all sizes and not as a count.
    EXPECT_EQ(core::state().GamesPerTicket, 0);
}

// Here the ring runs from 1 to MaxTipsPerTicket and has no "Alle": up from 12 goes straight to 1,
// and down from 1 back to 12. The field starts at the maximum.
TEST_F(Options, OwnSystemListWrapsAtTheTipCount) {
    core::state().OwnSystemListMode = true;
    core::state().MaxTipsPerTicket = 12;
    o.load();
    o.activate();
    EXPECT_EQ(o.controls().caption("SpielLabel"), "&Spiele pro Schein");
    EXPECT_EQ(o.field.Text, "12");
    o.step(1);
    EXPECT_EQ(o.field.Text, "1");
    o.step(-1);
    EXPECT_EQ(o.field.Text, "12");
    // 0 typed outside statistics is stored as 1.
    o.fieldChanged("0");
    o.ok();
    EXPECT_EQ(core::state().GamesPerTicket, 1);
}

TEST_F(Options, EscLeavesEveryAnswer) {
    statistics();
    // These values are set after load() and differ from what the form shows, for example
    // ScreenOutput is false while its box is ticked. Any answer that Esc wrote back would
    // therefore change one of them.
    core::state().ScreenOutput = false;
    core::state().PrinterRequested = true;
    core::state().GamesPerTicket = 9;
    core::state().GraphicViewFlag = true;
    o.setChecked("PrinterOutputOption", false);
    o.step(-1);
    // Key code 27 is Esc. The form reports the key as handled, closes, and sets ContinueFlag to 0,
    // which tells the command not to go on; ok() leaves it at -1.
    EXPECT_TRUE(o.formKey(27));
    EXPECT_TRUE(o.closed);
    EXPECT_EQ(core::state().ContinueFlag, 0);
    EXPECT_FALSE(core::state().ScreenOutput);
    EXPECT_TRUE(core::state().PrinterRequested);
    EXPECT_EQ(core::state().GamesPerTicket, 9);
    EXPECT_TRUE(core::state().GraphicViewFlag);
}

// All blocks use the same controller and the same global state. A block therefore switches its
// mode off before the next one loads, or two modes would decide together which groups are visible.
TEST_F(Options, GroupsFollowTheMode) {
    shell::State& s = shell::state();
    {
        SCOPED_TRACE("a result listing: win options, no games field");
        core::state().DrawEvaluationMode = true;
        o.load();
        EXPECT_TRUE(o.visible("WinOptionFrame"));
        EXPECT_FALSE(o.visible("GamesPerSchein"));
        o.setChecked("AllScheineOption", false);
        o.setChecked("WinScheineOption", true);
        o.ok();
        EXPECT_FALSE(core::state().AllTicketsOption);
        core::state().DrawEvaluationMode = false;
    }
    {
        SCOPED_TRACE("a statistics table: the detail option, ticked, gives a detailed table");
        core::state().StatisticsCommand = core::state().ListOutputMode = true;
        o.load();
        EXPECT_TRUE(o.visible("CompactOption"));
        EXPECT_FALSE(o.gamesField);
        o.ok();
        // The tick and the flag run in opposite directions: CompactOption ticked, as load() leaves
        // it, gives CompactTable = false, and taking the tick away gives true.
        EXPECT_FALSE(s.CompactTable);
        o.load();
        o.setChecked("CompactOption", false);
        o.ok();
        EXPECT_TRUE(s.CompactTable);
        core::state().StatisticsCommand = core::state().ListOutputMode = false;
    }
    {
        SCOPED_TRACE("a distribution analysis: no display kind");
        core::state().DistributionAnalysisMode = true;
        o.load();
        EXPECT_FALSE(o.visible("OptionFrame"));
        // The fallback to the screen does not apply in this mode: with both boxes cleared
        // ScreenOutput stays false, unlike the first row of OutputChoices.
        o.setChecked("ScreenOutputOption", false);
        o.setChecked("PrinterOutputOption", false);
        o.ok();
        EXPECT_FALSE(core::state().ScreenOutput);
        core::state().DistributionAnalysisMode = false;
    }
    {
        SCOPED_TRACE("a standard list: no output group, the form ends below the buttons");
        core::state().StandardListMode = true;
        // Set to true because the printer box starts unticked: if ok() stored the boxes of the
        // hidden group, this value would turn false.
        core::state().PrinterRequested = true;
        o.load();
        EXPECT_FALSE(o.visible("OutputFrame"));
        const int buttonHeight = o.controls().get("EscButton", core::ControlProp::Height).toInt();
        // The form's height follows the button's: a button 400 high would give 945 + 400 + 600 =
        // 1945. Reading the button's height first keeps the check valid when the button is
        // resized.
        EXPECT_EQ(o.controls().get("", core::ControlProp::Height).toInt(), 945 + buttonHeight + 600);
        o.ok();
        EXPECT_TRUE(core::state().PrinterRequested);  // left as the command set it
    }
}

TEST_F(Options, ShownThroughTheSeam) {
    // The handler plays the user and runs inside ShowPrintOptions(), so the checks after that call
    // already see the answers.
    tp.interaction().expectDialog("PrintOptions", [](const platform::Prompt& p) {
        // The controller travels as a raw pointer in a std::any. The cast needs exactly this
        // pointer type and throws std::bad_any_cast for any other.
        auto* c = std::any_cast<PrintOptionsController*>(p.context);
        EXPECT_EQ(p.title, c->controls().caption(""));
        c->setChecked("PrinterOutputOption", true);
        c->ok();
        return platform::Reply{0, {}, true};
    });
    shell::ShowPrintOptions();
    EXPECT_TRUE(core::state().PrinterRequested);
    EXPECT_EQ(core::state().ContinueFlag, -1);
}

}  // namespace
}  // namespace numaris::test
