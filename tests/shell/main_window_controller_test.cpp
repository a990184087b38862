// The main window's logic: tool-bar layout, tool-bar commands per modifier, keyboard, timers,
// address block and captions.
#include "shell/main_window_controller.h"

#include <gtest/gtest.h>

#include "core/entry_field.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "shell/command_frame.h"
#include "shell/game_choice.h"
#include "shell/state.h"
#include "shell/status_line.h"
#include "support/sysparam_script.h"
#include "support/test_platform.h"
#include "tickets/ticket_number_form.h"

namespace numaris::shell {
namespace {

// Gives the state 0 to 4 game forms. GameFormVisible counts from 1, so forms = 1 sets entry 1 and
// clears entries 2 to 4. No country flag is touched, which is why the tests for Österreich or the
// Schweiz also start with it and set their flags afterwards. A test for the Glücksspirale must
// likewise set its flags after this call, since it clears them.
void germanState(int forms = 4) {
    core::State& c = core::state();
    c.GameFormCount = static_cast<int16_t>(forms);
    for (int i = 1; i <= 4; ++i) c.GameFormVisible[static_cast<size_t>(i)] = i <= forms;
    c.NotGluecksspirale = true;
    c.GluecksspiraleGame = false;
}

// The expected positions are worked out from a button width of 450, a left margin of 90 and the
// window width of 9510 that the state has before load().
TEST(MainWindowLayout, GermanStateOnTheDesignWidth) {
    test::TestPlatform tp;
    germanState();
    MainWindowController mc;
    mc.LayoutToolBar();
    // The ribbons take the first tab indexes, then the left row follows.
    for (int i = 0; i < 4; ++i) {
        // Ribbon i starts at 90 + 450 * i, so the four stand at 90, 540, 990 and 1440.
        EXPECT_TRUE(mc.ribbon(i).visible);
        EXPECT_EQ(mc.ribbon(i).left, 90 + 450 * i);
        EXPECT_EQ(mc.ribbon(i).tabIndex, i);
    }
    EXPECT_EQ(mc.ModeCodeLabelTop, 125);
    EXPECT_EQ(mc.ModePictureLeftOffset, 50);
    EXPECT_DOUBLE_EQ(mc.ModeCodeSmallFontSize, 14);
    // The left row starts 0.35 button widths after the last ribbon.
    const ToolButton left[] = {ToolButton::Standard,  ToolButton::Generate,  ToolButton::Print,
                               ToolButton::Compare,   ToolButton::Command77, ToolButton::Listen,
                               ToolButton::Statistik, ToolButton::OwnSys,    ToolButton::Leistung};
    // The last ribbon ends at 1890. 0.35 of 450 is 157.5, so the row starts at 1890 + 158 = 2048.
    int x = 90 + 4 * 450 - 292 + 450;
    // Goes on after the ribbons' 0 to 3. The loop uses 4 to 12 for the nine buttons and leaves 13
    // for the right row, so this loop must run before the check of that row.
    int tab = 4;
    for (ToolButton b : left) {
        SCOPED_TRACE(toolButtonName(b).toStdString());
        EXPECT_TRUE(mc.place(b).visible);
        EXPECT_EQ(mc.place(b).left, x);
        EXPECT_EQ(mc.place(b).tabIndex, tab++);
        x += 450;
    }
    // Hidden buttons take neither room nor a tab index: the nine visible ones above stand 450
    // apart and are numbered without a gap.
    for (ToolButton b : {ToolButton::Quoten, ToolButton::Joker, ToolButton::Group, ToolButton::Filter})
        EXPECT_FALSE(mc.place(b).visible) << toolButtonName(b).toStdString();
    // The right row from the window's right edge; tab order Country first, Exit last.
    const ToolButton right[] = {ToolButton::Exit,  ToolButton::Backup, ToolButton::StdPrinter,
                                ToolButton::Param, ToolButton::Color,  ToolButton::Country};
    // Slots count from the right edge while tab indexes run from left to right. Exit in slot 0
    // stands at 8835 with index 18, Country in slot 5 at 6585 with index 13.
    for (int slot = 0; slot < 6; ++slot) {
        const ToolPlace& p = mc.place(right[slot]);
        EXPECT_EQ(p.left, 9510 - 675 - 450 * slot);
        EXPECT_EQ(p.tabIndex, tab + 5 - slot);
    }
}

// All blocks share one platform, so a flag set in one is still set in the next unless it is
// cleared at the end. The first two blocks clear their country flags. The last block runs with the
// Swiss flags and the width of 12000 from the third.
TEST(MainWindowLayout, CountryAndWidthRules) {
    test::TestPlatform tp;
    {
        // One game form: one ribbon, the row 0.35 widths after it; Österreich shows Joker and Group.
        germanState(1);
        core::state().AustriaActive = true;
        core::state().Lotto45Country = true;
        MainWindowController mc;
        mc.LayoutToolBar();
        EXPECT_TRUE(mc.ribbon(0).visible);
        EXPECT_FALSE(mc.ribbon(1).visible);
        // The single ribbon ends at 90 + 450 = 540, so the row moves left to 698.
        EXPECT_EQ(mc.place(ToolButton::Standard).left, 540 + 158);
        EXPECT_TRUE(mc.place(ToolButton::Joker).visible);
        EXPECT_FALSE(mc.place(ToolButton::Command77).visible);
        EXPECT_TRUE(mc.place(ToolButton::Group).visible);
        core::state().AustriaActive = false;
        core::state().Lotto45Country = false;
    }
    {
        // Euro-Lotto hides the print button and both extra-lottery buttons.
        germanState(1);
        core::state().EuroLottoActive = true;
        core::state().PolandOrEuroActive = true;
        MainWindowController mc;
        mc.LayoutToolBar();
        for (ToolButton b : {ToolButton::Print, ToolButton::Command77, ToolButton::Joker})
            EXPECT_FALSE(mc.place(b).visible);
        core::state().EuroLottoActive = false;
        core::state().PolandOrEuroActive = false;
    }
    {
        // Schweiz under the 1997 rules: no room for Group and Filter at 9,510, both on a wider window.
        germanState(3);
        core::state().SwitzerlandActive = true;
        core::state().Rules1997 = true;
        MainWindowController mc;
        mc.LayoutToolBar();
        EXPECT_FALSE(mc.place(ToolButton::Group).visible);
        EXPECT_FALSE(mc.place(ToolButton::Filter).visible);
        // The same controller is laid out a second time. The width is read anew on each call, so
        // the two buttons appear and Exit moves to 11325 without a new window.
        core::state().OutputFormWidth = 12000;
        mc.LayoutToolBar();
        EXPECT_TRUE(mc.place(ToolButton::Group).visible);
        EXPECT_TRUE(mc.place(ToolButton::Filter).visible);
        EXPECT_EQ(mc.place(ToolButton::Exit).left, 12000 - 675);
    }
    {
        // Glücksspirale: the four number-game buttons are hidden; the payout option shows Quoten.
        germanState();
        core::state().GluecksspiraleGame = true;
        core::state().NotGluecksspirale = false;
        // The first layout test leaves this option alone and finds Quoten hidden.
        core::state().AskQuotasOption = true;
        MainWindowController mc;
        mc.LayoutToolBar();
        for (ToolButton b :
             {ToolButton::Standard, ToolButton::Statistik, ToolButton::OwnSys, ToolButton::Leistung})
            EXPECT_FALSE(mc.place(b).visible);
        EXPECT_TRUE(mc.place(ToolButton::Quoten).visible);
    }
}

// One row of the table below: a button, the modifiers held on it and the action that must come
// out. The id is compared for Run and Popup and the menu for Popup alone, so the 0 and the empty
// text in the other rows are not checked.
struct ClickCase {
    ToolButton button;
    // The bits add up: 1 is Shift, 2 Ctrl and 4 Alt, so 3 means Shift with Ctrl and 5 Shift with
    // Alt.
    int shift;  // VB shift value at mouse-down
    ToolAction::Kind kind;
    int16_t id;        // Run: the id; Popup: the group
    const char* menu;  // Popup: the menu
};

TEST(MainWindowToolBar, CommandsPerModifier) {
    // The buttons do not treat the modifiers alike, so a rule seen on one must not be carried over
    // to another. Alt changes nothing on Standard and Param but has a command of its own on
    // OwnSys. Shift with Ctrl beeps on Generate, runs a command on Compare and still runs the
    // plain command on Country.
    const ClickCase cases[] = {
        {ToolButton::Standard, 0, ToolAction::Run, 2009, ""},
        {ToolButton::Standard, 1, ToolAction::Beep, 0, ""},
        {ToolButton::Standard, 2, ToolAction::Run, 2011, ""},
        {ToolButton::Standard, 3, ToolAction::Beep, 0, ""},
        {ToolButton::Standard, 4, ToolAction::Run, 2009, ""},  // Alt is not read here
        {ToolButton::Generate, 0, ToolAction::Run, 2001, ""},
        {ToolButton::Generate, 1, ToolAction::Run, 2002, ""},
        {ToolButton::Generate, 2, ToolAction::Run, 2004, ""},
        {ToolButton::Generate, 3, ToolAction::Beep, 0, ""},
        {ToolButton::Print, 0, ToolAction::Popup, 3000, "DruckenSub"},
        {ToolButton::Print, 2, ToolAction::Run, 8003, ""},
        {ToolButton::Compare, 0, ToolAction::Run, 4001, ""},
        {ToolButton::Compare, 1, ToolAction::Run, 4002, ""},
        {ToolButton::Compare, 2, ToolAction::Run, 4004, ""},
        {ToolButton::Compare, 3, ToolAction::Run, 4003, ""},
        {ToolButton::Quoten, 3, ToolAction::Run, 4006, ""},
        {ToolButton::Command77, 0, ToolAction::Run, 2007, ""},
        {ToolButton::Command77, 1, ToolAction::Run, 4009, ""},
        {ToolButton::Command77, 2, ToolAction::Run, 2010, ""},
        {ToolButton::Command77, 3, ToolAction::Run, 6016, ""},
        {ToolButton::Listen, 0, ToolAction::Popup, 4000, "CompareSubres"},
        {ToolButton::Listen, 1, ToolAction::Popup, 4000, "CompareSublis"},
        {ToolButton::Listen, 2, ToolAction::Popup, 5000, "StatistikSub"},
        {ToolButton::Listen, 3, ToolAction::Beep, 0, ""},
        {ToolButton::Statistik, 0, ToolAction::Run, 5001, ""},
        {ToolButton::Statistik, 2, ToolAction::Run, 5002, ""},
        {ToolButton::Statistik, 3, ToolAction::None, 0, ""},  // no draw history: nothing
        {ToolButton::OwnSys, 0, ToolAction::Popup, 6000, "BearbeitenSubSub"},
        {ToolButton::OwnSys, 1, ToolAction::Run, 6013, ""},
        {ToolButton::OwnSys, 2, ToolAction::Run, 6014, ""},
        {ToolButton::OwnSys, 3, ToolAction::Run, 6015, ""},
        {ToolButton::OwnSys, 4, ToolAction::Run, 6011, ""},
        {ToolButton::OwnSys, 5, ToolAction::Beep, 0, ""},
        {ToolButton::Leistung, 1, ToolAction::Run, 5015, ""},
        {ToolButton::Leistung, 2, ToolAction::Run, 5016, ""},
        {ToolButton::Group, 2, ToolAction::Popup, 7000, "Zahlungsverkehr"},
        {ToolButton::Filter, 0, ToolAction::Run, 2013, ""},
        {ToolButton::Filter, 1, ToolAction::Run, 2014, ""},
        {ToolButton::Filter, 2, ToolAction::Run, 5013, ""},
        {ToolButton::Country, 3, ToolAction::Run, 8004, ""},
        {ToolButton::Param, 4, ToolAction::Run, 8001, ""},
        {ToolButton::Param, 5, ToolAction::Beep, 0, ""},
        {ToolButton::Backup, 0, ToolAction::Run, 9001, ""},
        {ToolButton::Backup, 2, ToolAction::Run, 9002, ""},
        {ToolButton::Exit, 0, ToolAction::Exit, 0, ""},
    };
    test::TestPlatform tp;
    germanState();
    // No draw history is set up here, and the Statistik row with shift 3, which expects no action,
    // depends on that.
    MainWindowController mc;
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(testing::Message() << toolButtonName(c.button).toStdString() << " shift " << c.shift);
        // The modifiers are noted at mouse-down and used by the click, so the two calls belong
        // together in this order. toolClick only returns the action and does not run it, which
        // lets the table go through commands without their dialogs.
        mc.toolMouseDown(c.button, c.shift);
        const ToolAction a = mc.toolClick(c.button);
        EXPECT_EQ(a.kind, c.kind);
        // Beep, None and Exit carry no id of interest, so only their kind is compared.
        if (c.kind == ToolAction::Run || c.kind == ToolAction::Popup) {
            EXPECT_EQ(a.id, c.id);
        }
        if (c.kind == ToolAction::Popup) {
            EXPECT_EQ(a.menu, QString::fromLatin1(c.menu));
        }
        EXPECT_EQ(mc.clickModifiers(), 0);  // reset after use
    }
}

// The first half asks toolClick for the action alone, the second half runs a click through
// runToolClick and looks at the recorded worker calls.
TEST(MainWindowToolBar, GluecksspiraleAndClickRuns) {
    test::TestPlatform tp;
    germanState();
    core::state().GluecksspiraleGame = true;
    core::state().GameSelected = true;
    MainWindowController mc;
    // With a number game, Shift with Ctrl on Compare gives 4003. Here it gives 4002, the same as
    // Shift alone.
    mc.toolMouseDown(ToolButton::Compare, 3);  // only Shift counts
    EXPECT_EQ(mc.toolClick(ToolButton::Compare).id, 4002);
    // Ctrl has no command of its own on Generate for this game: the plain 2001 comes out where a
    // number game gives 2004.
    mc.toolMouseDown(ToolButton::Generate, 2);
    EXPECT_EQ(mc.toolClick(ToolButton::Generate).id, 2001);

    // A real click runs through the frame; an impossible one beeps and runs nothing.
    mc.toolMouseDown(ToolButton::Param, 1);
    // Has to be set up before the click, because the command runs inside runToolClick: right after
    // it the worker call is already recorded.
    test::expectSystemParameters(tp);
    mc.runToolClick(ToolButton::Param);
    // ASSERT, since the following lines read entry 0.
    ASSERT_EQ(workerCalls().size(), 1u);
    EXPECT_EQ(workerCalls()[0].worker, "ShowSystemParameters");
    EXPECT_EQ(workerCalls()[0].argument, 2);
    EXPECT_EQ(workerCalls()[0].commandId, 8001);
    // Shift with Alt is the combination that the table above expects to beep. The worker count
    // stays at 1 and the beeper has sounded once.
    mc.toolMouseDown(ToolButton::Param, 5);
    mc.runToolClick(ToolButton::Param);
    EXPECT_EQ(workerCalls().size(), 1u);
    EXPECT_EQ(tp.beeper().count(), 1);
}

// The dialogs are answered by handlers that note CommandId while the dialog is open, which shows
// under which command each double-click ran.
TEST(MainWindowPanels, TicketDoubleClicksAndCountry) {
    test::TestPlatform tp;
    core::state().GameSelected = true;
    core::state().CountryName = "Bayern";
    MainWindowController mc;
    // The ticket switch, the deletion, the data change and the listing ask for the number in their
    // dialog.
    std::vector<int> switchIds;
    // One expectation for each of the five double-clicks below. They have to be in place before
    // the first, because the dialog opens within the call.
    for (int i = 0; i < 5; ++i)
        tp.interaction().expectDialog("ScheinNummer", [&switchIds](const platform::Prompt& p) {
            switchIds.push_back(core::state().CommandId);
            // The context is a std::any that holds a pointer to the form. The cast must name
            // exactly this type, otherwise it throws std::bad_any_cast.
            std::any_cast<tickets::TicketNumberForm*>(p.context)->esc();
            return platform::Reply{};
        });
    // The argument is the shift value. The number panel gives 6001 for a plain double-click and
    // 6003 with Ctrl; the name panel gives 6002, 6004 with Shift, and the same 6003 with Ctrl.
    mc.ticketNumberDoubleClick(0);
    mc.ticketNumberDoubleClick(2);
    mc.ticketNameDoubleClick(0);
    mc.ticketNameDoubleClick(1);
    mc.ticketNameDoubleClick(2);
    EXPECT_EQ(switchIds, (std::vector<int>{6001, 6003, 6002, 6004, 6003}));
    // The country panel opens the country dialog under 8004; Esc leaves the country as it is.
    int16_t idWhileShown = 0;
    // Only one dialog is expected although two clicks follow. The first click passes the current
    // country's name behind a blank, the second the name of another country.
    tp.interaction().expectDialog("CountryForm", [&](const platform::Prompt&) {
        idWhileShown = core::state().CommandId;
        return platform::Reply{};
    });
    mc.countryPanelClick(" Bayern");
    mc.countryPanelClick("Berlin");
    EXPECT_TRUE(workerCalls().empty()) << standInWorkers().join(", ").toStdString();
    EXPECT_EQ(idWhileShown, 8004);
}

TEST(MainWindowKeyboard, NumLockAndTimers) {
    test::TestPlatform tp;
    MainWindowController mc;
    mc.keyPressed(0x01000025, 0);  // Num Lock
    // The saved value is a number, 1 for on and 0 for off, and is compared with the state of the
    // test keyboard.
    EXPECT_EQ(core::state().NumLockSaved, tp.keyboard().numLock() ? 1 : 0);
    // The Ctrl state follows the latest key: one pressed with the Ctrl bit sets it, the next
    // without the bit clears it.
    mc.keyPressed('A', 2);
    EXPECT_TRUE(mc.ctrlAtTicketClick());
    mc.keyPressed('A', 0);
    EXPECT_FALSE(mc.ctrlAtTicketClick());

    // The keypad's restore: the first tick switches Num Lock on, the second ends the timer.
    core::state().NumLockSaved = 0;
    mc.requestNumLockRestore();
    // One millisecond is enough for a tick. The first clears the request but leaves the timer
    // active, and only the second stops it, so a test that advances once still has a running
    // timer.
    tp.timers().advance(1);
    EXPECT_FALSE(core::state().NumLockRestorePending);
    EXPECT_EQ(core::state().NumLockSaved, 1);
    EXPECT_TRUE(mc.menuTimer().isActive());
    tp.timers().advance(1);
    EXPECT_FALSE(mc.menuTimer().isActive());

    // The game-type choice window of the Spielform menu ends with the timer.
    mc.setRibbonChoicePending(true);
    // The restore and the choice window share this timer, so the interval has to be set again for
    // the second use.
    mc.menuTimer().setInterval(150);
    mc.menuTimer().start();
    // Checks both sides of the limit: after 149 ms the choice is still open, one more millisecond
    // closes it and stops the timer.
    tp.timers().advance(149);
    EXPECT_TRUE(mc.ribbonChoicePending());
    tp.timers().advance(1);
    EXPECT_FALSE(mc.ribbonChoicePending());
    EXPECT_FALSE(mc.menuTimer().isActive());
}

// RestoreNumLock on its own leaves a pending request and starts the main window's menu timer
// through a hook. The lock is back after that timer's tick, which also clears KeysSent.
TEST(MainWindowKeyboard, SimulatedKeysThatSwitchedNumLockOffGetItBackThroughTheMenuTimer) {
    test::TestPlatform tp;
    {
        MainWindowController mc;
        // Has to come before the lock is switched off, since it keeps the state that is to be
        // restored.
        core::SaveNumLock();  // on when the keypad was built
        core::state().KeysSent = true;
        tp.keyboard().setNumLock(false);
        core::RestoreNumLock();
        EXPECT_TRUE(core::state().NumLockRestorePending);
        EXPECT_TRUE(mc.menuTimer().isActive());
        tp.timers().advance(1);
        EXPECT_TRUE(tp.keyboard().numLock());
        EXPECT_FALSE(core::state().KeysSent);
    }
    // Without a main window the request stays pending and nothing is called.
    EXPECT_FALSE(core::input().StartMenuTimer);
    // The tick above cleared KeysSent, so it is set again for the second request.
    core::state().KeysSent = true;
    tp.keyboard().setNumLock(false);
    core::RestoreNumLock();
    EXPECT_TRUE(core::state().NumLockRestorePending);
}

TEST(MainWindowStatus, ClockAndCaptions) {
    test::TestPlatform tp;
    MainWindowController mc;
    // The clock is checked only after load(). The time it shows comes from the test platform, not
    // from the computer.
    mc.load();
    EXPECT_EQ(mc.clockText(), "10:00");
    int ticks = 0;
    mc.onClockTick = [&ticks] { ++ticks; };
    // Three ticks in 3000 ms: the clock runs once a second.
    tp.timers().advance(3000);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(mc.statusText().isEmpty());

    mc.SetMainCaption(true, "Lotto am Samstag");
    EXPECT_EQ(mc.caption(), "Numaris 3.1b  ---  Lotto am Samstag");
    // Passing the finished caption back must not put the program's name in front a second time.
    mc.SetMainCaption(true, mc.caption());
    EXPECT_EQ(mc.caption(), "Numaris 3.1b  ---  Lotto am Samstag");
    // Without an output window the main window keeps the program's name in front.
    mc.SetMainCaption(false, "Lotto am Mittwoch");
    EXPECT_EQ(mc.caption(), "Numaris 3.1b  ---  Lotto am Mittwoch");
    // From here on the state is that of an open output window with a command title, and
    // SetCommandCaption puts that title in front.
    core::state().OutputWindowDepth = 1;
    core::state().CommandTitle = "Ziehungsvergleich";
    mc.SetCommandCaption("Lotto am Samstag (Normalspiel)");
    EXPECT_EQ(mc.caption(), "Ziehungsvergleich -- Lotto am Samstag (Normalspiel)");
    // A text that already begins with the command title is taken as it is, so the title is not
    // doubled.
    mc.SetCommandCaption("Ziehungsvergleich -- x");
    EXPECT_EQ(mc.caption(), "Ziehungsvergleich -- x");
}

TEST(MainWindowAddress, BlankLineAndLogo) {
    test::TestPlatform tp;
    MainWindowController mc;
    // Stands in for the font: 100 for each character, so that widths can be worked out by hand.
    auto width = [](const QString& s) { return static_cast<int>(s.size()) * 100; };
    mc.AddressLines = {"Numaris", "Zeile zwei", "drei"};
    auto l = mc.DrawAddressBlock(width, 200, 480);
    // A blank line is put after the program's name. The second half of the test starts with one
    // already in place, and no other is added.
    EXPECT_EQ(l.printed, (QStringList{"Numaris", "", "Zeile zwei", "drei"}));
    EXPECT_TRUE(l.logoVisible);
    // "Zeile zwei" has 10 characters and so a width of 1000, which gives 1100.
    EXPECT_EQ(l.logoX, 1100);  // 1.1 x the widest of lines 2..5
    EXPECT_EQ(l.logoY, 400);
    // The widest line and the 480 passed in make 1480, and 1.1 times that is 1628.
    EXPECT_EQ(l.width, static_cast<int>((1000 + 480) * 1.1));
    mc.AddressLines = {"Numaris", "", "drei"};
    l = mc.DrawAddressBlock(width, 200, 480);
    EXPECT_EQ(l.printed, (QStringList{"Numaris", "", "drei"}));
}

// What the window does when it becomes active, recorded in order.
struct ActivationProbe {
    // Holds one word for each hook call in the order of the calls, so comparing the list checks
    // both which hooks ran and their order.
    QStringList steps;
    // -9 is neither of the values that the tests expect, 0 and -1, so a click that never came
    // cannot pass for a real one.
    int16_t ribbonIndex = -9, ribbonValue = -9;
    // The hooks keep a pointer to this probe, so it must neither move nor go away while mc can
    // still call them. The tests attach it after load(), which keeps anything done there out of
    // the steps.
    void attach(MainWindowController& mc) {
        mc.onShowTicketHeader = [this] { steps << "header"; };
        mc.onDrawAddressBlock = [this] { steps << "address"; };
        mc.onFirstActivation = [this] { steps << "first"; };
        mc.onFocusExit = [this] { steps << "focus"; };
        mc.onMoveWindow = [this] { steps << "move"; };
        mc.ribbonClick = [this](int16_t i, int16_t v) {
            steps << "ribbon";
            ribbonIndex = i;
            ribbonValue = v;
        };
    }
};

// ActivatePending separates the first activation from the later ones: load() sets it and the first
// activate() clears it. The test goes through one first activation, two later ones and one at the
// program's end, all on the same window.
TEST(MainWindowActivate, FirstActivationOnceThenHelpContextAndWidth) {
    test::TestPlatform tp;
    core::state().GameSelected = true;
    MainWindowController mc;
    mc.load();
    ActivationProbe probe;
    probe.attach(mc);
    standInLog().clear();
    // Cleared by hand, so that the true found below must come from activate().
    core::state().RefreshCaptionOnSelect = false;

    mc.activate();
    EXPECT_EQ(probe.steps, (QStringList{"header", "address", "first", "focus"}));
    EXPECT_FALSE(mc.ActivatePending);
    EXPECT_TRUE(mc.AddressBlockDrawn);
    EXPECT_TRUE(core::state().RefreshCaptionOnSelect);
    // The address box stands 1.4 of its height above the status bar.
    const FormControls& main = mainForm();
    EXPECT_TRUE(main.Adresse.visible);
    // Counted up from the bottom edge: the status bar's height and 1.4 heights of the box are
    // taken off the window's height.
    EXPECT_EQ(main.Adresse.top, main.height - main.StatusBar.height - 1.4 * main.Adresse.height);

    // Later activations neither draw the block again nor place its box.
    probe.steps.clear();
    standInLog().clear();
    // A position that the formula above was not used for. If it is still 100 after the next
    // activation, the box was not placed again.
    mainForm().Adresse.top = 100;
    // The help context of a command that has ended. The activation must put the main window's own,
    // 10, back into the shared state.
    core::state().CommandHelpContext = 4001;
    mc.activate();
    EXPECT_EQ(probe.steps, QStringList{"focus"});
    EXPECT_TRUE(workerCalls().empty());
    EXPECT_EQ(mainForm().Adresse.top, 100);
    EXPECT_EQ(mc.HelpContextId, 10);
    EXPECT_EQ(core::state().CommandHelpContext, 10);
    EXPECT_FALSE(core::state().WideLayout);
    // The layout flag is worked out on each activation, so a width changed in between takes effect
    // at the next one.
    core::state().OutputFormWidth = 12000;
    mc.activate();
    EXPECT_TRUE(core::state().WideLayout);
    EXPECT_TRUE(core::state().WideScreen);

    // Nothing at all while the program ends.
    probe.steps.clear();
    // -1 in MaxOutputDepth is the mark for the program's end. Even the focus step, which the
    // activations before had, is then left out.
    core::state().MaxOutputDepth = -1;
    mc.activate();
    EXPECT_TRUE(probe.steps.isEmpty());
}

// Each case prepares a later activation with a caption refresh pending. It must either set a
// caption or press the first ribbon, never both, and the status line gets its default text in
// either case.
TEST(MainWindowActivate, CaptionAfterTheLastOutputWindow) {
    struct Case {
        const char* what;
        bool gameSelected;
        int16_t maxDepth;
        bool countryChanged;
        const char* caption;  // null: the first game form is selected instead
    };
    // A chosen game and a depth of 2 give the caption from TitleLine. The last row differs from
    // the first only in the changed country, and that alone is enough to select the first game
    // form again.
    const Case cases[] = {
        {"game chosen, output windows seen", true, 2, false,
         "Numaris 3.1b  ---  Lotto am Samstag (Normalspiel)"},
        {"no game, output windows seen", false, 2, false, "Numaris 3.1b  ---  Perfektes Numaris"},
        {"no output window since the start", false, 0, false, nullptr},
        {"country just changed", true, 2, true, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        test::TestPlatform tp;
        core::State& c = core::state();
        c.GameSelected = k.gameSelected;
        c.CountryChangedPending = k.countryChanged;
        MainWindowController mc;
        mc.load();
        ActivationProbe probe;
        probe.attach(mc);
        // Skips the work of the first activation, which load() has just made pending.
        mc.ActivatePending = false;
        // A text that must be gone at the end, when the default text has replaced it.
        mc.setStatusText("alt");
        core::state().TitleLine = QStringLiteral("Lotto am Samstag (Normalspiel)");
        // Set after load(), together with the title and the refresh flag, so that activate() finds
        // just these values.
        core::state().MaxOutputDepth = k.maxDepth;
        core::state().CaptionRefreshPending = true;

        mc.activate();
        if (k.caption) {
            EXPECT_EQ(mc.caption(), QString::fromUtf8(k.caption));
            EXPECT_FALSE(probe.steps.contains("ribbon"));
        } else {
            EXPECT_TRUE(probe.steps.contains("ribbon"));
            // The hook's index counts from 0 and RibbonPressed from 1, so the click on ribbon 0
            // shows up as entry 1 there.
            EXPECT_EQ(probe.ribbonIndex, 0);
            EXPECT_EQ(probe.ribbonValue, -1);
            EXPECT_EQ(gameChoice().RibbonPressed[1], 1);
            // Must be used up by this activation, otherwise the next one would select the first
            // form again and override the user's choice.
            EXPECT_FALSE(c.CountryChangedPending);
        }
        EXPECT_FALSE(c.ResetMainCaption);
        EXPECT_FALSE(core::state().CaptionRefreshPending);
        EXPECT_EQ(mc.statusText(), core::state().DefaultStatusText);
    }
}

TEST(MainWindowActivate, FullScreenOptionResizesTheWindow) {
    test::TestPlatform tp;
    tp.system().setScreenPixels(1280, 1024);
    core::state().GameSelected = true;
    MainWindowController mc;
    mc.load();
    ActivationProbe probe;
    probe.attach(mc);
    // The first activation is skipped, since only the change of size matters here.
    mc.ActivatePending = false;

    core::state().FullScreenOption = true;
    // The option tells which size is wanted, this flag that it has changed. activate() clears the
    // flag, so it has to be set again for the way back.
    core::state().FullScreenChanged = true;
    mc.activate();
    // Form sizes count 15 units to the pixel: 1280 pixels are 19200 units and 1024 are 15360.
    EXPECT_EQ(core::state().OutputFormWidth, 1280 * 15);
    EXPECT_EQ(core::state().OutputFormHeight, 1024 * 15);
    EXPECT_FALSE(core::state().FullScreenChanged);
    EXPECT_TRUE(probe.steps.contains("move"));
    EXPECT_TRUE(core::state().WideLayout);

    core::state().FullScreenOption = false;
    core::state().FullScreenChanged = true;
    mc.activate();
    // Turning the option off leads to the fixed size of 9600 by 7200, and at that width the wide
    // layout is off again.
    EXPECT_EQ(core::state().OutputFormWidth, 9600);
    EXPECT_EQ(core::state().OutputFormHeight, 7200);
    EXPECT_FALSE(core::state().WideLayout);
}

// Runs the whole load once for each button look, on a new platform. Only the bevel and the outline
// depend on the look; the other results must be the same both times.
TEST(MainWindowLoad, ButtonLookStartStateAndOutputSetUp) {
    for (bool flat : {false, true}) {
        SCOPED_TRACE(flat);
        test::TestPlatform tp;
        core::state().FlatLookSwitch = flat;
        // Set to the opposite of what load() must leave behind.
        core::state().GameSelectionCleared = false;
        MainWindowController mc;
        mc.load();
        EXPECT_EQ(mc.ButtonBevelWidth, flat ? 0 : 1);
        EXPECT_EQ(mc.ButtonOutline, !flat);
        EXPECT_EQ(mc.ButtonRoundedCorners, 0);
        EXPECT_EQ(mc.HalvoAutoFilterIndex, 18);
        EXPECT_TRUE(core::state().GameSelectionCleared);
        EXPECT_EQ(gameChoice().RibbonPressed[0], -1);
        EXPECT_TRUE(mc.ActivatePending);
        EXPECT_TRUE(core::state().MainFormLoaded);
        // The main window is the output form, set up with its own metrics.
        EXPECT_TRUE(workerCalls().empty());
        EXPECT_EQ(core::state().OutputForm, mainFormPtr());
        EXPECT_EQ(core::state().OutputFormWidth, 9600);
        EXPECT_EQ(core::state().OutputFormHeight, 7200);
        // Only required to be positive: later positions and sizes are multiples of these metrics,
        // so a zero would put everything in one place.
        EXPECT_GT(state().LineHeight, 0);
        EXPECT_GT(state().CharWidth, 0);
        EXPECT_TRUE(core::state().XplainReady);
    }
}

// The explanation timer has two jobs: XplainAutoHide decides whether its tick hides the pop-up or
// shows a pending one. The blocks below run on one window, so the flags are set anew for each.
TEST(MainWindowEvents, ExplanationTimerClickAndResize) {
    test::TestPlatform tp;
    MainWindowController mc;
    int hidden = 0;
    mc.onHideXplain = [&hidden] { ++hidden; };

    // Auto-hide: the pop-up goes.
    core::state().XplainAutoHide = true;
    core::state().XplainShown = true;
    mainForm().XPlain.visible = true;
    // The timer is started by hand, and its tick comes within 1000 ms. After hiding there is
    // nothing more to wait for, so it must have stopped.
    mc.xplainTimer().start();
    tp.timers().advance(1000);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(core::state().XplainShown);
    EXPECT_FALSE(mainForm().XPlain.visible);
    EXPECT_FALSE(mc.xplainTimer().isActive());
    EXPECT_TRUE(workerCalls().empty());
    // Otherwise the pending explanation is shown by the timer, and the status line gets it too.
    core::state().XplainAutoHide = false;
    core::state().XplainReady = true;
    // A pending explanation consists of the control it belongs to and the text in
    // StatusTextBuffer. Both have to be there before the tick.
    state().XplainControl = mainForm().ExitCommand;
    core::state().StatusTextBuffer = "Durch Anklicken wird das Programm beendet.";
    mc.xplainTimer().start();
    tp.timers().advance(1000);
    EXPECT_TRUE(mainForm().XPlain.visible);
    EXPECT_EQ(mc.statusText(), "Durch Anklicken wird das Programm beendet.");
    EXPECT_FALSE(core::state().XplainFromTimer);
    EXPECT_TRUE(mc.xplainTimer().isActive());  // now the display time
    // The same timer now runs with 10000 ms instead of the short delay, so it is still active
    // after the tick.
    EXPECT_EQ(mc.xplainTimer().interval(), 10000);

    // A click on the window checks a pending game choice, and only then.
    standInLog().clear();
    core::state().MenuGameChosen = true;
    mc.windowClicked();
    EXPECT_TRUE(core::state().MenuGameChosen);  // nothing pending: not checked
    // Either of two flags makes the click check the choice: GameMenuPending here and
    // TitleResetPending below. The check clears the flag as well as MenuGameChosen, which is why
    // MenuGameChosen is set again for the second half.
    core::state().GameMenuPending = true;
    mc.windowClicked();
    EXPECT_FALSE(core::state().MenuGameChosen);
    EXPECT_FALSE(core::state().GameMenuPending);
    core::state().MenuGameChosen = true;
    gameChoice().TitleResetPending = true;
    mc.windowClicked();
    EXPECT_FALSE(core::state().MenuGameChosen);
    EXPECT_FALSE(gameChoice().TitleResetPending);

    // A resize counts only after the load.
    standInLog().clear();
    // Before load() the call must change nothing, so the width stays at the 9510 it had.
    mc.resized(14000, 9000);
    EXPECT_TRUE(workerCalls().empty());
    EXPECT_EQ(core::state().OutputFormWidth, 9510);
    mc.load();
    standInLog().clear();
    // Left over from earlier output. A resize must set it back to 0.
    core::state().LineCount = 3;
    mc.resized(14000, 9000);
    EXPECT_EQ(state().PreviousFormWidth, 14000);
    EXPECT_EQ(state().PreviousFormHeight, 9000);
    // The bar stays at the lower edge: its top is the new height less its own.
    EXPECT_EQ(mainForm().StatusBar.top, 9000 - mainForm().StatusBar.height);
    EXPECT_EQ(core::state().LineCount, 0);
    EXPECT_TRUE(core::state().WideScreen);
}

}  // namespace
}  // namespace numaris::shell

namespace numaris::shell {
namespace {

// Goes through the controller's own dispatch by button, control name and ribbon index, where the
// explanation tests call the functions directly. A control tied to the wrong explanation shows up
// here as a wrong id.
TEST(MainWindowEvents, EveryExplainingControlShowsItsOwnId) {
    test::TestPlatform tp;
    MainWindowController mc;
    const std::pair<ToolButton, int> tools[] = {
        {ToolButton::Standard, 10},  {ToolButton::Generate, 11},   {ToolButton::Print, 12},
        {ToolButton::Compare, 13},   {ToolButton::Quoten, 14},     {ToolButton::Command77, 15},
        {ToolButton::Joker, 15},     {ToolButton::Listen, 16},     {ToolButton::Statistik, 17},
        {ToolButton::OwnSys, 18},    {ToolButton::Country, 19},    {ToolButton::Color, 20},
        {ToolButton::Param, 21},     {ToolButton::StdPrinter, 22}, {ToolButton::Exit, 23},
        {ToolButton::Leistung, 111}, {ToolButton::Backup, 116},    {ToolButton::Group, 123},
        {ToolButton::Filter, 124},
    };
    for (const auto& [b, id] : tools) {
        // Command77 and Joker share the id 15, so without this reset the second could pass on what
        // the first left behind.
        core::state().StatusId = -1;
        mc.explainTool(b);
        EXPECT_EQ(core::state().StatusId, id) << toolButtonName(b).toStdString();
        EXPECT_FALSE(core::state().OutputForm->StatusText.caption.isEmpty());
    }
    // The country panel and the status bar share 55 and follow each other, so the reset in the
    // loop is needed here too.
    const std::pair<const char*, int> panels[] = {
        {"ScheinNummer", 50}, {"ScheinName", 51}, {"Panel(2)", 55}, {"StatusBar", 55}, {"Logo", 122}};
    for (const auto& [name, id] : panels) {
        core::state().StatusId = -1;
        mc.explainControl(name);
        EXPECT_EQ(core::state().StatusId, id) << name;
    }
    core::state().GameFormCount = 4;
    // Ribbon 1 uses caption entry 2, and its id is 11 + 1 = 12.
    core::state().GameFormCaptions[2] = "Lotto am &Mittwoch";
    mc.explainRibbon(1);
    EXPECT_EQ(core::state().StatusId, 12);
    core::state().StatusId = -1;
    // An index past the ribbons and a name that is not known are ignored, so the id keeps its -1.
    mc.explainRibbon(4);
    mc.explainControl("Unbekannt");
    EXPECT_EQ(core::state().StatusId, -1);
}

// Follows the mouse from a tool button over the strip between to a ribbon and then onto the
// pop-up. Each step starts from the state that the one before has left.
TEST(MainWindowHover, ToolBarAndRibbonsExplainThemselvesAndGiveF1TheirHelp) {
    test::TestPlatform tp;
    core::state().MenuHelp = true;
    core::state().GameFormCaptions[2] = "Lotto am &Mittwoch";
    MainWindowController mc;
    mc.load();
    mc.LayoutToolBar();
    // Set after load() and the layout, just before the first mouse move, as the pop-up needs it
    // together with MenuHelp.
    core::state().XplainReady = true;
    core::state().StatusId = status_id::Any;

    mc.toolMouseMove(ToolButton::Print, 100);
    EXPECT_EQ(state().XplainControl.name, "PrintCommand");
    // The help for F1 is kept at ExitCommand, whatever control the mouse is over. The check
    // against 0 below makes sure that the two sides are not equal merely because both are empty.
    EXPECT_EQ(mainForm().ExitCommand.helpContext, mc.toolHelpContext(ToolButton::Print));
    EXPECT_NE(mainForm().ExitCommand.helpContext, 0);
    EXPECT_TRUE(mc.xplainTimer().isActive());

    // A ribbon: its pop-up after the delay, and its help for F1.
    standInLog().clear();
    mc.backgroundMouseMove(true);  // the strip between: the default text, the F1 help kept
    EXPECT_EQ(core::state().StatusId, status_id::Default);
    mc.ribbonMouseMove(1, 200);
    // All ribbons share this name, so the index, counted from 0, tells which one is meant.
    EXPECT_EQ(state().XplainControl.name, "ModeButtons");
    EXPECT_EQ(state().XplainControl.index, 1);
    EXPECT_EQ(mainForm().ExitCommand.helpContext, 1002);
    // The pop-up waits for the timer's tick after 1000 ms; until then only its control is noted.
    tp.timers().advance(1000);
    EXPECT_TRUE(mainForm().XPlain.visible);
    EXPECT_TRUE(
        mc.statusText().startsWith("Durch Anklicken wird die Spielform 'Lotto am Mittwoch' gewählt."));
    // Moving onto the pop-up hides it at once, without the timer, and brings the default text
    // back.
    mc.xplainMouseMove();
    EXPECT_FALSE(mainForm().XPlain.visible);
    EXPECT_EQ(mc.statusText(), core::state().DefaultStatusText);
}

}  // namespace
}  // namespace numaris::shell
